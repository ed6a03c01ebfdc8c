// Where a widget's rectangle has ended up on the screen, scaled and turned. Its local points are canvas units
// from its own bottom left corner.
#pragma once

#include "platform/math/geometry.h"

struct WidgetFrame {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 size;

    Rect Area() const { return {{}, size}; }
    // Pixels to a local unit.
    float Scale() const { return std::max(Length(xAxis), Length(yAxis)); }

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    // Zero while the frame is scaled to nothing.
    Vec2 ToLocal(Vec2 screenPoint) const {
        if (IsFlat()) return {};
        return glm::inverse(glm::mat2(xAxis, yAxis)) * (screenPoint - origin);
    }

    bool IsFlat() const { return std::abs(glm::determinant(glm::mat2(xAxis, yAxis))) < 1e-12f; }
    bool Contains(Vec2 screenPoint) const { return !IsFlat() && Area().Contains(ToLocal(screenPoint)); }

    // The upright rectangle round it.
    Rect OnScreen() const {
        return Rect::Around(ToScreen(size / 2.f), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
    }

    // A part of it, as a frame of its own.
    WidgetFrame Part(Rect local) const { return {ToScreen(local.min), xAxis, yAxis, local.Size()}; }
    WidgetFrame ScaledAboutCenter(float factor) const {
        return {ToScreen(size * (1 - factor) / 2.f), xAxis * factor, yAxis * factor, size};
    }
};
