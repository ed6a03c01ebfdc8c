// The one skeleton of the hero, the people and the robots, which is why they can all share their clips.
//
// At rest it stands straight with its arms hanging, palms inwards. The legs are equally long in every
// physique, so that a clip's feet stay planted whoever plays it: scale the object for a child or a giant.
#pragma once

#include "platform/animation/bone_names.h"
#include "platform/render/skeleton.h"

namespace humanoid {

// Heights of the joints that every physique shares.
inline constexpr float HipHeight = .94f;
inline constexpr float KneeHeight = .53f;
inline constexpr float AnkleHeight = .12f;
// A foot rolls over these two points of its sole, measured along z from the ankle. Keep shoes between them.
inline constexpr float Heel = -.11f;
inline constexpr float Toe = .23f;

// From a hand's joint to the middle of its fist, where a weapon's grip goes.
inline constexpr Vec3 Grip{0, -.08f, 0};

// Widths are from joint to joint.
struct Physique {
    float hipWidth = .24f;
    float shoulderWidth = .48f;
    float shoulderHeight = 1.44f;
    float neckHeight = 1.54f;
    float armLength = .55f;

    bool operator==(const Physique&) const = default;
};

SkeletonPtr Bones(const Physique& physique = {});

}  // namespace humanoid
