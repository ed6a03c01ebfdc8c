// The map: the plan painted from above, north up, in the colours that the city is built in, with every
// building's footprint from the same layouts that raise them.
#include "content/city/city.h"
#include "content/city/city_parts.h"
#include "content/palette.h"
#include "platform/render/painter.h"

using namespace palette;

namespace city {
namespace {

// A little sea round the island, so that its edge reads as a shore.
constexpr float Margin = 40;
constexpr float Side = 2 * (ShoreLine + Margin);
constexpr int Pixels = 1024;

constexpr Color Sea = Lerp(Blue, Teal, .25f);
constexpr Color Road = Lerp(Slate, Steel, .3f);
constexpr Color Paving = Lerp(Silver, White, .4f);
constexpr Color Marking = Lerp(Cream, Gold, .3f);

Color GroundOf(District district) {
    switch (district) {
        case District::Towers: return Lerp(Cream, Sand, .5f);
        case District::Shops: return Lerp(Coral, Cream, .55f);
        case District::Houses: return Lerp(Lime, Cream, .55f);
        case District::Park: return Lerp(Lime, Green, .45f);
        case District::Harbour: return Lerp(Steel, Sky, .3f);
    }
    return Silver;
}

Color RoofOf(District district) {
    switch (district) {
        case District::Towers: return Lerp(Violet, Slate, .45f);
        case District::Shops: return Brick;
        case District::Houses: return Lerp(Brick, Orange, .3f);
        case District::Park: return Green.Shaded(.7f);
        case District::Harbour: return Gold;
    }
    return Steel;
}

class MapPainter {
public:
    MapPainter() : painter({Side, Side}, Pixels / Side) {}

    Bitmap Paint() {
        painter.Box(painter.Area(), Sea);
        Square({}, 2 * ShoreLine + 2, Lerp(Sand, Silver, .4f));
        Square({}, 2 * ShoreLine - 2, Paving);
        Square({}, 2 * RingEdge, Road);
        for (const BlockSpot& block : AllBlocks()) PaintBlock(block);
        PaintMarkings();
        return painter.Finish();
    }

private:
    Vec2 ToMap(Vec3 world) const { return Vec2(world.x, world.z) + Side / 2; }

    void Square(Vec2 middle, float side, Color color) {
        painter.Box(Rect::Around(middle + Side / 2, Vec2(side)), color);
    }

    void PaintBlock(const BlockSpot& block) {
        const Vec2 middle{block.Centre().x, block.Centre().z};
        Square(middle, BlockPitch - RoadWidth, Paving);
        painter.Box({ToMap(block.area.min), ToMap(block.area.max)}, GroundOf(block.district), 2);
        for (const Placement& thing : LayBlock(block)) {
            if (thing.solid.x * thing.solid.z < 4 || thing.foot.y > 2) continue;
            PaintFootprint(thing, RoofOf(block.district));
        }
    }

    void PaintFootprint(const Placement& thing, Color color) {
        const Quat turn = Euler(0, thing.yaw, 0);
        const Vec3 half = thing.solid / 2.f;
        std::vector<Vec2> corners;
        for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            corners.push_back(ToMap(thing.foot + turn * Vec3(corner.x * half.x, 0, corner.y * half.z)));
        const Color shade = thing.climbable ? color : Lerp(color, White, .3f);
        painter.Polygon(corners, shade);
    }

    // A thin line down the middle of every road.
    void PaintMarkings() {
        for (int line = 0; line <= Blocks; ++line) {
            const float at = RoadLine(line) + Side / 2;
            const float from = RoadLine(0) + Side / 2, to = RoadLine(Blocks) + Side / 2;
            painter.Line({{at, from}, {at, to}}, .8f, Marking);
            painter.Line({{from, at}, {to, at}}, .8f, Marking);
        }
    }

    Painter painter;
};

}  // namespace

TexturePtr MapPicture() {
    static const TexturePtr picture =
        std::make_shared<Texture>(MapPainter().Paint(), Sampling{.smooth = true, .mipmaps = true});
    return picture;
}

Rect MapArea() { return Rect::Around({0, 0}, Vec2(Side)); }

}  // namespace city
