// How the city's vehicles move: a traffic car folding up into a robot, the police car's doors and its
// change into the police robot, the tank's rolling wheels and the helicopter's tail rotor. The police
// controller has the triggers that its rules set ("DoorOpen", "TransformToRobot").
#pragma once

#include "platform/animation/controller_builder.h"

namespace controllers {

// Drives until a trigger opens its doors or, for the transforming car, folds it up
// (`PoliceTransformSeconds`). Its wheels turn by the car's own speed, under `TrafficCarWheelRotator`.
AnimatorControllerPtr PoliceCar();
// One play of the fold, from the moment the animator is switched on: the car rises on its wheels and
// opens up (`CarFoldSeconds`).
AnimatorControllerPtr TrafficCarFold();
// Rolls, with a slight sway of the hull.
AnimatorControllerPtr Tank();
// Hovers: the tail rotor spins and the airframe bobs. The main rotor has a `Rotator` of its own.
AnimatorControllerPtr Helicopter();

}  // namespace controllers

namespace vehicle_clips {
inline constexpr const char* DoorOpen = "DoorOpen";
inline constexpr const char* TransformToRobot = "TransformToRobot";
inline constexpr float CarFoldSeconds = .9f;
inline constexpr float PoliceTransformSeconds = .5f;
inline constexpr float DoorSwingSeconds = .6f;
// How far a door swings out.
inline constexpr float DoorOpenDegrees = 65;
}  // namespace vehicle_clips
