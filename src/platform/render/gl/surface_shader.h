// The shader for everything in the scene. In software every instruction for a pixel counts, so light is
// worked out for each vertex, and each mix of features is compiled on its own, when first needed.
#pragma once

#include <compare>

#include "platform/render/gl/program.h"

namespace gl {

struct SurfaceFeatures {
    bool bones = false;
    bool lit = false;
    bool shadowed = false;  // by the scenery; only what is lit
    bool textured = false;
    bool hazy = false;
    bool partial = false;  // cut off at the material's progress
    bool blended = false;
    bool additive = false;

    auto operator<=>(const SurfaceFeatures&) const = default;
};

Program MakeSurfaceShader(SurfaceFeatures features);

}  // namespace gl
