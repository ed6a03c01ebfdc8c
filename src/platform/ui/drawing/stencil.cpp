/*
 * Describes a mask as a convex ring of half planes in screen space, and uses it to test points,
 * trim rectangles and cut polygons. Each stencil holds the one round it, and every query goes on
 * to that one, so a piece shows only where the whole chain lets it. Rounded shapes get a narrow
 * rim in which alpha fades; square ones are cut sharply.
 */
#include "platform/ui/drawing/stencil.h"

namespace {

constexpr int EdgesPerCorner = 12;
constexpr float CurveFeather = 1.5f;

}  // namespace

Stencil::Stencil(const WidgetFrame& frame, float cornerRadius, bool isHole,
                 std::shared_ptr<const Stencil> outer)
    : bounds(frame.OnScreen()), isHole(isHole), outer(std::move(outer)) {
    // A frame that is scaled to nothing has no edges, and no inside.
    if (frame.IsFlat()) return;
    // An infinite radius ends as half the shorter side, which makes a circle of a square.
    const float radius = Clamp(cornerRadius, 0, std::min(frame.size.x, frame.size.y) / 2);
    // Square corners give a radius of 0 and so no feather. A tiny radius limits the fade to its
    // own length on the screen.
    feather = std::min(CurveFeather, radius * frame.Scale());
    const int count = 4 * (radius > 0 ? EdgesPerCorner : 1);
    // Under uneven scale or skew, normals don't turn as points do. The inverse transpose keeps
    // them at right angles to their edges; it needs a frame that isn't flat, hence the return
    // above.
    const glm::mat2 normalToScreen = glm::transpose(glm::inverse(glm::mat2(frame.xAxis, frame.yAxis)));
    for (int i = 0; i < count; ++i) {
        const Vec2 outward(std::cos(2 * Pi * i / count), std::sin(2 * Pi * i / count));
        // The sign picks the corner whose arc this direction belongs to. Edges are stored in order
        // of angle, which CutBeyond relies on to find neighbours.
        const Vec2 corner = frame.size / 2.f + glm::sign(outward) * (frame.size / 2.f - radius);
        edges.push_back(HalfPlane::Behind(frame.ToScreen(corner + outward * radius),
                                          glm::normalize(normalToScreen * outward)));
    }
}

bool Stencil::Lets(Vec2 screenPoint) const {
    const auto holds = [&](const HalfPlane& edge) { return edge.DistanceTo(screenPoint) <= 0; };
    // Without edges nothing is inside, so a flat mask lets no point through and a flat hole takes
    // none away.
    const bool inside = !edges.empty() && std::ranges::all_of(edges, holds);
    return inside != isHole && (!outer || outer->Lets(screenPoint));
}

Rect Stencil::Trim(Rect screenRect) const {
    // This is a rough limit by rectangle: the round corners are left for Cut to remove.
    if (!isHole) screenRect = screenRect.Overlap(bounds);
    return outer ? outer->Trim(screenRect) : screenRect;
}

void Stencil::Cut(OverlayPolygon polygon, const Take& take) const {
    // What survives this stencil is cut by the outer ones before it reaches the caller, and empty
    // pieces stop here.
    const Take pass = [&](OverlayPolygon piece) {
        if (piece.empty()) return;
        outer ? outer->Cut(std::move(piece), take) : take(std::move(piece));
    };
    if (edges.empty()) return pass(isHole ? std::move(polygon) : OverlayPolygon());
    if (isHole || feather > 0) {
        for (size_t edge = 0; edge < edges.size(); ++edge) CutBeyond(edge, polygon, pass);
    }
    if (isHole) return;
    // What is left is the solid core, inside the fading rim that CutBeyond has already handed
    // over.
    for (const HalfPlane& edge : edges) CutOff(polygon, edge.Moved(-feather));
    pass(std::move(polygon));
}

// Each edge has the slice of the screen that is nearest to it. Neighbouring slices share their corners, so no
// cracks open between them.
void Stencil::CutBeyond(size_t index, const OverlayPolygon& polygon, const Take& take) const {
    const HalfPlane& edge = edges[index];
    const HalfPlane inner = edge.Moved(-feather);
    // A polygon wholly within the inner line has neither rim nor outside at this edge.
    if (inner.Holds(polygon)) return;
    OverlayPolygon slice = polygon;
    for (size_t step : {size_t{1}, edges.size() - 1}) {
        const HalfPlane& neighbour = edges[(index + step) % edges.size()];
        const Vec2 across = neighbour.outward - edge.outward;
        // Keeps the points at least as far out from this edge as from the neighbour, by setting
        // the two distances equal along the line between the slices.
        CutOff(slice, {Normalized(across), (neighbour.reach - edge.reach) / Length(across)});
    }
    // CutOff leaves the inner part in `slice` and returns the outer. The outside must go first, so
    // that the next cut yields just the rim.
    OverlayPolygon beyond = CutOff(slice, edge);
    if (isHole) take(std::move(beyond));

    OverlayPolygon rim = CutOff(slice, inner);
    for (OverlayVertex& corner : rim) {
        const float depth = InverseLerp(0, feather, -edge.DistanceTo(corner.position));
        // Depth is 0 at the edge and 1 at the feather's end. At depth 0.25 an alpha of 200 becomes
        // 50 in a mask and 150 in a hole.
        corner.color[3] = static_cast<uint8_t>(corner.color[3] * (isHole ? 1 - depth : depth) + 0.5f);
    }
    take(std::move(rim));
}
