#include "character/hover/vehicle_movement.h"

#include "character/hover/player_input.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

constexpr float StepTime = .02f;

// A bike of mass 1 facing +z, its input left to the test: the input component stays off, so that no control
// overwrites what a test puts in it.
class HoverDrive : public PlatformTest {
protected:
    HoverDrive() {
        bike.Add<Probe>().onPhysicsStep = [this] { ++steps; };
        bike.Add<BoxCollider>(Vec3(.8f, .6f, 2.4f));
        body.SetGravity(false);
        input.Disable();
        drive.whatIsGround = LayerMask{layers::Ground};
        drive.Wings = wings;
    }

    void AddGround() {
        AddObject("Road").SetLayer(layers::Ground).Add<BoxCollider>(Vec3(400, 1, 400), Vec3(0, -.5f, 0));
    }

    // Frames until that many more physics steps have run.
    void RunSteps(int count) {
        const int until = steps + count;
        while (steps < until) PlatformTest::Step();
    }

    Object& bike = AddObject("Bike").SetPosition({0, 100, 0});
    Rigidbody& body = bike.Add<Rigidbody>(1.f);
    PlayerInput& input = bike.Add<PlayerInput>();
    VehicleMovement& drive = bike.Add<VehicleMovement>();
    Object& wings = bike.AddHiddenChild("Wings");
    int steps = 0;
};

// Throttle and brake act only on the ground: in the air the only pulls are the fall and the sideways grip.
TEST_F(HoverDrive, WithNoGroundUnderItOnlyFallsAndLosesItsSideways) {
    input.thruster = 1;
    input.isBraking = true;
    body.SetVelocity({3, 0, 5});
    RunSteps(3);
    EXPECT_FALSE(drive.isOnGround);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, -80 * StepTime * 3, 5), 1e-3f));
}

TEST_F(HoverDrive, ASwipeSteersOnlyWhileTheSteeringAxisIsLeftAlone) {
    struct Case {
        float rudder, swipe, steering;
    };
    for (const Case& each :
         {Case{.02f, .5f, .5f}, Case{.3f, .5f, .3f}, Case{0, 1.6f, 1}, Case{-.04f, 0, -.04f}}) {
        input.rudder = each.rudder;
        input.swipe = each.swipe;
        RunSteps(1);
        EXPECT_FLOAT_EQ(drive.rudderValue, each.steering) << each.rudder << ", " << each.swipe;
    }
}

TEST_F(HoverDrive, FlyingRaisesTheHeightByItsRateUpToTheCeilingAndNoHigher) {
    drive.Fly();
    ASSERT_EQ(drive.ControllerType, ControllerTypes::Flying);
    ASSERT_TRUE(wings.IsShown());
    input.updown = 1;
    RunSteps(10);
    EXPECT_NEAR(drive.hoverHeight, 4 + 10 * 5 * StepTime, 1e-4f);
    RunSteps(500);
    EXPECT_FLOAT_EQ(drive.hoverHeight, 40);
    input.updown = -1;
    RunSteps(1);
    EXPECT_NEAR(drive.hoverHeight, 40 - 5 * StepTime, 1e-4f);
}

TEST_F(HoverDrive, FlyingAgainChangesNothingAndDrivingRestoresTheRoadSettings) {
    drive.Fly();
    drive.hoverHeight = 12;
    drive.Fly();
    EXPECT_FLOAT_EQ(drive.hoverHeight, 12);
    EXPECT_FLOAT_EQ(drive.maxGroundDist, drive.flyMaxGroundDist);
    drive.Drive();
    EXPECT_EQ(drive.ControllerType, ControllerTypes::Drivable);
    EXPECT_FLOAT_EQ(drive.hoverHeight, drive.driveHoverHeight);
    EXPECT_FLOAT_EQ(drive.hoverGravity, drive.driveHoverGravity);
    EXPECT_FALSE(wings.IsShown());
}

// At terminal speed the drag eats the whole throttle; below it the bike still gathers speed.
TEST_F(HoverDrive, FullThrottleAtTerminalSpeedNoLongerPushes) {
    AddGround();
    bike.SetPosition({0, drive.hoverHeight, 0});
    input.thruster = 1;
    body.SetVelocity({0, 0, 100});
    RunSteps(1);
    ASSERT_TRUE(drive.isOnGround);
    EXPECT_NEAR(body.Velocity().z, 100, .01f);
    body.SetVelocity({0, 0, 50});
    RunSteps(1);
    EXPECT_NEAR(body.Velocity().z, 50 + (17 - .17f * 50) * StepTime, .01f);
}

}  // namespace
