// Flat triangles drawn over all cameras, in order and alpha-blended. The widgets fill one for each picture.
#pragma once

#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/texture.h"

struct OverlayVertex {
    Vec2 position;  // a screen point
    Vec2 uv;
    Rgba8 color;
};

struct OverlayBatch {
    TexturePtr texture;  // plain colour when empty
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;  // in threes, either way round
};

using Overlay = std::vector<OverlayBatch>;
