// Where a themed widget goes, in canvas units: `{anchor::TopRight, {-20, -20}}` puts its top right corner 20
// inside its parent's. In a row, a column or a list, leave it out or give only `{.size = ...}`.
#pragma once

#include "platform/ui/widget.h"

namespace theme {

// As a width or a height: all the room that the parent gives.
inline constexpr float Fill = Infinity;
// The least width and height of anything that is touched.
inline constexpr float TouchSize = 64;
// Between neighbours, and between a panel's edge and what is on it.
inline constexpr float Gap = 16;
inline constexpr float Inset = 24;

struct Place {
    Vec2 anchor = ::anchor::Center;
    Vec2 offset;
    // A width or a height of 0 is left to the widget.
    Vec2 size;

    Vec2 SizeOr(Vec2 usual) const { return glm::mix(size, usual, glm::equal(size, Vec2(0))); }
    void Apply(Widget& widget, Vec2 usualSize) const { widget.Pin(anchor, offset, SizeOr(usualSize)); }
};

// The same place, but not smaller than a finger.
inline Place Touchable(Place place) {
    place.size = glm::mix(glm::max(place.size, TouchSize), place.size, glm::equal(place.size, Vec2(0)));
    return place;
}

// A bare child, for the theme's own builders and for widgets that it has no word for.
inline Object& AddPlaced(Object& parent, std::string name, const Place& place, Vec2 usualSize = Vec2(Fill)) {
    Widget& widget = AddWidget(parent, std::move(name));
    place.Apply(widget, usualSize);
    return widget.Self();
}

}  // namespace theme
