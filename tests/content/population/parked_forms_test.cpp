// Taking over the wolf that stands in the park, in the whole game, as a player does it.
#include "character/forms/transformation_animation_manager.h"
#include "content/city/city_plan.h"
#include "content/city/districts/districts.h"
#include "support/game_test.h"

namespace {

class ParkedForms : public GameTest {
protected:
    ParkedForms() {
        Launch({.scene = "GamePlayMain"});
        HoldCalls();
        Wait(1s);
    }

    static Players Form() { return TransformationAnimationManager::Instance->CurrentAcivePlayer; }
    static Object& Rig() { return *TransformationAnimationManager::Active().PlayerModel; }
};

TEST_F(ParkedForms, TheRobotTakesOverTheParkedWolfByItsButtonRunsAsItAndGoesBackByTheFan) {
    const Ref<Object> wolf = FindNamed("Wolf");
    ASSERT_TRUE(wolf && wolf->IsActive());
    Rig().SetPosition(wolf->Position() + Vec3(0, .2f, -1.3f));
    ASSERT_TRUE(WaitUntil([&] { return Touchable("PickButton").has_value(); }, 1s));
    Tap("PickButton");
    EXPECT_FALSE(Touchable("PickButton")) << "the heads-up display goes for the scan";
    ASSERT_TRUE(WaitUntil([&] { return Form() == Players::Wolf; }, 3s));
    EXPECT_FALSE(wolf->IsActive()) << "the parked wolf is the hero now";
    EXPECT_LT(Distance(Rig().Position(), wolf->Position()), .5f);
    Wait(0.3s);

    const Vec3 start = Rig().Position();
    game->Key("W", true);
    EXPECT_TRUE(WaitUntil([&] { return Distance(Rig().Position(), start) > 10; }, 6s)) << "runs by its stick";
    game->Key("W", false);

    Wait(5s);
    Stroke("Tab");
    Stroke("1");
    EXPECT_TRUE(WaitUntil([&] { return Form() == Players::Robot; }, 6s));
    EXPECT_TRUE(Touchable("Fire1")) << "the robot's controls are back";
    EXPECT_EQ(Errors().size(), 0u);
}

}  // namespace
