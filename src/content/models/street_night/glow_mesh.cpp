/*
 * Builds soft light as triangles whose fade lives in the vertex alpha: middle vertices keep the
 * colour's full strength, rim vertices get alpha 0, and the blend between them does the rest. Each
 * shape appends its vertices and indices to one mesh and returns the builder, so calls chain in
 * any order. Finish pairs the gathered mesh with the shared material.
 */
#include "content/models/street_night/glow_mesh.h"

#include <cmath>

namespace street_night {
namespace {

constexpr int Sides = 14;

// Made on the first call and shared from then on. Because both sides are drawn, triangle winding
// does not decide which way a glow can be seen from.
MaterialPtr GlowMaterial() {
    static const MaterialPtr material =
        MakeMaterial({.blend = Blend::Additive, .lit = false, .twoSided = true});
    return material;
}

}  // namespace

uint32_t GlowMesh::Add(Vec3 position, Color color) {
    Vertex vertex;
    vertex.position = position;
    vertex.color = color.Bytes();
    vertex.glow = 255;
    mesh.vertices.push_back(vertex);
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

// `across` and `up` are half-axes, so the ellipse reaches their full length each way from
// `middle`.
void GlowMesh::Ellipse(Vec3 middle, Vec3 across, Vec3 up, Color color) {
    const uint32_t centre = Add(middle, color);
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int side = 0; side < Sides; ++side) {
        const float angle = 2 * Pi * side / Sides;
        Add(middle + across * std::cos(angle) + up * std::sin(angle), color.WithAlpha(0));
    }
    for (int side = 0; side < Sides; ++side) {
        // Counting from `first` keeps the indices right when the mesh already holds other shapes.
        // The modulo closes the ring: after side 13 comes rim vertex 0.
        const uint32_t next = first + (side + 1) % Sides;
        mesh.indices.insert(mesh.indices.end(), {centre, next, first + static_cast<uint32_t>(side)});
    }
}

GlowMesh& GlowMesh::Pool(Vec3 middle, Vec2 radii, Color color) {
    Ellipse(middle, {radii.x, 0, 0}, {0, 0, radii.y}, color);
    return *this;
}

GlowMesh& GlowMesh::Halo(Vec3 middle, Vec2 radii, Color color) {
    Ellipse(middle, {radii.x, 0, 0}, {0, radii.y, 0}, color);
    return *this;
}

GlowMesh& GlowMesh::Beam(Vec3 top, Vec3 foot, float footRadius, Color color) {
    const uint32_t apex = Add(top, color);
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int side = 0; side < Sides; ++side) {
        const float angle = 2 * Pi * side / Sides;
        Add(foot + Vec3(std::cos(angle), 0, std::sin(angle)) * footRadius, color.WithAlpha(0));
    }
    for (int side = 0; side < Sides; ++side) {
        const uint32_t next = first + (side + 1) % Sides;
        mesh.indices.insert(mesh.indices.end(), {apex, first + static_cast<uint32_t>(side), next});
    }
    return *this;
}

// `edge` is added outside `size`: .8 by 1.1 with an edge of .15 covers 1.1 by 1.4 in all.
GlowMesh& GlowMesh::Panel(Vec3 middle, Vec2 size, float edge, Color color) {
    // An inner rectangle at full strength inside an outer one at none.
    const Vec2 inner = size / 2.f, outer = inner + Vec2(edge);
    const Color off = color.WithAlpha(0);
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        Add(middle + Vec3(corner * inner, 0), color);
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        Add(middle + Vec3(corner * outer, 0), off);
    // Corners are numbered from `first`, inner 0 to 3 and outer 4 to 7 in the same order, so `side
    // + 4` is the outer partner of `side`.
    const auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        mesh.indices.insert(mesh.indices.end(),
                            {first + a, first + b, first + c, first + a, first + c, first + d});
    };
    quad(0, 3, 2, 1);
    for (uint32_t side = 0; side < 4; ++side) {
        const uint32_t next = (side + 1) % 4;
        quad(side, side + 4, next + 4, next);
    }
    return *this;
}

// Copies the mesh, so the result outlives a temporary builder.
ModelData GlowMesh::Finish() const {
    auto built = std::make_shared<Mesh>(mesh);
    return {.mesh = built, .material = GlowMaterial()};
}

}  // namespace street_night
