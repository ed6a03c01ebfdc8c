#include "content/clips/vehicles/vehicle_clips.h"

#include "content/models/kit/built_once.h"
#include "content/models/vehicles/car_chassis.h"
#include "content/models/vehicles/helicopter.h"
#include "content/models/vehicles/tank.h"

namespace {

using namespace vehicle_clips;

// The wheels are the car's rules' to turn, with its speed: the clip leaves them be.
Clip Driving() { return Clip::Loop(1); }

// The doors swing out about their front edges and stay open.
Clip DoorsOpening() {
    return Clip::Once(DoorSwingSeconds)
        .Rotate(bones::RightDoor, {{0, {}}, {1, {0, -DoorOpenDegrees, 0}}})
        .Rotate(bones::LeftDoor, {{0, {}}, {1, {0, DoorOpenDegrees, 0}}});
}

// How the wheels move as the body rises: down by a share of the rise, and in under the body.
struct Wheelwork {
    float drop;
    float tuck;
};
// A traffic car stands up on its wheels; the police car draws them in as it changes.
constexpr Wheelwork StandOnWheels{1, 0}, TuckWheels{.4f, .35f};

// Panels lift and spread, and the whole car stands up off the road.
Clip Folding(float seconds, float rise, Wheelwork wheels) {
    Clip clip = Clip::Once(seconds);
    clip.Move(bones::CarBody, {{0, {}}, {1, {0, rise, 0}}})
        .Rotate(bones::Bonnet, {{0, {}}, {.3f, {}}, {1, {70, 0, 0}}})
        .Rotate(bones::Boot, {{0, {}}, {.3f, {}}, {1, {-70, 0, 0}}})
        .Move(bones::Roof, {{0, {}}, {.5f, {0, .2f, 0}}, {1, {0, .5f, -.2f}}})
        .Rotate(bones::Roof, {{0, {}}, {.5f, {}}, {1, {-25, 0, 0}}})
        .Rotate(bones::RightDoor, {{0, {}}, {1, {0, -30, -60}}})
        .Rotate(bones::LeftDoor, {{0, {}}, {1, {0, 30, 60}}});
    for (const char* wheel : {bones::RightFrontWheel, bones::RightRearWheel}) {
        clip.Move(wheel, {{0, {}}, {1, {-wheels.tuck, -rise * wheels.drop, 0}}});
    }
    for (const char* wheel : {bones::LeftFrontWheel, bones::LeftRearWheel}) {
        clip.Move(wheel, {{0, {}}, {1, {wheels.tuck, -rise * wheels.drop, 0}}});
    }
    return clip;
}

}  // namespace

AnimatorControllerPtr controllers::PoliceCar() {
    return BuiltOnce([] {
        return ControllerBuilder()
            .State("Drive", Driving())
            .State("DoorsOpen", DoorsOpening())
            .EnteredBy(DoorOpen)
            .State("Transform", Folding(PoliceTransformSeconds, 1.1f, TuckWheels))
            .EnteredBy(TransformToRobot)
            .Uninterruptible()
            .Build();
    });
}

AnimatorControllerPtr controllers::TrafficCarFold() {
    return BuiltOnce([] { return Playing(Folding(CarFoldSeconds, .9f, StandOnWheels)); });
}

AnimatorControllerPtr controllers::Tank() {
    return BuiltOnce([] {
        constexpr float Turns = 2;  // of each road wheel in a lap
        Clip clip = Clip::Loop(2);
        for (const char* roller : {bones::RightFrontRoller, bones::RightMiddleRoller, bones::RightRearRoller,
                                   bones::LeftFrontRoller, bones::LeftMiddleRoller, bones::LeftRearRoller}) {
            clip.Rotate(roller, {{0, {}}, {1, {360 * Turns, 0, 0}}}, Interpolation::Linear);
        }
        clip.Rotate(bones::TankHull,
                    {{0, {}}, {.25f, {-1, 0, .6f}}, {.5f, {}}, {.75f, {1, 0, -.6f}}, {1, {}}});
        return Playing(clip);
    });
}

AnimatorControllerPtr controllers::Helicopter() {
    return BuiltOnce([] {
        constexpr float Lap = 3;
        constexpr float Turns = 15;  // of the tail rotor in a lap
        return Playing(
            Clip::Loop(Lap)
                .Rotate(bones::TailRotor, {{0, {}}, {1, {360 * Turns, 0, 0}}}, Interpolation::Linear)
                .Move(bones::HelicopterFrame, {{0, {}}, {.5f, {0, .15f, 0}}, {1, {}}})
                .Rotate(bones::HelicopterFrame, {{0, {0, 0, -2}}, {.5f, {0, 0, 2}}, {1, {0, 0, -2}}}));
    });
}
