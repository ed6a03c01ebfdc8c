// A picture in memory: rows from the top, alpha not premultiplied.
#pragma once

#include <span>
#include <vector>

#include "platform/math/color.h"

class Bitmap {
public:
    Bitmap() = default;
    // The width is widened before the multiplication, so the count of pixels does not overflow an
    // int.
    explicit Bitmap(IVec2 size, Color fill = colors::Clear)
        : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill.Bytes()) {}

    IVec2 Size() const { return size; }
    // In a picture 4 wide, x 1 and y 2 give pixel 9. Both must lie within the size.
    Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Rgba8& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Rgba8* Data() { return pixels.data(); }
    const Rgba8* Data() const { return pixels.data(); }
    std::span<const Rgba8> Pixels() const { return pixels; }

private:
    IVec2 size;
    std::vector<Rgba8> pixels;
};

// Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255, which is 100.
// Alpha itself stays.
constexpr Rgba8 Premultiplied(Rgba8 pixel) {
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    return pixel;
}
