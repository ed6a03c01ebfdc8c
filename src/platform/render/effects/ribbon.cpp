#include "platform/render/effects/ribbon.h"

namespace {

// Points closer than this give no direction.
constexpr float ShortestStep = 1e-4f;
// How much wider a corner may get, so that a hairpin grows no spike.
constexpr float LongestMitre = 2;

}  // namespace

void Ribbon::Add(Vec3 point, float along) {
    if (knots.empty() || Distance(knots.back().point, point) > ShortestStep) knots.push_back({point, along});
}

Bounds Ribbon::WorldBounds() const {
    Bounds bounds;
    if (knots.size() < 2) return bounds;
    for (const Knot& knot : knots) {
        bounds.Include(Bounds::Around(knot.point, Vec3(style.width(knot.along) * LongestMitre)));
    }
    return bounds;
}

void Ribbon::Draw(DrawQueue& queue) const {
    Mesh strip;
    for (uint32_t i = 0; i < knots.size(); ++i) {
        const auto [point, along] = knots[i];
        const Vec3 half = Across(i, queue.Eye().position) * (style.width(along) / 2);
        const Rgba8 color = style.color(along).Bytes();
        strip.vertices.push_back({.position = point - half, .uv = {along, 0}, .color = color});
        strip.vertices.push_back({.position = point + half, .uv = {along, 1}, .color = color});
        const uint32_t left = 2 * i;
        if (i > 0)
            strip.indices.insert(strip.indices.end(),
                                 {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    queue.AddTriangles(style.material, strip.vertices, strip.indices);
}

// To the right as the viewer sees it; longer than 1 at a corner, so that both legs keep their width.
Vec3 Ribbon::Across(size_t index, Vec3 eye) const {
    const Vec3 point = knots[index].point;
    const Vec3 front = style.flat ? axis::Up : Normalized(eye - point);
    const Vec3 before = index > 0 ? Normalized(Cross(front, point - knots[index - 1].point)) : Vec3();
    const Vec3 after =
        index + 1 < knots.size() ? Normalized(Cross(front, knots[index + 1].point - point)) : Vec3();
    const Vec3 across = Normalized(before + after);
    return across / std::max({Dot(across, before), Dot(across, after), 1 / LongestMitre});
}
