// Triangles. A mesh never changes once it is shared, and needs no GL to exist; only the renderer may free the
// lists of one that is kept in GL alone.
#pragma once

#include <memory>
#include <optional>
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
    // For big scenery that is only ever drawn: the renderer frees both lists once GL has its copy, so that
    // the city is not held twice. The counts stay; the extent, and drawing by any other renderer, do not.
    bool keptInGLAlone = false;

    size_t VertexCount() const { return freed ? freed->vertices : vertices.size(); }
    size_t IndexCount() const { return freed ? freed->indices : indices.size(); }
    int TriangleCount() const { return static_cast<int>(IndexCount() / 3); }
    bool IsFreed() const { return freed.has_value(); }
    // The renderer's, once GL holds a copy.
    void Free() const {
        freed = {vertices.size(), indices.size()};
        // Assigning `{}` would keep the capacity.
        auto& self = const_cast<Mesh&>(*this);
        self.vertices = std::vector<Vertex>();
        self.indices = std::vector<uint32_t>();
    }

    Bounds Extent() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        return bounds;
    }

    struct Counts {
        size_t vertices, indices;
    };
    mutable std::optional<Counts> freed;
};

using MeshPtr = std::shared_ptr<const Mesh>;
