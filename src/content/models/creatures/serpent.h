// The one serpent skeleton, which every beast without legs shares, and with it its clips.
//
// At rest it lies straight along z, its belly on the ground and its head level, facing +z; the body's middle
// is on the origin. Its vertebrae are evenly spaced, so a wave along the spine is written by a bone's place
// in the chain alone. The proportions change with the physique, and clips fit them all, since their keys
// count from the rest pose.
#pragma once

#include "content/models/creatures/serpent_bones.h"
#include "platform/render/skeleton.h"

namespace serpent {

struct Physique {
    // From the nose to the tail's tip.
    float length = 3.6f;
    // Across the body at its thickest; the spine runs at half this height.
    float girth = .24f;
    // From the head's joint to the nose.
    float headLength = .34f;

    bool operator==(const Physique&) const = default;
};

SkeletonPtr Bones(const Physique& physique = {});

// Between two joints of the chain.
float Spacing(const Physique& physique = {});

// A vertebra's place along the spine at rest, in metres ahead of the body's middle (behind is negative):
// the neck's is the farthest forward, the last tail bone's the farthest back.
float Along(const char* bone, const Physique& physique = {});

}  // namespace serpent
