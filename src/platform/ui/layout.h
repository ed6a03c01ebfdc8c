// Lines up the shown children of a widget, in order. Each child gets a cell, which takes the place of the
// parent's rectangle for its anchors; a hidden child leaves no gap.
//
//     list.Add<ColumnLayout>(8).FitsContent = true;
//     AddWidget(list, "Item").Dock(anchor::Top, 64);  // 64 high, as wide as the list
#pragma once

#include "platform/ui/widget.h"

class Layout : public EngineComponent {
public:
    Margins Padding;
    // Where the cells gather when there is room to spare.
    Vec2 Align = anchor::Center;
    // The widget grows and shrinks with its cells, as the content of a scroll view does: a row in width, a
    // column or a grid in height.
    bool FitsContent = false;

    // One for each child, in the local points of a widget of that size. A hidden child's has no meaning.
    std::vector<Rect> Cells(Vec2 size) const;
    // The size that the widget has when it would otherwise have `size`.
    Vec2 Fitted(Vec2 size) const;

protected:
    explicit Layout(int growingAxis);

    // Along the growing axis: what a child needs when it is given nothing, and whether it would fill more.
    float LeastLength(const Object& child, Vec2 room) const;
    bool Stretches(const Object& child) const;

    const int growingAxis;

private:
    // Fills in the cells of the shown children, right of and below the origin. Returns the size of them all.
    virtual Vec2 Arrange(Vec2 room, std::span<Rect> cells) const = 0;
};

// Cells are as long as their children; children that stretch share what is left.
class LineLayout : public Layout {
public:
    float Spacing;

protected:
    LineLayout(int axis, float spacing) : Layout(axis), Spacing(spacing) {}

private:
    Vec2 Arrange(Vec2 room, std::span<Rect> cells) const override;
};

// From left to right.
class RowLayout : public LineLayout {
public:
    explicit RowLayout(float spacing = 0) : LineLayout(0, spacing) {}
};

// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(float spacing = 0) : LineLayout(1, spacing) {}
};

// Equal cells in reading order, as many to a row as fit.
class GridLayout : public Layout {
public:
    explicit GridLayout(Vec2 cellSize, float spacing = 0) : Layout(1), CellSize(cellSize), Spacing(spacing) {}

    Vec2 CellSize;
    float Spacing;

private:
    Vec2 Arrange(Vec2 room, std::span<Rect> cells) const override;
};
