// The words in which four-legged clips are written, on the quadruped skeleton. Angles are degrees, distances
// metres. Add words up into a `Posture`, and give postures times with `Perform`.
//
//     const Posture crouch = Weight({0, -.06f, 0}) + Back({.bend = 8}) + Head({.bend = -15}) + Square();
//
// A leg that meets the ground is written with `Paw`, which swings the upper leg towards the spot and leaves
// the two lower joints to reach it; the clip keeps a planted paw on its spot of ground.
#pragma once

#include "content/clips/kit/choreography.h"
#include "content/models/creatures/quadruped.h"

namespace quadruped_poses {

using poses::Both;
using poses::Left;
using poses::Right;
using poses::Side;

enum Pair { Front, Hind };

struct TrunkAngles {
    float bend = 0;   // nose down
    float twist = 0;  // to face right
    float tilt = 0;   // to the right
};

// Degrees that `Paw` swings the upper leg for each metre that its paw is ahead, which leaves the lower joints
// room to reach.
inline constexpr float SwingPerMetre = 70;

// From where the paw rests under the body at that moment.
struct PawSpot {
    float forward = 0;
    float out = 0;
    float up = 0;
    float curl = 0;  // the pad turns up behind, as it leaves the ground
};

// Moves the whole body over its paws.
Posture Weight(Vec3 offset);
// The hips turn the whole body; the spine flexes the back, front half against hind half.
Posture Hips(TrunkAngles angles);
Posture Back(TrunkAngles angles);
Posture Neck(TrunkAngles angles);
Posture Head(TrunkAngles angles);
Posture Jaw(float open);
Posture Tail(float lift, float toRight = 0);

// For a leg off the ground: the upper leg forwards, then the two joints below it, bent the way they fold.
Posture Leg(Pair pair, Side side, float forward, float fold = 0);
// For one that meets the ground.
Posture Paw(Pair pair, Side side, PawSpot spot);
Posture Planted(Pair pair, Side side);

// All four paws under the body.
Posture Square();

Choreography Perform(Clip clip, const quadruped::Physique& physique = {});

// The names of a pair's bones on the right side.
const char* UpperLeg(Pair pair);
const char* PawBone(Pair pair);

}  // namespace quadruped_poses
