/*
 * Drives a four-wheeled car over a flat lot by setting its throttle, steering and boost directly,
 * then waits and checks position, heading and speed. The inputs keep their value until a test
 * changes them, so a wait is a stretch of steady driving. Further tests tip the car over, hold its
 * body and hide it, and expect it to end up back on its wheels or driving.
 */
#include "platform/kits/car/car_controller.h"

#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

// A flat lot and a car on it, driven by its inputs rather than by pedals.
class CarKit : public PlatformTest {
protected:
    CarKit() {
        // The box is 1 high and centred at -0.5, which puts the ground at 0.
        AddObject("Lot").SetPosition({0, -.5f, 0}).Add<BoxCollider>(Vec3(600, 1, 600));
        Object& body = AddObject("Car").SetPosition({0, .1f, 0});
        body.Add<Rigidbody>(1200.f);
        // The underside is at 0.8 - 0.35 = 0.45, above the hubs at 0.38, so the car rides on its
        // wheels and not on this box.
        body.Add<BoxCollider>(Vec3(1.8f, .7f, 4), Vec3(0, .8f, 0));
        car = &body.Add<CarController>();
        car->usePedals = false;
        // Each pass adds a steering front wheel and a fixed rear one on its side.
        for (float side : {-1.f, 1.f}) {
            car->AddWheel({.hub = {.8f * side, .38f, 1.3f}, .steers = true});
            car->AddWheel({.hub = {.8f * side, .38f, -1.3f}});
        }
        // Lets the car drop onto its wheels and come to rest before a test measures anything.
        Wait(1s);
    }

    Vec3 At() const { return car->Position(); }
    float Heading() const { return car->Self().WorldEuler().y; }

    CarController* car;
};

TEST_F(CarKit, ItSettlesOnItsWheelsAndDrivesStraightAheadOnTheGas) {
    EXPECT_EQ(car->WheelsOnGround(), 4);
    EXPECT_NEAR(car->Self().Up().y, 1, .01f);
    const Vec3 start = At();
    car->throttleInput = 1;
    Wait(8s);
    EXPECT_GT(At().z - start.z, 50) << "50 m in 8 s";
    EXPECT_NEAR(At().x, start.x, 1) << "straight";
    EXPECT_LE(car->Speed(), car->topSpeed + .5f);
    EXPECT_NEAR(car->Self().Up().y, 1, .02f);
}

TEST_F(CarKit, ItTurnsRightAndLeftByItsSteering) {
    car->throttleInput = .6f;
    car->steerInput = 1;
    Wait(1.5s);
    const float right = Heading();
    EXPECT_GT(right, 45) << "yaw rises to the right";
    EXPECT_GT(At().x, 2);
    car->steerInput = -1;
    Wait(1.5s);
    // Heading wraps around at a full turn, so a plain subtraction could be off by 360.
    EXPECT_LT(DeltaAngle(right, Heading()), -45);
    EXPECT_EQ(car->WheelsOnGround(), 4) << "it kept its wheels down";
}

TEST_F(CarKit, TheBrakeStopsItShortAndThenReversesIt) {
    car->throttleInput = 1;
    Wait(4s);
    const float speed = car->Speed();
    ASSERT_GT(speed, 20);
    // The same input brakes while the car rolls forward and reverses it once it has stopped.
    car->throttleInput = -1;
    Wait(1s);
    EXPECT_LT(car->Speed(), speed - 10) << "harder than the coast";
    Wait(2s);
    const float stoppedAt = At().z;
    Wait(3s);
    EXPECT_LT(car->Speed(), -3) << "reversing";
    EXPECT_GE(car->Speed(), -car->reverseSpeed - .5f);
    EXPECT_LT(At().z, stoppedAt - 5);
}

TEST_F(CarKit, LettingGoCoastsToAStop) {
    car->throttleInput = 1;
    Wait(2s);
    car->throttleInput = 0;
    Wait(20s);
    EXPECT_NEAR(car->Speed(), 0, .2f);
}

TEST_F(CarKit, TheBoostPullsHarderAndPastTheTopSpeed) {
    car->throttleInput = 1;
    car->boostInput = 1.6f;
    EXPECT_TRUE(car->IsBoosting());
    Wait(10s);
    EXPECT_GT(car->Speed(), car->topSpeed + 5);
}

// On its side it may also fall back by itself.
TEST_F(CarKit, ACarOnItsRoofOrSideIsPutBackOnItsWheelsAfterAMoment) {
    for (float roll : {180.f, 90.f}) {
        // Lifted before it is turned, so that it does not start inside the ground.
        car->Self().SetPosition(At() + Vec3(0, 2, 0)).SetRotation(Euler(0, 30, roll));
        Wait(.8s);
        // Too soon for the righting, which has to wait a moment and comes within the next two
        // seconds.
        EXPECT_EQ(car->WheelsOnGround(), 0) << roll;
        Wait(2s);
        EXPECT_NEAR(car->Self().Up().y, 1, .02f) << roll;
        EXPECT_NEAR(Heading(), 30, 2) << "facing as it was";
        EXPECT_EQ(car->WheelsOnGround(), 4);
    }
    EXPECT_GE(car->Rightings(), 1);
}

TEST_F(CarKit, AHeldBodyStandsStillAndDrivesOnOnceLet) {
    car->Get<Rigidbody>()->MakeKinematic();
    car->throttleInput = 1;
    const Vec3 start = At();
    Wait(2s);
    // Exactly equal: a held body must not creep even with the throttle down. The throttle stays
    // on, so the car drives off once released.
    EXPECT_EQ(At(), start);
    car->Get<Rigidbody>()->SetKinematic(false);
    Wait(2s);
    EXPECT_GT(At().z, start.z + 5);
}

TEST_F(CarKit, HiddenAndShownAgainItStillDrives) {
    car->Self().Hide();
    Step();
    car->Self().Show();
    car->throttleInput = 1;
    const Vec3 start = At();
    Wait(3s);
    EXPECT_GT(At().z, start.z + 10);
}

}  // namespace
