// The one winged skeleton, which every flyer with legs shares, and with it its clips.
//
// At rest its wings are spread level, its neck reaches forwards and up, its tail straight back and its legs
// hang under its body, facing +z; the feet are on the ground below the origin's level when it lands. Keys
// count from this pose, so the clips fit a dragon of 12 m across and an eagle of 2 m alike.
#pragma once

#include "content/models/creatures/winged_bones.h"
#include "platform/render/skeleton.h"

namespace winged {

struct Physique {
    // Wing tip to wing tip, and nose to tail tip.
    float span = 12;
    float length = 8;
    // The body's middle above the ground, with the legs straight.
    float bodyHeight = 1.7f;
    float bodyLength = 2.4f;
    float neckLength = 1.5f;

    bool operator==(const Physique&) const = default;
};

SkeletonPtr Bones(const Physique& physique = {});

// Along the wing, from its root: the share of the half-span at which the wrist is.
inline constexpr float WristShare = .45f;

}  // namespace winged
