// What a shape is painted with: a plain colour, a glowing one, or a slot of the model's livery.
//
// A model that can be re-skinned paints with the slots. They point into a tiny texture, so one mesh serves
// every skin and changing skin is only `material->texture = livery.Swatch()`.
#pragma once

#include "platform/render/material.h"

struct Paint {
    // The swatch's first texel is white, so plain colours come through it unchanged.
    enum class Slot { Plain, Main, Second, Trim, Frame, Light, Count };

    constexpr Paint(Color color) : color(color) {}
    constexpr explicit Paint(Slot slot) : slot(slot), glow(slot == Slot::Light ? 1 : 0) {}

    Vec2 SwatchPoint() const;

    Color color;
    Slot slot = Slot::Plain;
    float glow = 0;
};

// Shines by itself, whatever the light: fully at strength 1.
constexpr Paint Glow(Paint paint, float strength = 1) {
    paint.glow = strength;
    return paint;
}

namespace livery {
inline constexpr Paint Main{Paint::Slot::Main};
inline constexpr Paint Second{Paint::Slot::Second};
inline constexpr Paint Trim{Paint::Slot::Trim};
inline constexpr Paint Frame{Paint::Slot::Frame};
inline constexpr Paint Light{Paint::Slot::Light};
}  // namespace livery

// A colour scheme: one skin.
struct Livery {
    Color main;    // most of the body
    Color second;  // large contrasting plates
    Color trim;    // small accents
    Color frame;   // joints, and whatever shows between the plates
    Color light;   // eyes and lamps; it glows

    TexturePtr Swatch() const;
    // A new one each time.
    MaterialPtr MakeMaterial() const;
};
