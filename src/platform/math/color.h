// Colours as a screen shows them (no gamma conversion anywhere), each channel 0..1, alpha not premultiplied.
#pragma once

#include <array>
#include <cstdint>

#include "platform/math/vector.h"

// Red, green, blue, alpha: the form that vertices and pixels store.
using Rgba8 = std::array<uint8_t, 4>;

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // `Color::Hex(0xFF8800)`
    static constexpr Color Hex(uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Vec4 Channels() const { return {r, g, b, a}; }
    constexpr Rgba8 Bytes() const { return {Byte(r), Byte(g), Byte(b), Byte(a)}; }

private:
    static constexpr uint8_t Byte(float channel) {
        return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
    }
};

constexpr Color Lerp(Color from, Color to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

// Plain colours for the platform and the rules; content paints from its palette.
namespace colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors
