// The pace of a change between two values. Tweens, timelines and the camera rig share these.
#pragma once

#include "platform/math/color.h"
#include "platform/math/rotation.h"

enum class Ease {
    Linear,
    In,         // starts slowly
    Out,        // ends slowly
    InOut,      // both
    Overshoot,  // goes a tenth too far and comes back, like a panel that pops up
};

// How far along the way it is when `progress` of the time has passed: exactly 0 at the start, 1 at the end.
float Eased(Ease ease, float progress);

// Like `Lerp`, but it follows an overshoot, and lands on `to` exactly.
template <class Value>
Value Mix(Value from, Value to, float factor) {
    return factor == 1 ? to : from + (to - from) * factor;
}
inline Quat Mix(Quat from, Quat to, float factor) { return factor == 1 ? to : glm::slerp(from, to, factor); }
inline Color Mix(Color from, Color to, float factor) { return factor == 1 ? to : Lerp(from, to, factor); }
inline Pose Mix(Pose from, Pose to, float factor) {
    return {Mix(from.position, to.position, factor), Mix(from.rotation, to.rotation, factor)};
}
