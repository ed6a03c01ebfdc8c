#include "platform/ui/drawing/stencil.h"

namespace {

constexpr int EdgesPerCorner = 12;
constexpr float CurveFeather = 1.5f;

}  // namespace

Stencil::Stencil(const WidgetFrame& frame, float cornerRadius, bool isHole,
                 std::shared_ptr<const Stencil> outer)
    : bounds(frame.OnScreen()), isHole(isHole), outer(std::move(outer)) {
    if (frame.IsFlat()) {
        edges = {{{1, 0}, -Infinity}};
        return;
    }
    const float radius = Clamp(cornerRadius, 0, std::min(frame.size.x, frame.size.y) / 2);
    if (radius > 0) feather = CurveFeather;
    const int count = 4 * (radius > 0 ? EdgesPerCorner : 1);
    const glm::mat2 normalToScreen = glm::transpose(glm::inverse(glm::mat2(frame.xAxis, frame.yAxis)));
    for (int i = 0; i < count; ++i) {
        const Vec2 outward(std::cos(2 * Pi * i / count), std::sin(2 * Pi * i / count));
        const Vec2 corner = frame.size / 2.f + glm::sign(outward) * (frame.size / 2.f - radius);
        edges.push_back(HalfPlane::Behind(frame.ToScreen(corner + outward * radius),
                                          glm::normalize(normalToScreen * outward)));
    }
}

bool Stencil::Lets(Vec2 screenPoint) const {
    return (DistanceTo(screenPoint) > 0) == isHole && (!outer || outer->Lets(screenPoint));
}

Rect Stencil::Trim(Rect screenRect) const {
    if (!isHole) screenRect = screenRect.Overlap(bounds);
    return outer ? outer->Trim(screenRect) : screenRect;
}

void Stencil::Cut(OverlayPolygon polygon, const std::function<void(OverlayPolygon)>& take) const {
    const auto pass = [&](OverlayPolygon piece) {
        if (piece.empty()) return;
        outer ? outer->Cut(std::move(piece), take) : take(std::move(piece));
    };
    for (const HalfPlane& edge : edges) {
        OverlayPolygon outside = CutOff(polygon, edge);
        if (isHole) pass(std::move(outside));
    }
    if (feather > 0) {
        for (const HalfPlane& edge : edges)
            pass(Faded(CutOff(polygon, {edge.outward, edge.reach - feather})));
    }
    if (!isHole) pass(std::move(polygon));
}

float Stencil::DistanceTo(Vec2 screenPoint) const {
    float distance = -Infinity;
    for (const HalfPlane& edge : edges) distance = std::max(distance, edge.DistanceTo(screenPoint));
    return distance;
}

OverlayPolygon Stencil::Faded(OverlayPolygon piece) const {
    for (OverlayVertex& corner : piece) {
        const float depth = Clamp01(-DistanceTo(corner.position) / feather);
        corner.color[3] = static_cast<uint8_t>(corner.color[3] * (isHole ? 1 - depth : depth) + 0.5f);
    }
    return piece;
}
