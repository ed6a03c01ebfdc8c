// The words in which humanoid clips are written. Angles are degrees, distances metres, and any of them may be
// negative. Add words up into a `Posture`, and give postures times with `Perform`.
//
//     ClipPtr clips::Hail() {
//         return BuiltOnce([] {
//             const Posture hail = Standing() + Arm(Right, {.out = 150}) + Head({.bend = -10});
//             return Perform(Clip::Once(1)).Key(0, Standing()).Key(.4f, hail).Key(1, Standing()).Finish();
//         });
//     }
#pragma once

#include "content/clips/kit/choreography.h"
#include "content/models/kit/built_once.h"

namespace poses {

struct TrunkAngles {
    float bend = 0;   // forwards
    float twist = 0;  // to face right
    float tilt = 0;   // to the right
};

struct ArmAngles {
    float forward = 0;  // 90 points ahead, 180 up
    float out = 0;      // away from the side
    float across = 0;   // swings a raised arm towards the other side; turns a hanging one inwards
    float elbow = 0;
    float palmDown = 0;  // turns the fist about the forearm
    float wrist = 0;     // towards the thumb
};

struct LegAngles {
    float forward = 0;
    float out = 0;
    float knee = 0;
    float point = 0;  // the toes
};

// From where the foot would rest under the body at that moment.
struct FootSpot {
    float forward = 0;
    float out = 0;
    float up = 0;
    float heelUp = 0;  // negative lifts the toes
    float toeOut = 0;
};

// Moves the whole body over its feet.
Posture Weight(Vec3 offset);
// Turns the whole body; the torso and the head each turn on top of what is below them.
Posture Hips(TrunkAngles angles);
Posture Torso(TrunkAngles angles);
Posture Head(TrunkAngles angles);
Posture Tail(float lift, float toRight = 0);
Posture Arm(Side side, ArmAngles angles);

// For a leg in the air.
Posture Leg(Side side, LegAngles angles);
// For one that meets the ground.
Posture Foot(Side side, FootSpot spot);
// Keeps the foot on its spot of ground while the body travels on.
Posture Planted(Side side, float heelUp = 0);

// At ease but ready. Actions start and end in it, so that they join the idle clip without a shuffle.
Posture Standing();
// The same, but with the legs straight under it rather than placed, for clips whose feet leave the ground.
Posture Upright();
// Knees bent just so that the feet stay flat on the ground while the hips come down by `drop`.
Posture Crouched(float drop);

Choreography Perform(Clip clip);

}  // namespace poses
