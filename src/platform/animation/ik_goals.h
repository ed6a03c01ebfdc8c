// What a rule may ask of the animator in `OnAnimatorIK`. Places are in the world; weights run from 0, as
// animated, to 1.
//
//     animator->Reach(Limb::LeftHand, {grip->WorldPose()});
//     animator->LookAt({.point = aim, .bodyWeight = 0.4f});
#pragma once

#include "platform/math/rotation.h"

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

// The two bones above the hand or foot bend to bring it there, or point at it when it is out of reach.
struct IkGoal {
    Pose pose;
    float positionWeight = 1;
    float rotationWeight = 1;
    // The elbow or knee turns towards this point.
    Vec3 hint{0};
    float hintWeight = 0;
};

struct Gaze {
    Vec3 point{0};
    // Scales both the others.
    float weight = 1;
    float bodyWeight = 0;
    float headWeight = 1;
    // To either side of the object's forward, and up or down.
    float mostDegrees = 75;
};
