#include "platform/ui/drawing/atlas.h"

#include <algorithm>
#include <utility>

#include "platform/base/per_run.h"

namespace {

// Only the rows of an addition are sent again; the whole page when it is new. The first page holds what the
// screens of play share; later ones, started by a screen that shows up now and then (a call, a shop), hold
// only that screen's leftovers, and a full-sized page for those would be mostly empty. Any picture fits on
// one.
constexpr int FirstPageSize = 1024;
constexpr int LaterPageSize = 512;
static_assert(LaterPageSize >= Atlas::LargestPicture + 2);
// Pixels on all pages at once.
constexpr int64_t MostPixels = 4 * FirstPageSize * FirstPageSize;
// In the top left corner of every page.
constexpr int WhiteSize = 4;

int PageSize(const Texture& page) { return page.Size().x; }

Vec2 Coordinates(IVec2 pixel, int pageSize) {
    return Vec2(pixel.x, pageSize - pixel.y) / static_cast<float>(pageSize);
}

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
    const Vec2 middle = Coordinates(IVec2(WhiteSize / 2), PageSize(*texture));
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
    const int pageSize = PageSize(*pages.back());
    return {
        pages.back(),
        {Coordinates(corner + IVec2(0, size.y), pageSize), Coordinates(corner + IVec2(size.x, 0), pageSize)}};
}

// Each addition goes where it ends highest up the page. Shelves of one height each would leave most of a page
// empty beside the few tall pictures of a screen, and soon need the next page.
IVec2 Atlas::FindRoom(IVec2 size) {
    std::optional<IVec2> corner = pages.empty() ? std::nullopt : LowestPlace(size);
    if (!corner) {
        StartPage();
        corner = LowestPlace(size);
    }
    Raise(*corner, size);
    return *corner;
}

std::optional<IVec2> Atlas::LowestPlace(IVec2 size) const {
    const int pageSize = PageSize(*pages.back());
    std::optional<IVec2> best;
    for (size_t first = 0; first < skyline.size() && skyline[first].left + size.x <= pageSize; ++first) {
        int top = 0;
        for (size_t run = first; run < skyline.size() && skyline[run].left < skyline[first].left + size.x;
             ++run)
            top = std::max(top, skyline[run].bottom);
        if (top + size.y > pageSize || (best && top >= best->y)) continue;
        best = IVec2(skyline[first].left, top);
    }
    return best;
}

void Atlas::Raise(IVec2 corner, IVec2 size) {
    const int right = corner.x + size.x;
    std::vector<Run> raised;
    for (const Run& run : skyline) {
        if (run.left + run.width <= corner.x || run.left >= right) {
            raised.push_back(run);
            continue;
        }
        if (run.left < corner.x) raised.push_back({run.left, corner.x - run.left, run.bottom});
        if (run.left <= corner.x) raised.push_back({corner.x, size.x, corner.y + size.y});
        if (run.left + run.width > right) raised.push_back({right, run.left + run.width - right, run.bottom});
    }
    skyline.clear();
    for (const Run& run : raised) {
        if (!skyline.empty() && skyline.back().bottom == run.bottom) {
            skyline.back().width += run.width;
        } else {
            skyline.push_back(run);
        }
    }
}

void Atlas::StartPage() {
    int64_t pixels = int64_t(LaterPageSize) * LaterPageSize;
    for (const TexturePtr& page : pages) pixels += int64_t(PageSize(*page)) * PageSize(*page);
    if (pixels > MostPixels) *this = {};
    const int size = pages.empty() ? FirstPageSize : LaterPageSize;
    pages.push_back(std::make_shared<Texture>(Bitmap(IVec2(size), colors::White)));
    skyline = {{0, WhiteSize, WhiteSize}, {WhiteSize, size - WhiteSize, 0}};
}
