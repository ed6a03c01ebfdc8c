// Packs glyphs and small sprites into shared textures as they are first drawn, so that a screen is a handful
// of draw calls. It cannot overflow: when its pages are full it forgets them and starts again, and whatever
// is already being drawn keeps the old ones alive.
#pragma once

#include <map>

#include "platform/math/geometry.h"
#include "platform/render/texture.h"
#include "platform/ui/typesetting/fonts.h"

struct TexturePatch {
    TexturePtr texture;  // plain colour when empty
    Rect region;         // in texture coordinates
};

struct GlyphPatch {
    TexturePatch patch;
    Rect box;  // in pixels from the pen
};

class Atlas {
public:
    // Of a picture's longer side, in pixels.
    static constexpr int LargestPicture = 400;

    static Atlas& Get();

    GlyphPatch Glyph(const GlyphRequest& request);
    TexturePatch Picture(const TexturePtr& picture);
    // Solid white on that page; nothing if `texture` is not one.
    std::optional<TexturePatch> WhiteOn(const TexturePtr& texture) const;

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    TexturePatch Pack(const Bitmap& picture);
    IVec2 FindRoom(IVec2 size);
    void StartPage();

    std::vector<TexturePtr> pages;
    std::vector<Shelf> shelves;  // of the last page
    std::map<GlyphRequest, GlyphPatch> glyphs;
    std::map<TexturePtr, TexturePatch> pictures;
};
