/*
 * Flies a drone through physics by feeding it inputs and compares where it goes, how it leans and
 * how it settles. Two small subclasses call the flight and propeller steps from the engine's
 * callbacks, since the tests need something to drive them. The fixture hangs both on one rigid
 * body 20 m up with a single rotor child. Inputs go through the feed table, where a value stays in
 * force until it is cleared.
 */
#include "platform/kits/drone/drone.h"

#include "platform/math/rotation.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

// The steps in the order that a game would run them.
class Flown : public DroneFlight {
    void OnStart() override { SetUpFlight(); }
    void OnPhysicsStep() override {
        ReadVelocity();
        ClampSpeed();
        InputSettings();
        // The velocity and input steps still run for a recorded flight, but the movement steps
        // below are skipped.
        if (recordedFlight) return;
        UpDownMovement();
        LeftRightMovement();
        RotationMovement();
        ForwardMovement();
        HoverAndRotation();
    }
};

class Spun : public DronePropellers {
    void OnStart() override { SetUpPropellers(); }
    void OnUpdate() override {
        PropellerInput();
        SpeedDifferential();
    }
};

class Drones : public PlatformTest {
protected:
    Drones() {
        Object& body = AddObject("Drone").SetPosition({0, 20, 0});
        body.Add<Rigidbody>(1.f);
        flight = &body.Add<Flown>();
        rotor = &body.AddChild("Rotor");
        body.Add<Spun>().rotors = {{.part = *rotor}};
        Step();
    }

    // Clears the feed afterwards, so what a test measures next is the drone with no input from
    // here.
    void Hold(DroneFlight::Feed feed, std::chrono::duration<double> time) {
        flight->customFeed[feed] = 1;
        Wait(time);
        flight->customFeed[feed] = 0;
    }

    Object& Body() const { return flight->Self(); }

    Flown* flight;
    Object* rotor;
};

TEST_F(Drones, EachFeedMovesItItsOwnWayAndItHoldsItsHeightWhenLetGo) {
    const struct {
        DroneFlight::Feed feed;
        Vec3 way;
    } feeds[] = {
        {DroneFlight::Upward, axis::Up},       {DroneFlight::Downward, -axis::Up},
        {DroneFlight::Forward, axis::Forward}, {DroneFlight::Backward, -axis::Forward},
        {DroneFlight::Rightward, axis::Right}, {DroneFlight::Leftward, -axis::Right},
    };
    // The six flights follow one another on the same drone, so each is measured from where the
    // last one left it.
    for (const auto& [feed, way] : feeds) {
        SCOPED_TRACE(feed);
        const Vec3 from = Body().Position();
        Hold(feed, 1.5s);
        const Vec3 moved = Body().Position() - from;
        EXPECT_GT(Dot(moved, way), 4);
        // Taking away the part along the wanted way leaves the drift. A move of (0.1, 0, 6) with
        // forward wanted leaves 0.1 m.
        EXPECT_LT(Length(moved - way * Dot(moved, way)), .5f) << "and no other way";
        Wait(1s);
        // The height is read only after a second of settling, so that the climb or fall still in
        // progress does not count as a failure to hover.
        const float height = Body().Position().y;
        Wait(2s);
        EXPECT_NEAR(Body().Position().y, height, .1f) << "it hovers, free of gravity";
        EXPECT_LT(Length(flight->Velocity()), .5f) << "and comes to rest";
    }
}

TEST_F(Drones, ItTurnsOnTheSpotAndLeansIntoTheWayItGoes) {
    Hold(DroneFlight::RotateRight, 1s);
    Wait(.5s);
    EXPECT_GT(flight->currentYRotation, 60);
    EXPECT_NEAR(Body().WorldEuler().y, flight->currentYRotation, 1);
    EXPECT_LT(Distance(Flat(Body().Position()), Vec3(0)), .5f);

    const Vec3 heading = Euler(0, flight->currentYRotation, 0) * axis::Forward;
    // Set directly rather than through Hold, because speed, lean and rotor are to be read while
    // the drone is still being driven.
    flight->customFeed[DroneFlight::Forward] = 1;
    Wait(3s);
    EXPECT_GT(Dot(Normalized(flight->Velocity()), heading), .99f) << "ahead goes the way it faces";
    EXPECT_LE(flight->GroundSpeed(), flight->forwardSpeed + .1f);
    // Forward is a unit vector, so a y below -0.1 means a nose at least 5.7 degrees under the
    // horizon.
    EXPECT_LT(Body().Forward().y, -.1f) << "nose down";
    const float fast = Angle(rotor->LocalRotation(), NoRotation);
    Wait(.1s);
    EXPECT_NE(Angle(rotor->LocalRotation(), NoRotation), fast) << "the rotor spins";
}

// As when it takes over from another form, facing where that one faced.
TEST_F(Drones, TurnedFromOutsideItFliesOnFromItsNewHeading) {
    Body().SetRotation(Euler(0, 90, 0));
    Wait(.5s);
    EXPECT_NEAR(Body().WorldEuler().y, 90, 1);
    Hold(DroneFlight::Forward, 1s);
    // A yaw of 90 turns forward onto +x, so a drone that had kept its old heading would show its
    // travel in z instead.
    EXPECT_GT(Body().Position().x, 4);
    EXPECT_NEAR(Body().Position().z, 0, .5f);
}

TEST_F(Drones, ARecordedFlightLeavesTheBodyToItself) {
    flight->recordedFlight = true;
    Body().Get<Rigidbody>()->SetVelocity({0, 0, 3});
    // The upward feed is held to show that it has no effect: the height stays 20, while 3 m/s for
    // one second gives z 3.
    Hold(DroneFlight::Upward, 1s);
    EXPECT_NEAR(Body().Position().y, 20, .1f);
    EXPECT_NEAR(Body().Position().z, 3, .2f) << "its own velocity carries it";
}

}  // namespace
