/*
 * Follows the cloth change from its key to its end: the hero stops, the glow appears, one blast
 * hits the surroundings within the state's window, and the hub's isChangingCloth flag is released.
 * The fixture counts the started event, which is how the tests see whether a press was accepted.
 * One test calls Attack directly to look just at who is hit.
 */
#include "combat/specials/area/area_rig.h"
#include "combat/specials/area/change_character_material_ability.h"
#include "core/events/event_manager.h"

namespace {

using namespace Zorvik;

class ClothChange : public AreaRig {
protected:
    ClothChange() {
        Step(3);
        // Runs after the members below are built, so heard already exists.
        EventManager::clothChangeStartedEvent.Add(heard, &Heard::Hear);
    }

    const Hero hero = AddArmedHero();
    ChangeCharacterMaterialAbility& cloth = *hero.rig.Get<ChangeCharacterMaterialAbility>();
    Heard& heard = AddObject("Ears").Add<Heard>();
};

TEST_F(ClothChange, TheStandingHeroGlowsThenBlastsOnceAroundItAndTheCameraWaits) {
    // The reach lies between the two: 19 is struck and 22 is not.
    const Object& near = AddDummy("Near", {0, 1, 19});
    const Object& far = AddDummy("Far", {0, 1, 22});
    // Given a sideways speed so that the stop can be seen.
    hero.body.SetVelocity({3, 0, 0});
    Tap("C");
    Step(2);
    EXPECT_EQ(heard.count, 1);
    EXPECT_TRUE(cloth.particleSystem->IsShown());
    EXPECT_LT(Length(hero.body.Velocity()), 0.5f) << "stopped where it stands";
    Step(2);
    EXPECT_TRUE(hero.animator.IsIn("ChangeCloth"));
    EXPECT_TRUE(hero.hub.isChangingCloth);
    Wait(0.7s);
    EXPECT_THAT(BlowsOn(near), testing::ElementsAre(2000)) << "once, though the window spans several frames";
    EXPECT_TRUE(BlowsOn(far).empty());
    EXPECT_EQ(hero.health.currentHealth, hero.health.maxHealth);
    // Together with the wait above this is more than the state's one second, so the change has run
    // to its end.
    Wait(0.5s);
    EXPECT_FALSE(hero.hub.isChangingCloth);
    EXPECT_FALSE(cloth.particleSystem->IsShown());
}

TEST_F(ClothChange, NotWhileAimingOnARopeOrInTheAir) {
    const std::vector<std::function<void()>> blockers = {
        [&] { hero.hub.isAiming = true; },
        [&] { hero.hub.isRopeActive = true; },
        [&] {
            // This blocker has to come last: the loop clears the two flags after each round, but
            // it does not put the hero back on the ground.
            hero.rig.SetPosition({0, 6, 0});
            hero.body.SetGravity(false);
        },
    };
    for (const auto& block : blockers) {
        block();
        Step();
        Tap("C");
        Step(2);
        // Cleared so that each blocker is tried by itself.
        hero.hub.isAiming = hero.hub.isRopeActive = false;
    }
    EXPECT_EQ(heard.count, 0);
    EXPECT_FALSE(hero.animator.IsIn("ChangeCloth"));
}

TEST_F(ClothChange, OnlyTheTenNearestCollidersCount) {
    std::vector<Ref<Object>> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back(AddDummy("Crowd", {0, 1, 2.f + static_cast<float>(i)}));
    Step();
    cloth.Attack();
    // The dummies stand at z 2 to 13, all within reach, so the two at 12 and 13 are missed because
    // of the limit and not the distance.
    for (int i = 0; i < 12; ++i) EXPECT_THAT(BlowsOn(*crowd[i]), testing::SizeIs(i < 10 ? 1 : 0)) << i;
}

TEST_F(ClothChange, AChangeCutShortDoesNotHoldTheCamera) {
    Tap("C");
    Step(3);
    EXPECT_TRUE(hero.hub.isChangingCloth);
    // Leaves the state well before its end. The flag must be released on any way out, or it would
    // stay set after an interrupted change.
    hero.animator.Play("Move");
    Step(2);
    EXPECT_FALSE(hero.hub.isChangingCloth);
}

}  // namespace
