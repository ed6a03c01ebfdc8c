// How a text is set: `{.size = 32, .bold = true, .align = anchor::Left}`.
#pragma once

#include "platform/math/color.h"
#include "platform/ui/anchor.h"

// What keeps a text readable over the scene.
enum class TextEdge { None, Shadow, Outline };

struct TextStyle {
    float size = 24;  // of an em, in canvas units
    Color color;
    bool bold = false;
    Vec2 align = anchor::Center;
    // Breaks lines at spaces to stay within the width.
    bool wraps = true;
    // When set, a text too large for its rectangle shrinks, down to this size. Otherwise it sticks out.
    float leastSize = 0;
    TextEdge edge = TextEdge::None;
    Color edgeColor = Color::Hex(0x10141C);
};
