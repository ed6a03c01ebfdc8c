// Taking over what stands in the park, in the whole game, as a player does it.
#include "character/forms/transformation_animation_manager.h"
#include "content/city/city_plan.h"
#include "content/city/districts/districts.h"
#include "support/game_test.h"

namespace {

// One thing to take over and the form it gives. The name serves twice, to find the object and to
// name the test, so it must hold nothing that GoogleTest refuses in a test name, such as a space.
struct ParkedCase {
    const char* parked;
    Players form;
};

// Launches the main scene and gives it a second to start before a test acts. Form and Rig both ask
// the manager anew at each call, so they follow the hero through its changes.
class ParkedForms : public GameTest, public testing::WithParamInterface<ParkedCase> {
protected:
    ParkedForms() {
        Launch({.scene = "GamePlayMain"});
        HoldCalls();
        Wait(1s);
    }

    static Players Form() { return TransformationAnimationManager::Instance->CurrentAcivePlayer; }
    // The model of whichever form is active now. A reference kept from before a change would still
    // mean the old form's model, which is why the test calls this again at each use.
    static Object& Rig() { return *TransformationAnimationManager::Active().PlayerModel; }
};

// Found by name among the parked things, where the rig of the same name is not.
Ref<Object> Parked(const char* name) { return FindNamed("TakeOver")->Find(name); }

// Goes through the whole round in order: the button appears, the scan runs, the form changes, the
// new form travels, and the keys bring the robot back. Each stage needs the one before, hence the
// asserts on those that the rest cannot do without.
TEST_P(ParkedForms, TheRobotTakesItOverByItsButtonTravelsAsItAndGoesBackByTheFan) {
    const Ref<Object> parked = Parked(GetParam().parked);
    ASSERT_TRUE(parked && parked->IsActive());
    // Beside it, within the reach of its trigger.
    Rig().SetPosition(parked->Position() + parked->Right() * 1.3f + Vec3(0, .2f, 0));
    ASSERT_TRUE(WaitUntil([&] { return Touchable("PickButton").has_value(); }, 1s));
    Tap("PickButton");
    EXPECT_FALSE(Touchable("PickButton")) << "the heads-up display goes for the scan";
    ASSERT_TRUE(WaitUntil([&] { return Form() == GetParam().form; }, 3s));
    EXPECT_FALSE(parked->IsActive()) << "the parked one is the hero now";
    // The new form must begin where the parked one stood, within half a unit.
    EXPECT_LT(Distance(Rig().Position(), parked->Position()), .5f);
    Wait(0.3s);

    const Vec3 start = Rig().Position();
    game->Key("W", true);
    // More than 10 units in 6 s asks for a mean speed of about 1.7 units a second, which a rig
    // that merely drifts or settles would not reach.
    EXPECT_TRUE(WaitUntil([&] { return Distance(Rig().Position(), start) > 10; }, 6s))
        << "moves by its stick";
    game->Key("W", false);

    Wait(5s);
    Stroke("Tab");
    Stroke("1");
    EXPECT_TRUE(WaitUntil([&] { return Form() == Players::Robot; }, 6s));
    EXPECT_TRUE(Touchable("Fire1")) << "the robot's controls are back";
    // Checked last, so that an error logged at any stage of the round fails the test.
    EXPECT_EQ(Errors().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(InThePark, ParkedForms,
                         testing::Values(ParkedCase{"Wolf", Players::Wolf},
                                         ParkedCase{"Helicopter", Players::Helicopter}),
                         [](const auto& info) { return std::string(info.param.parked); });

}  // namespace
