// Packs glyphs and small sprites into shared textures as they are first drawn, so that a screen is a handful
// of draw calls. It cannot overflow: when its pages are full it forgets them and starts again, and whatever
// is already being drawn keeps the old ones alive.
#pragma once

#include <map>
#include <optional>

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
    // A run of columns of the last page, and the first free row under what is packed in them (rows count
    // from the top). Left to right, the runs cover the page's width: its skyline.
    struct Run {
        int left = 0;
        int width = 0;
        int bottom = 0;
    };

    TexturePatch Pack(const Bitmap& picture);
    IVec2 FindRoom(IVec2 size);
    // The lowest place on the skyline for `size`, leftmost first; none when the page is full.
    std::optional<IVec2> LowestPlace(IVec2 size) const;
    void Raise(IVec2 corner, IVec2 size);
    void StartPage();

    std::vector<TexturePtr> pages;
    std::vector<Run> skyline;
    std::map<GlyphRequest, GlyphPatch> glyphs;
    std::map<TexturePtr, TexturePatch> pictures;
};
