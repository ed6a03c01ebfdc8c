// What the night street's props do when the fight reaches them: crates and barrels burst into pieces that go
// away, a crate now and then leaves a first-aid case, and the bat goes into the hero's hand.
#include "content/scenes/secret_mode/night_street.h"
#include "content/scenes/secret_mode/street_fighters.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "gameplay/secret_mode/support/breakable_object.h"
#include "gameplay/secret_mode/support/pickups.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;

// Shared ground and striker for the prop tests. The attacker is a bare object with no fighter's
// parts, since a blow needs only someone to name as its source.
class NightStreetProps : public PlatformTest {
protected:
    NightStreetProps() {
        Object& ground = AddObject("Ground").SetLayer(layers::Ground);
        // The box is 1 m high with its centre half a metre down, so its top lies at y = 0, the
        // height at which the props are spawned.
        ground.Add<BoxCollider>(Vec3(60, 1, 20), Vec3(0, -.5f, 0));
        attacker = AddObject("Attacker").SetPosition({3, 0, 0});
    }

    // A blow from the attacker, as a fighter's hit box hands it on.
    void Strike(Object& prop) {
        DamageObject blow(3, attacker);
        // Calls the prop directly, so no animation or hit box has to line up first. The prop must
        // carry a BreakableObject, as the result of Get is used unchecked.
        prop.Get<BreakableObject>()->Hit(blow);
    }

    int Count(std::string_view name) {
        int count = 0;
        // Adds 1 for a match and 0 otherwise. Only active objects at the root count, so pieces
        // that are hidden or gone drop out.
        for (const Object* root : RootObjects()) count += root->IsActive() && root->Name() == name;
        return count;
    }

    Ref<Object> attacker;
};

TEST_F(NightStreetProps, ABlowBurstsACrateOrABarrelIntoPiecesThatGoAway) {
    const struct {
        Template prop;
        const char* pieces;
    } cases[] = {{street_props::Crate(), "BrokenCrate"}, {street_props::Barrel(), "BrokenBarrel"}};
    for (const auto& [prop, pieces] : cases) {
        SCOPED_TRACE(pieces);
        Object& whole = Spawn(prop, {0, 0, 0});
        EXPECT_EQ(whole.GetLayer(), street_layers::DestroyableObject) << "where the fighters' blows look";
        // Taken before the blow, because the Ref turns false once the object is destroyed, while
        // the plain reference must not be touched after that.
        const Ref<Object> standing = whole;
        Step();
        Strike(whole);
        Step();
        EXPECT_FALSE(standing);
        EXPECT_EQ(Count(pieces), 1);
        Wait(3s);
        EXPECT_EQ(Count(pieces), 0) << "the pieces lie about for a while, then go";
    }
}

TEST_F(NightStreetProps, SomeCratesLeaveAFirstAidCaseThatHealsTheHeroAndBarrelsNever) {
    // Crates stand in a row at z = 0 and barrels at z = 5, so the z of a first-aid case tells
    // which kind of prop left it.
    for (int i = 0; i < 12; ++i) Strike(Spawn(street_props::Crate(), {i * 2.f, 0, 0}));
    for (int i = 0; i < 6; ++i) Strike(Spawn(street_props::Barrel(), {i * 2.f, 0, 5}));
    Step();
    const std::vector<Ref<HealthPickup>> packs = FindAllComponents<HealthPickup>();
    // Whether a crate leaves a case is not fixed, so anything from 1 to 11 cases out of 12 crates
    // passes.
    EXPECT_GT(packs.size(), 0u);
    EXPECT_LT(packs.size(), 12u);
    for (const Ref<HealthPickup>& pack : packs) EXPECT_LT(std::abs(pack->Position().z), 1) << "only crates";

    // Tossed up, it lands, and a hurt hero who walks over it takes it.
    Wait(2.5s);
    const Ref<HealthPickup> pack = packs.front();
    ASSERT_TRUE(pack);
    EXPECT_NEAR(pack->Position().y, 0, .3f);
    // He starts 3 m aside so that he can be hurt and his health read before he touches the case.
    Object& hero = Spawn(street_fighters::Hero(), pack->Position() + Vec3(0, 0, 3));
    Step();
    HealthSystem& health = *hero.Get<HealthSystem>();
    health.SubstractHealth(10);
    // Read after the loss, so the last check measures the healing alone.
    const int hurt = health.CurrentHp;
    hero.SetPosition(pack->Position());
    Step(2);
    EXPECT_FALSE(pack);
    EXPECT_GT(health.CurrentHp, hurt);
}

TEST_F(NightStreetProps, TheBatGoesIntoTheHandOfTheHeroWhoPicksItUpAndWearsOutByHits) {
    Object& bat = Spawn(street_props::BatPickup(), {0, 0, 0});
    Object& hero = Spawn(street_fighters::Hero(), {.6f, 0, 0});
    Step(2);
    PlayerCombat& combat = *hero.Get<PlayerCombat>();
    ASSERT_TRUE(combat.itemInRange) << "the bat tells the hero that it is in reach";
    // Compares addresses: it must be this very bat, not just some item.
    EXPECT_EQ(&*combat.itemInRange, &bat);

    // Sent straight to the bat, in place of the player's button.
    bat.Send(&Pickable::OnPickup);
    Step();
    const Weapon& held = combat.GetCurrentWeapon();
    EXPECT_EQ(held.weaponName, "Bat");
    ASSERT_TRUE(held.handObject);
    EXPECT_TRUE(held.handObject->IsWithin(hero));
    EXPECT_EQ(held.degenerateType, DEGENERATETYPE::DEGENERATEONHIT);
    // With wear counted by hits, more than one use means that the bat outlasts its first blow.
    EXPECT_GT(held.timesToUse, 1);
    EXPECT_TRUE(held.damageObject.knockDown);
    EXPECT_EQ(FindAllComponents<WeaponPickup>().size(), 0u) << "taken off the street";
}

}  // namespace
