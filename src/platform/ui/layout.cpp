/*
 * Places children in two steps: Arrange lays cells out rightwards and downwards from an origin,
 * then Cells moves them into the padded room by the alignment. Fitted runs the same Arrange with
 * no room along the growing axis to learn the least length. Arrange leaves the cells of hidden
 * children untouched.
 */
#include "platform/ui/layout.h"

namespace {

// `corner` is the top left one, counted rightwards and downwards.
Rect CellAt(Vec2 corner, Vec2 size) {
    // Local points count upwards, so cells hang below the origin at negative heights.
    return {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
}

}  // namespace

Layout::Layout(int growingAxis) : growingAxis(growingAxis) { Widget::Of(Self()).layout = this; }

std::vector<Rect> Layout::Cells(Vec2 size) const {
    const Rect room = Padding.Inside({{}, size});
    std::vector<Rect> cells(Self().ChildCount());
    const Vec2 used = Arrange(room.Size(), cells);
    // With a room 100 high and 40 used, centring leaves 30 below, and the top is at 70. Adding
    // `used.y` is what lifts the hanging cells.
    const Vec2 topLeft = room.min + (room.Size() - used) * Align + Vec2(0, used.y);
    for (Rect& cell : cells) cell = {cell.min + topLeft, cell.max + topLeft};
    return cells;
}

Vec2 Layout::Fitted(Vec2 size) const {
    if (!FitsContent) return size;
    Vec2 room = size - Padding.Total();
    // No room to spare means that stretching children add nothing beyond their least length.
    room[growingAxis] = 0;
    std::vector<Rect> cells(Self().ChildCount());
    size[growingAxis] = (Arrange(room, cells) + Padding.Total())[growingAxis];
    return size;
}

float Layout::LeastLength(const Object& child, Vec2 room) const {
    const Ref<Widget> widget = child.Get<Widget>();
    if (!widget) return 0;
    // The child is measured in a cell just as long as its margins, which are then added back to
    // its size.
    room[growingAxis] = widget->margins.Total()[growingAxis];
    return (widget->SizeIn(room) + room)[growingAxis];
}

bool Layout::Stretches(const Object& child) const {
    const Ref<Widget> widget = child.Get<Widget>();
    return !widget || widget->anchors.Size()[growingAxis] > 0;
}

Vec2 LineLayout::Arrange(Vec2 room, std::span<Rect> cells) const {
    const int axis = growingAxis;
    const std::vector<Object*>& children = Self().Children();
    // One extra gap is added because the loop takes one for each child. With a room of 100, gaps
    // of 10 and children of 20, 30 and a stretching 0, 30 is left to share.
    float spare = room[axis] + Spacing;
    int sharers = 0;
    for (const Object* child : children) {
        if (!child->IsShown()) continue;
        spare -= LeastLength(*child, room) + Spacing;
        sharers += Stretches(*child);
    }

    Vec2 corner;
    Vec2 size = room;
    for (size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->IsShown()) continue;
        size[axis] = LeastLength(*children[i], room);
        // The divisor is at least 1 here, as this child was counted above. When children overrun
        // the room the share is 0, and nothing is squeezed.
        if (Stretches(*children[i])) size[axis] += std::max(spare, 0.f) / sharers;
        cells[i] = CellAt(corner, size);
        corner[axis] += size[axis] + Spacing;
    }
    // Takes off the gap after the last child; with no shown children this would be negative.
    size[axis] = std::max(corner[axis] - Spacing, 0.f);
    return size;
}

Vec2 GridLayout::Arrange(Vec2 room, std::span<Rect> cells) const {
    // Rounding must not cost a column that fits exactly.
    constexpr float Slack = 0.01f;
    const Vec2 step = glm::max(CellSize + Spacing, 1.f);
    // At a room of 208, cells of 64 and gaps of 8, 216 / 72 gives 3 columns. A room too narrow for
    // one still gets one.
    const int columns = std::max(static_cast<int>((room.x + Spacing + Slack) / step.x), 1);
    int count = 0;
    Vec2 used;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!Self().Children()[i]->IsShown()) continue;
        // Whole-number division finds the row: with 3 columns, the fifth shown child is in column
        // 1 of row 1. Hidden ones don't advance the count.
        const Vec2 corner = Vec2(count % columns, count / columns) * step;
        cells[i] = CellAt(corner, CellSize);
        used = glm::max(used, corner + CellSize);
        ++count;
    }
    return used;
}
