// The words in which winged clips are written, on the winged skeleton. Angles are degrees, and any of them
// may be negative. Add words up into a `Posture`, and give postures times with `Perform`.
//
//     const Posture downstroke = Wing(Both, {.raise = -30, .sweep = -5}) + Body({.bend = 5}) + Tucked();
#pragma once

#include "content/clips/kit/choreography.h"
#include "content/models/creatures/winged.h"

namespace winged_poses {

using poses::Both;
using poses::Left;
using poses::Right;
using poses::Side;

struct TrunkAngles {
    float bend = 0;   // nose down
    float twist = 0;  // to face right
    float tilt = 0;   // to the right
};

struct WingAngles {
    float raise = 0;  // the tip up
    float sweep = 0;  // the tip back
    float pitch = 0;  // the leading edge down
    float fold = 0;   // the outer wing down and in, at the wrist
    float tipSweep = 0;
};

// Moves the whole body.
Posture Rise(Vec3 offset);
Posture Body(TrunkAngles angles);
Posture Neck(TrunkAngles angles);
Posture Head(TrunkAngles angles);
Posture Jaw(float open);
Posture Tail(float lift, float toRight = 0);
Posture Wing(Side side, WingAngles angles);
// Legs drawn up under the body in flight.
Posture Tucked();
Posture Legs(float forward, float knee);

Choreography Perform(Clip clip);

}  // namespace winged_poses
