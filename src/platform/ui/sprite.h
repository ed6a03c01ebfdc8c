// What an image shows: a picture, a region of a texture or an icon. It is a cheap handle; content makes each
// once and shares it. An empty one shows as a plain rectangle.
//
//     Sprite panel = Sprite::Paint({48, 48}, [](Painter& p) { p.Box(p.Area(), colors::White, 16); }, 16);
//
// `borders` slice it: the corners keep their size and the rest stretches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/painter.h"
#include "platform/render/texture.h"
#include "platform/ui/anchor.h"

struct SpriteData {
    TexturePtr texture;  // an icon has none
    Rect region{{0, 0}, {1, 1}};
    Vec2 size{1};  // in canvas units
    Margins borders;
    // The picture never changes, so it may be copied into the atlas.
    bool fixed = false;
    // The colour between the borders, when it is all one.
    std::optional<Color> middle;
    uint32_t iconGlyph = 0;
};

class Sprite {
public:
    Sprite() = default;
    // Small pictures share one texture when they are drawn, and so cost no draw call of their own.
    explicit Sprite(Bitmap picture, Margins borders = {}, float pixelsPerUnit = 1);
    // Follows the texture as it changes: a camera's target, say. `region` is in texture coordinates.
    Sprite(TexturePtr texture, Rect region = {{0, 0}, {1, 1}});

    // Painted in canvas units, finely enough for a large screen.
    static Sprite Paint(Vec2 size, const std::function<void(Painter&)>& paint, Margins borders = {});
    // The same, painted when it is first drawn, for a big picture that may never be: `paint` is kept till
    // then, so it must own what it captures.
    static Sprite PaintWhenShown(Vec2 size, std::function<void(Painter&)> paint);
    // One of the Material icons, such as "play_arrow": white, square and crisp at any size. An unknown name
    // is a logged error.
    static Sprite Icon(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;
    // In canvas units.
    Vec2 Size() const { return data ? data->size : Vec2(); }
    const SpriteData* Data() const { return data.get(); }

private:
    std::shared_ptr<const SpriteData> data;
};
