/*
 * Builds the shared data behind sprites from finished pictures, textures, painting functions or
 * icon names. Which fields are set decides how a sprite is drawn: an icon has a glyph and no
 * texture, and `fixed` marks pictures that may go into the atlas. Sizes and borders are in units,
 * and pictures convert them to pixels by their own density.
 */
#include "platform/ui/sprite.h"

#include "platform/ui/typesetting/fonts.h"

namespace {

constexpr float PaintedPixelsPerUnit = 2;
constexpr float IconSize = 24;

// `area` is in pixels from the bottom left.
std::optional<Color> OneColorIn(const Bitmap& picture, Rect area) {
    const IVec2 low = glm::round(area.min);
    const IVec2 high = glm::round(area.max);
    // Borders that meet or cross leave no middle, and so no colour.
    if (low.x >= high.x || low.y >= high.y) return {};
    const int topRow = picture.Size().y - 1;
    // The picture's rows count from the top and the area's from the bottom, hence the flip.
    const Rgba8 first = picture.At(low.x, topRow - low.y);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Rgba8 pixel = picture.At(x, topRow - y);
            // Two fully transparent pixels count as equal whatever their colour, since neither
            // shows.
            if (pixel != first && pixel[3] + first[3] > 0) return {};
        }
    }
    return Color{first[0] / 255.f, first[1] / 255.f, first[2] / 255.f, first[3] / 255.f};
}

}  // namespace

Sprite::Sprite(Bitmap picture, Margins borders, float pixelsPerUnit) {
    const Vec2 size = Vec2(picture.Size()) / pixelsPerUnit;
    const Rect inner = borders.Inside({{}, size});
    // Must come before the picture is moved into the texture below. A picture 64 pixels wide at 2
    // a unit, with borders of 12, is tested from pixel 24 to 40.
    const auto middle = OneColorIn(picture, {inner.min * pixelsPerUnit, inner.max * pixelsPerUnit});
    data = std::make_shared<SpriteData>(SpriteData{.texture = std::make_shared<Texture>(std::move(picture)),
                                                   .size = size,
                                                   .borders = borders,
                                                   .fixed = true,
                                                   .middle = middle});
}

Sprite::Sprite(TexturePtr texture, Rect region) {
    // Without a texture the sprite stays empty.
    if (!texture) return;
    // A mirrored region has a negative size, but the sprite's own must be positive. It is read
    // before the texture is moved away. Half of a 256 pixel width gives 128 units.
    const Vec2 size = Vec2(texture->Size()) * glm::abs(region.Size());
    data = std::make_shared<SpriteData>(SpriteData{std::move(texture), region, size});
}

Sprite Sprite::Paint(Vec2 size, const std::function<void(Painter&)>& paint, Margins borders) {
    Painter painter(size, PaintedPixelsPerUnit);
    paint(painter);
    return Sprite(painter.Finish(), borders, PaintedPixelsPerUnit);
}

Sprite Sprite::PaintWhenShown(Vec2 size, std::function<void(Painter&)> paint) {
    // The function is kept and may run long after this call, so whatever it refers to must live as
    // long.
    const auto painted = [size, paint = std::move(paint)] {
        Painter painter(size, PaintedPixelsPerUnit);
        paint(painter);
        return painter.Finish();
    };
    // The pixel size is worked out without painting, so that layout can use the sprite at once.
    // The size in units is taken back from the whole pixels and may differ slightly from the one
    // asked for.
    const IVec2 pixels = Painter::PixelsFor(size, PaintedPixelsPerUnit);
    Sprite sprite;
    sprite.data =
        std::make_shared<SpriteData>(SpriteData{.texture = std::make_shared<Texture>(pixels, painted),
                                                .size = Vec2(pixels) / PaintedPixelsPerUnit,
                                                .fixed = true});
    return sprite;
}

Sprite Sprite::Icon(std::string_view name) {
    Sprite icon;
    // With no texture set, DrawSprite takes its glyph branch; the square size serves to fit the
    // icon's shape.
    icon.data = std::make_shared<SpriteData>(
        SpriteData{.size = Vec2(IconSize), .iconGlyph = Fonts::Get().IconGlyph(name)});
    return icon;
}
