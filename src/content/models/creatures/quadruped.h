// The one four-legged skeleton, which every beast on four legs shares, and with it its clips.
//
// At rest it stands square, its back level and its head up, facing +z. Each leg lies in one upright plane;
// the front wrists and the hind hocks are bent as a dog's are, so the legs fold the right way when a clip
// places a paw. The proportions change with the physique, and clips fit them all, since their keys count
// from the rest pose: a panther is longer and lower, a wolf taller.
#pragma once

#include "content/models/creatures/quadruped_bones.h"
#include "platform/render/skeleton.h"

namespace quadruped {

// A paw's joint stands this high; the pad is on the ground below it.
inline constexpr float PawHeight = .04f;
// A paw rolls over these two points of its pad, along z from its joint.
inline constexpr float Heel = -.03f;
inline constexpr float Toe = .06f;

struct Physique {
    // From the hip joints to the shoulder joints.
    float length = .62f;
    float hipHeight = .52f;
    float shoulderHeight = .54f;
    // Between the legs, joint to joint.
    float hipWidth = .17f;
    float shoulderWidth = .19f;
    float neckLength = .24f;
    float tailLength = .4f;

    bool operator==(const Physique&) const = default;
};

SkeletonPtr Bones(const Physique& physique = {});

// Where the paws rest under that physique, on the ground: front right, then hind right.
Vec3 FrontPawRest(const Physique& physique = {});
Vec3 HindPawRest(const Physique& physique = {});

}  // namespace quadruped
