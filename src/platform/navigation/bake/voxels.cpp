/*
 * Draws each piece into a small field of its own, fills it if it is solid, and folds its columns
 * into the shared field, where `Merge` settles whose area wins. Obstacles keep an area number of
 * their own until all pieces are in, and only then turn unwalkable. The check for headroom comes
 * last, since any piece may be another's ceiling.
 */
#include "platform/navigation/bake/voxels.h"

namespace nav_bake {
namespace {

struct Span {
    int bottom;
    int top;
    uint8_t area;
};

Span SpanOf(const rcSpan& span) { return {int(span.smin), int(span.smax), uint8_t(span.area)}; }

// The library would settle the area by the higher number. Here the upper surface decides, unless it is a
// steep face low enough to step over.
void Merge(rcContext& context, Span span, IVec2 cell, rcHeightfield& field) {
    uint8_t area = span.area;
    // Spans that merely touch count too, as the library joins those as well. At equal tops the new
    // span is the upper one, so the later piece wins.
    for (const rcSpan* old = field.spans[cell.x + cell.y * field.width]; old; old = old->next) {
        Span lower = SpanOf(*old);
        Span upper = span;
        if (lower.bottom > upper.top || lower.top < upper.bottom) continue;
        if (lower.top > upper.top) std::swap(lower, upper);
        // A step is 5 cells: a steep face whose top is 3 cells above the ground leaves the ground
        // walkable, one 6 cells above does not.
        const bool steppedOver =
            upper.area == RC_NULL_AREA && upper.top - lower.top <= HeightInCells(HighestStep);
        area = steppedOver ? lower.area : upper.area;
    }
    // The library compares areas when two tops differ by no more than this, which no difference
    // can satisfy.
    constexpr int KeepArea = -1;
    rcAddSpan(&context, field, cell.x, cell.y, span.bottom, span.top, area, KeepArea);
}

void MergeColumn(rcContext& context, const rcSpan* lowest, bool solid, IVec2 cell, rcHeightfield& field) {
    for (const rcSpan* each = lowest; each; each = each->next) {
        // Only the topmost span of a solid piece goes on, stretched down to the lowest: 0..2 and
        // 30..31 become 0..31, with no floor left inside.
        if (solid && each->next) continue;
        Span span = SpanOf(*each);
        if (solid) span.bottom = lowest->smin;
        Merge(context, span, cell, field);
    }
}

// Each piece is drawn into a field of its own first, which tells its inside from the gaps between pieces.
void AddPiece(rcContext& context, const NavPiece& piece, rcHeightfield& field) {
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const auto cellOf = [&](Vec3 point) {
        return IVec2(glm::floor(Vec2(point.x - origin.x, point.z - origin.z) / CellSize));
    };
    // One spare cell on each side: a piece from 3.2 m to 4.9 m lies in cells 6 to 9 and gets 5 to
    // 10. A piece outside the field ends up with no size.
    const IVec2 first = glm::max(cellOf(piece.bounds.min) - 1, 0);
    const IVec2 size = glm::min(cellOf(piece.bounds.max) + 2, IVec2(field.width, field.height)) - first;
    if (size.x <= 0 || size.y <= 0) return;

    const Vec3 low = origin + Vec3(first.x, 0, first.y) * CellSize;
    const Vec3 high(low.x + size.x * CellSize, field.bmax[1], low.z + size.y * CellSize);
    rcHeightfield own;
    rcCreateHeightfield(&context, own, size.x, size.y, &low.x, &high.x, CellSize, CellHeight);
    for (const NavTriangle& triangle : piece.triangles) {
        // Steep, downward and degenerate faces get no area, but an obstacle keeps its own on all
        // sides.
        const bool hasArea = piece.area == nav_areas::Obstacle || IsGentle(triangle);
        rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x,
                            hasArea ? VoxelArea(piece.area) : RC_NULL_AREA, own, HeightInCells(HighestStep));
    }
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) {
            MergeColumn(context, own.spans[x + z * size.x], piece.solid, first + IVec2(x, z), field);
        }
    }
}

}  // namespace

void Voxelize(const NavGeometry& geometry, rcHeightfield& field) {
    rcContext context(false);
    for (const NavPiece& piece : geometry.pieces) AddPiece(context, piece, field);
    // Any earlier, `Merge` would take a low obstacle for a steep face to step over, and keep the
    // ground under it walkable.
    for (int column = 0; column < field.width * field.height; ++column) {
        for (rcSpan* span = field.spans[column]; span; span = span->next) {
            if (span->area == VoxelArea(nav_areas::Obstacle)) span->area = RC_NULL_AREA;
        }
    }
    rcFilterWalkableLowHeightSpans(&context, HeightInCells(Headroom), field);
}

}  // namespace nav_bake
