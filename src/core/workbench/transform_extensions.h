// Measuring an object's tree, for the screenshot tool.
#pragma once

#include "platform/render/framing.h"

namespace TransformExtensions {

// The smallest box round all that the tree draws and the world's origin, so it is never empty.
inline Bounds EncapsulateBounds(const Object& object) {
    Bounds bounds = BoundsOfTree(object);
    bounds.Include(Vec3(0));
    return bounds;
}

}  // namespace TransformExtensions
