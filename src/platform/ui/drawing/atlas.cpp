#include "platform/ui/drawing/atlas.h"

#include <utility>

#include "platform/base/per_run.h"

namespace {

// Only the rows of an addition are sent again; the whole page when it is new.
constexpr int PageSize = 1024;
constexpr size_t MostPages = 4;
// Shelves come in these steps of height, so that similar things share one.
constexpr int ShelfStep = 8;
// In the top left corner of every page.
constexpr int WhiteSize = 4;

Vec2 Coordinates(IVec2 pixel) { return Vec2(pixel.x, PageSize - pixel.y) / static_cast<float>(PageSize); }

}  // namespace

Atlas& Atlas::Get() { return PerRun<Atlas>(); }

GlyphPatch Atlas::Glyph(const GlyphRequest& request) {
    if (const auto found = glyphs.find(request); found != glyphs.end()) return found->second;
    const GlyphPicture glyph = Fonts::Get().Render(request);
    const Rect box{glyph.corner, glyph.corner + glyph.picture.Size()};
    const GlyphPatch packed{box.IsEmpty() ? TexturePatch() : Pack(glyph.picture), box};
    return glyphs[request] = packed;
}

TexturePatch Atlas::Picture(const TexturePtr& picture) {
    if (const auto found = pictures.find(picture); found != pictures.end()) return found->second;
    const TexturePatch packed = Pack(picture->Picture());
    return pictures[picture] = packed;
}

std::optional<TexturePatch> Atlas::WhiteOn(const TexturePtr& texture) const {
    if (std::ranges::find(pages, texture) == pages.end()) return {};
    const Vec2 middle = Coordinates(IVec2(WhiteSize / 2));
    return TexturePatch{texture, {middle, middle}};
}

// The rim is doubled, so that smooth sampling never reaches a neighbour.
TexturePatch Atlas::Pack(const Bitmap& picture) {
    const IVec2 size = picture.Size();
    const IVec2 corner = FindRoom(size + 2) + 1;
    Bitmap& page = pages.back()->EditRows(corner.y - 1, corner.y + size.y + 1);
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            const IVec2 source = glm::clamp(IVec2(x, y), IVec2(0), size - 1);
            page.At(corner.x + x, corner.y + y) = picture.At(source.x, source.y);
        }
    }
    return {pages.back(), {Coordinates(corner + IVec2(0, size.y)), Coordinates(corner + IVec2(size.x, 0))}};
}

IVec2 Atlas::FindRoom(IVec2 size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height != height || shelf.used + size.x > PageSize) continue;
        return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
    }
    const auto nextTop = [&] { return shelves.back().top + shelves.back().height; };
    if (pages.empty() || nextTop() + height > PageSize) StartPage();
    shelves.push_back({nextTop(), height, size.x});
    return {0, shelves.back().top};
}

void Atlas::StartPage() {
    if (pages.size() == MostPages) *this = {};
    pages.push_back(std::make_shared<Texture>(Bitmap(IVec2(PageSize), colors::White)));
    shelves = {{0, ShelfStep, WhiteSize}};
}
