/*
 * Runs the animal motor on a bare rigidbody with input written by the test, then reads back the
 * heading, the velocity and the motor's own fields. The fixture takes one step before a test sets
 * its values. The last two tests go beyond the plain motor, to the bull's stick handling and to
 * the city's controls with the smash collider.
 */
#include <cmath>

#include "character/animals/anim_behaviour.h"
#include "character/animals/bull_controller.h"
#include "character/animals/lirra_animation_event.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "support/platform_test.h"

namespace {

// The motor with a steady input of the test's choosing, in place of the stick.
class SteadyBeast : public AnimBehaviour {
    void OnStart() override { Init(); }
    void OnPhysicsStep() override { DoFixedUpdate(); }
};

class AnimalMotor : public PlatformTest {
protected:
    AnimalMotor() {
        Object& beast = AddObject("Beast");
        // With no gravity and no physical rotation, a change of speed or heading comes from the
        // motor and not from the physics.
        body = beast.Add<Rigidbody>(1.f).SetGravity(false).SetConstraints(Freeze::Rotation);
        motor = beast.Add<SteadyBeast>();
        Step();
    }

    float Heading() const { return motor->Self().WorldEuler().y; }

    Ref<Rigidbody> body;
    Ref<SteadyBeast> motor;
};

TEST_F(AnimalMotor, FullBackTurnsOnTheSpotAndLeavesTheVelocityAlone) {
    motor->turnSpeed = .9f;
    // A speed given from outside, which the turn must neither brake nor bend to the new heading.
    body->SetVelocity({0, 0, 3});
    motor->input = {0, -1};
    Wait(1s);
    // 90 degrees a second: a hundred times the turn speed.
    EXPECT_NEAR(Heading(), 90, 3);
    EXPECT_THAT(body->Velocity(), IsNear(Vec3(0, 0, 3), .01f));
}

TEST_F(AnimalMotor, SteersByTheStickAndRunsAtItsSpeedWhereItFaces) {
    motor->speed = 6;
    motor->turnSpeed = .5f;
    motor->input = {.6f, 1};
    Wait(1s);
    // 0.6 of the stick times a hundred times the turn speed of 0.5 is 30 degrees a second, held
    // for one second.
    EXPECT_NEAR(Heading(), 30, 2);
    Vec3 facing = motor->Self().Forward();
    EXPECT_THAT(body->Velocity(), IsNear(facing * 6.f, .5f));
}

TEST_F(AnimalMotor, AHardTurnAtLittleThrottlePullsForward) {
    motor->turnSpeed = 0;
    motor->input = {.8f, .2f};
    Step();
    // The motor writes the raised throttle, 0.7 in place of 0.2, back into the input itself, so
    // one step is enough to see it.
    EXPECT_FLOAT_EQ(motor->input.y, .7f);
}

TEST_F(AnimalMotor, WithNoSpeedItStillMovesAtOneMetreASecond) {
    motor->speed = 0;
    motor->turnSpeed = 0;
    motor->input = {0, 1};
    Wait(1s);
    EXPECT_NEAR(Length(body->Velocity()), 1, .02f);
}

TEST_F(AnimalMotor, TheBurstDoublesThePaceAndItsEndLeavesTwenty) {
    motor->RunFast();
    motor->RunFast();
    EXPECT_FLOAT_EQ(motor->speed, 20);
    // A value other than 20, so the check below shows that ResetRun sets 20 itself and does not
    // just leave the speed alone.
    motor->speed = 7;
    motor->ResetRun();
    EXPECT_FLOAT_EQ(motor->speed, 20);
}

TEST_F(AnimalMotor, AnActionStopsTheBodyAndHoldsItStillWhileTheFlagStays) {
    motor->input = {0, 1};
    Wait(.5s);
    // If the body were not moving yet, the stop below would prove nothing, so the test ends here
    // in that case.
    ASSERT_GT(Length(body->Velocity()), 1);
    motor->IsAction = true;
    Step();
    EXPECT_THAT(body->Velocity(), IsNear(Vec3(0), .01f));
    motor->IsAction = false;
    Wait(.5s);
    // The input was held all along, so clearing the flag is enough to set the body moving again.
    EXPECT_GT(Length(body->Velocity()), 1);
}

TEST_F(AnimalMotor, TheStickIsReadUnlessALeapHoldsTheInputAndLettingGoClearsIt) {
    Object& beast = AddObject("Bull");
    beast.Add<Rigidbody>(1.f).SetGravity(false);
    auto& bull = beast.Add<BullController>();
    bull.input = {.3f, .9f};
    bull.JumpBool = true;
    Step(3);
    EXPECT_FLOAT_EQ(bull.input.y, .9f) << "held through the leap";
    bull.JumpBoolFalse();
    Step(3);
    EXPECT_FLOAT_EQ(bull.input.y, 0) << "the stick is at rest";
    // Filled in again by hand, with no step before the reset, so the zero below comes from
    // ResetBullInputs and not from the resting stick.
    bull.input = {.3f, .9f};
    bull.isrunning = true;
    bull.ResetBullInputs();
    EXPECT_EQ(bull.input, Vec2(0));
    EXPECT_FALSE(bull.isrunning);
    EXPECT_TRUE(bull.JumpSoundSource) << "its own source for the leaps' sounds";
}

// An attack or a leap puts the controls away for two seconds, and shows the smash collider; the landing
// hides the collider again.
TEST_F(AnimalMotor, AttacksAndLeapsPutTheControlsAwayForTwoSeconds) {
    auto& manager = AddObject("City").Add<GameManager>();
    manager.AllControls = AddObject("Controls");
    Object& smash = motor->Self().AddHiddenChild("Smash");
    motor->Smashollider = smash;
    auto& events = motor->Self().Add<LirraAnimationEvent>();
    // The motor and the event receiver each hold their own reference to the same collider: the
    // moves show it through one, and the landing hides it through the other.
    events.Smashollider = smash;
    Step();
    for (void (AnimBehaviour::*move)() :
         {&AnimBehaviour::AttackBullBtn, &AnimBehaviour::Jump, &AnimBehaviour::JumpBothLegs}) {
        (motor.Ptr()->*move)();
        EXPECT_FALSE(manager.AllControls->IsActive());
        EXPECT_TRUE(smash.IsActive());
        // The two waits bracket the two seconds: the controls are still away at 1.9 s and back by
        // 2.1 s.
        Wait(1.9s);
        EXPECT_FALSE(manager.AllControls->IsActive());
        Wait(.2s);
        EXPECT_TRUE(manager.AllControls->IsActive());
        // Hides the collider before the next move, so that each move has to show it anew.
        events.JumpBoolFalse();
        EXPECT_FALSE(smash.IsActive());
    }
}

}  // namespace
