// The joints of a model. At rest no bone is turned, so every bone's axes are the model's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector.h"

struct Bone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for the model's own object
    Vec3 joint;       // at rest, in the model's space
};

struct Skeleton {
    static constexpr int MostBones = 48;
    std::vector<Bone> bones;
};

using SkeletonPtr = std::shared_ptr<const Skeleton>;
