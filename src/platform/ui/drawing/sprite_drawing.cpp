/*
 * Turns a sprite over a box into writer calls, choosing by what the sprite's data holds. Without
 * data it is a plain rectangle, without a texture an icon glyph, and otherwise a box sliced in
 * nine. Corners keep their proportions while edges and middle stretch. The same slicing runs
 * twice, on the box and on the texture region, so that the pieces match one to one.
 */
#include "platform/ui/drawing/sprite_drawing.h"

namespace {

// The edges of the three columns and the three rows of a sliced box.
using Slices = std::array<Vec2, 4>;

Slices SlicesOf(Rect box, const Margins& borders, Vec2 scale) {
    return {box.min, box.min + borders.low * scale, box.max - borders.high * scale, box.max};
}

Rect SliceAt(const Slices& edges, int column, int row) {
    return {{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
}

TexturePatch PatchOf(const SpriteData& sprite) {
    const IVec2 pixels = sprite.texture->Size();
    // Pictures that are fixed and small enough are drawn from the shared atlas; others keep their
    // own texture and region.
    const bool packable = sprite.fixed && std::max(pixels.x, pixels.y) <= Atlas::LargestPicture;
    return packable ? Atlas::Get().Picture(sprite.texture) : TexturePatch{sprite.texture, sprite.region};
}

void DrawSliced(OverlayWriter& writer, const SpriteData& sprite, Rect box, Color tint) {
    // In a box too small for them the borders shrink, both ways alike, so that round corners stay round.
    const Vec2 fit = box.Size() / glm::max(sprite.borders.Total(), 1e-3f);
    // With borders of 30 in all across a box 15 wide, everything shrinks by 0.5. The lower bound
    // on the divisor above covers a sprite without borders.
    const Slices places = SlicesOf(box, sprite.borders, Vec2(std::min({fit.x, fit.y, 1.f})));
    const TexturePatch patch = PatchOf(sprite);
    // Borders are in the sprite's units, so this scale turns them into texture coordinates: a
    // border of 10 on a sprite 50 wide takes a fifth of the region. A mirrored region gives a
    // negative scale, which still leads inwards.
    const Slices regions = SlicesOf(patch.region, sprite.borders, patch.region.Size() / sprite.size);

    // A middle of one colour needs no texture, so it goes out as a plain rectangle and the loop
    // leaves it out.
    if (sprite.middle) writer.AddPlain(SliceAt(places, 1, 1), *sprite.middle * tint);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (sprite.middle && row == 1 && column == 1) continue;
            writer.AddQuad(SliceAt(places, column, row), {patch.texture, SliceAt(regions, column, row)},
                           tint);
        }
    }
}

}  // namespace

void DrawSprite(OverlayWriter& writer, const Sprite& sprite, Rect box, Color tint) {
    const SpriteData* data = sprite.Data();
    if (!data) {
        writer.AddPlain(box, tint);
    } else if (data->texture) {
        DrawSliced(writer, *data, box, tint);
    } else {
        // The glyph's size comes from the box's height alone; its width plays no part.
        writer.AddGlyph(Typeface::Icons, data->iconGlyph, box.min, box.Size().y, tint);
    }
}
