// A fight in the park's ring, won by touch, in the whole game.
#include "character/forms/transformation_animation_manager.h"
#include "content/city/city_plan.h"
#include "content/city/districts/districts.h"
#include "support/game_test.h"
#include "world/ring/fighting_enemy.h"
#include "world/ring/ring_fight_manager.h"

namespace {

// Plays through the real controls: each step waits for a button to be touchable, or for a state of
// the boxer, before it goes on.
class BoxingRing : public GameTest {
protected:
    BoxingRing() {
        Launch({.scene = "GamePlayMain"});
        HoldCalls();
        Wait(1s);
        // Throws away what was reported during the launch, so the list read at the end starts
        // here.
        game->TakeEvents();
        middle = city::Block(districts::RingColumn, districts::RingRow).Centre();
    }

    // Holds the punch down for a combo, and lets go.
    void Punch(Duration hold) {
        // Throws if the button cannot be touched, so call this only while the fight's controls are
        // up.
        const Vec2 point = Touchable("Punch").value();
        game->Touch(0, TouchPhase::Down, point);
        Wait(hold);
        game->Touch(0, TouchPhase::Up, point);
        // The pause separates this touch from the next press.
        Wait(0.3s);
    }

    static std::vector<std::string> RingEvents(const std::vector<std::string>& events) {
        std::vector<std::string> ring;
        for (const std::string& name : events)
            if (name.starts_with("RingFight_")) ring.push_back(name);
        // Other events may come in between, so just the ring's own are kept, in their order.
        return ring;
    }

    Vec3 middle;
};

TEST_F(BoxingRing, TheRobotWalksUpFightsByTouchWinsAndEndsOutsideWithItsGun) {
    Ref<Object> robot = FindHeroModel();
    // Across the path south of the ring, facing it as the robot faces north at the start.
    robot->SetPosition(middle + Vec3(0, .1f, -10));
    Wait(0.5s);
    ASSERT_FALSE(Touchable("RingFightButton"));
    game->Key("W", true);
    ASSERT_TRUE(WaitUntil([&] { return Touchable("RingFightButton").has_value(); }, 6s)) << "walked up";
    // Let go before the tap, or the robot would still be walking when the fight begins.
    game->Key("W", false);
    Tap("RingFightButton");
    ASSERT_FALSE(Touchable("Fire1")) << "the intro has the screen";
    // Has to outlast the intro, as the fight's buttons are expected right after it.
    Wait(7.5s);

    ASSERT_TRUE(Touchable("Punch"));
    EXPECT_TRUE(Touchable("Kick"));
    EXPECT_FALSE(Touchable("Fire1")) << "the robot's own controls are away";
    EXPECT_GT(robot->Position().y, 1) << "on the canvas";
    const Ref<FightingEnemy> boxer = FindNamed("Boxer")->Get<FightingEnemy>();
    ASSERT_TRUE(WaitUntil([&] { return boxer->isReachedTarget; }, 5s)) << "the boxer walks up";
    // Each round takes 1.5 s of holding and .3 s of rest, so the boxer has at most 36 s to fall.
    for (int combo = 0; combo < 20 && !boxer->isDead; ++combo) Punch(1.5s);
    ASSERT_TRUE(boxer->isDead) << "knocked out by the fists, at " << boxer->_health;

    Wait(5.2s);
    const Ref<Object> party = FindNamed("Celebration");
    EXPECT_TRUE(party->IsActive());
    // The party is seen running 5.2 s after the knockout and must be over by 10.4 s, when the
    // robot's own controls are back.
    Wait(5.2s);
    EXPECT_FALSE(party->IsActive());
    EXPECT_TRUE(Touchable("Fire1")) << "the robot's controls are back";
    EXPECT_FALSE(Touchable("Punch"));
    EXPECT_LT(robot->Position().y, .5f) << "off the canvas";
    EXPECT_EQ(GameManager::Instance->CurrentGun, RingFightManager::GunAfterFight);
    // Matches the whole list, so an event sent twice or out of order fails too.
    EXPECT_THAT(RingEvents(game->TakeEvents()),
                testing::ElementsAre("RingFight_Cutscene", "RingFight_Start", "RingFight_End"));
    EXPECT_EQ(Errors().size(), 0u);
}

}  // namespace
