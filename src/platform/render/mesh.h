// Triangles. A mesh never changes once it is shared, and needs no GL to exist.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"

struct Vertex {
    Vec3 position;
    Vec3 normal = axis::Up;
    Vec2 uv;
    Rgba8 color{255, 255, 255, 255};
    uint8_t bone = 0;  // index into the model's skeleton, if it has one
    uint8_t glow = 0;  // 255 shows the colour at full strength, whatever the light
};

struct Mesh {
    std::vector<Vertex> vertices;
    // In threes. Seen from the front, the corners run clockwise: `Cross(b - a, c - a)` points at the viewer.
    std::vector<uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    Bounds Extent() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        return bounds;
    }
};

using MeshPtr = std::shared_ptr<const Mesh>;
