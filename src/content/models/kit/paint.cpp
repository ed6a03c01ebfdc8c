/*
 * Ties each paint slot to one texel of a one-row texture, so that a mesh's texture coordinates
 * stay valid whichever livery fills the row.
 */
#include "content/models/kit/paint.h"

namespace {
constexpr int SwatchWidth = static_cast<int>(Paint::Slot::Count);
}

// The half aims at the texel's middle: `Main`, slot 1 of 6, gives 1.5 / 6 = .25.
Vec2 Paint::SwatchPoint() const { return {(static_cast<int>(slot) + .5f) / SwatchWidth, .5f}; }

TexturePtr Livery::Swatch() const {
    // The order must be that of `Paint::Slot`, since the slot's number is the index.
    const Color bySlot[SwatchWidth] = {colors::White, main, second, trim, frame, light};
    Bitmap strip({SwatchWidth, 1});
    for (int slot = 0; slot < SwatchWidth; ++slot) strip.At(slot, 0) = bySlot[slot].Bytes();
    return std::make_shared<Texture>(std::move(strip), Sampling{.smooth = false});
}

MaterialPtr Livery::MakeMaterial() const { return std::make_shared<Material>(Material{.texture = Swatch()}); }
