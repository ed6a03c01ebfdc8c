// The map: the plan painted from above, north up, like a toy city in the late-afternoon sun. The sea with its
// shallows and foam, the roads with their lanes and crossings, and every building's footprint from the same
// layouts that raise them, roofed in its own colour and casting a shadow to the south-east.
#include <algorithm>

#include "content/city/city.h"
#include "content/city/city_parts.h"
#include "content/city/map_roofs.h"
#include "content/models/park/park_props.h"
#include "content/palette.h"
#include "platform/render/painter.h"

using namespace palette;

namespace city {
namespace {

// A little sea round the island, so that its edge reads as a shore.
constexpr float Margin = 40;
constexpr float Side = 2 * (ShoreLine + Margin);
constexpr int Pixels = 1024;

constexpr Color DeepSea = Lerp(Blue, Ink, .15f);
constexpr Color Sea = Lerp(Blue, Teal, .25f);
constexpr Color Shallows = Lerp(Sea, Sky, .45f);
constexpr Color Foam = White.WithAlpha(.75f);
constexpr Color SeaWall = Lerp(Sand, Silver, .4f);
constexpr Color Road = Lerp(Slate, Steel, .2f);
constexpr Color Paving = Lerp(Silver, White, .45f);
constexpr Color Kerb = White;
constexpr Color Marking = Lerp(Cream, Gold, .45f);
constexpr Color RoadPaint = White.WithAlpha(.85f);
constexpr Color Lawn = Lerp(Lime, Green, .4f);
constexpr Color Path = Lerp(Cream, Sand, .35f);
constexpr Color Water = Lerp(Sky, Blue, .35f);
constexpr Color QuayEdge = Gold;

// Kerb to kerb, and the yard inside the pavements.
constexpr float Kerbed = BlockPitch - RoadWidth;
// Along a stretch of road from its middle to the middle of a crossing, as the streets paint them.
constexpr float CrossingAt = Kerbed / 2 - PavementWidth / 2;
constexpr float DashStep = 6;
// Above this, a building reads as a tower.
constexpr float TowerHeight = 30;

Color YardOf(District district) {
    switch (district) {
        case District::Towers: return Lerp(Cream, Silver, .45f);
        case District::Shops: return Lerp(Silver, Cream, .4f);
        case District::Houses: return Lerp(Lime, Cream, .35f);
        case District::Park: return Lawn;
        case District::Harbour: return Lerp(Steel, Silver, .55f);
    }
    return Silver;
}

class MapPainter {
public:
    MapPainter() : painter({Side, Side}, Pixels / Side) {}

    Bitmap Paint() {
        PaintSea();
        Square({}, 2 * ShoreLine, Paving);
        Square({}, 2 * RingEdge, Road);
        for (const BlockSpot& block : AllBlocks()) PaintYard(block);
        PaintMarkings();
        // Every shadow before any roof, so that a tower's falls on the street and not over its neighbours.
        std::vector<Roof> roofs;
        for (const BlockSpot& block : AllBlocks()) {
            for (Roof& roof : RoofsOf(block)) roofs.push_back(std::move(roof));
        }
        for (const Roof& roof : roofs) PaintShadow(roof);
        for (const Roof& roof : roofs) PaintRoof(roof);
        return painter.Finish();
    }

private:
    static Vec2 ToMap(Vec2 plan) { return plan + Side / 2; }

    void Square(Vec2 middle, float side, const Brush& brush, float corner = 0) {
        painter.Box(Rect::Around(ToMap(middle), Vec2(side)), brush, corner);
    }
    void Rim(Vec2 middle, float side, float width, const Brush& brush) {
        painter.Frame(Rect::Around(ToMap(middle), Vec2(side)), width, brush);
    }

    // Deep water far out, shallows along the wall, and a line of foam where the waves meet it.
    void PaintSea() {
        const Vec2 middle = ToMap({});
        painter.Box(painter.Area(), Brush::Radial(middle, Side * .72f, Sea, DeepSea));
        Rim({}, 2 * ShoreLine + 22, 20, Brush::Radial(middle, Side * .5f, Shallows.WithAlpha(.1f), Shallows));
        Rim({}, 2 * ShoreLine + 9, 2, Foam.WithAlpha(.35f));
        Rim({}, 2 * ShoreLine + 4, 2, Foam);
        Square({}, 2 * ShoreLine + 1.5f, SeaWall);
    }

    void PaintYard(const BlockSpot& block) {
        const Vec2 middle{block.Centre().x, block.Centre().z};
        Square(middle, Kerbed, Kerb, 1.5f);
        Square(middle, Kerbed - .6f, Paving, 1.2f);
        const Rect yard{ToMap({block.area.min.x, block.area.min.z}),
                        ToMap({block.area.max.x, block.area.max.z})};
        painter.Box(yard, YardOf(block.district), 1.5f);
        if (block.district == District::Park) PaintPark(block, yard);
        if (block.district == District::Harbour) PaintQuay(block, yard);
    }

    // Mown stripes, two paths that cross at a round plaza, and the ponds.
    void PaintPark(const BlockSpot& block, Rect yard) {
        const Vec2 middle = yard.Center();
        const Vec2 size = yard.Size();
        for (float x = yard.min.x; x < yard.max.x; x += 8) {
            painter.Box({{x, yard.min.y}, {std::min(x + 4, yard.max.x), yard.max.y}}, Lime.WithAlpha(.12f));
        }
        constexpr float PathWidth = models::ParkPathWidth;
        painter.Box(Rect::Around(middle, {PathWidth, size.y}), Path);
        painter.Box(Rect::Around(middle, {size.x, PathWidth}), Path);
        painter.Circle(middle, models::PlazaRadius, Path);
        painter.Ring(middle, models::PlazaRadius, .8f, Lerp(Path, Brown, .2f));
        const MeshPtr pond = models::Pond().mesh;
        for (const Placement& thing : LayBlock(block)) {
            if (thing.model.mesh != pond) continue;
            const Vec2 at = ToMap({thing.foot.x, thing.foot.z});
            painter.Circle(at, models::PondRadius + .8f, Lerp(Sand, Cream, .4f));
            painter.Circle(at, models::PondRadius, Brush::Radial(at, models::PondRadius, Water, Sea));
        }
    }

    // A yellow line along the quay's edge, where the harbour meets the sea.
    void PaintQuay(const BlockSpot& block, Rect yard) {
        constexpr float Line = 1;
        if (block.row == 0) painter.Box({yard.min, {yard.max.x, yard.min.y + Line}}, QuayEdge);
        if (block.column == 0) painter.Box({yard.min, {yard.min.x + Line, yard.max.y}}, QuayEdge);
    }

    // Between every two junctions: the centre line, the lanes' dashes, and a zebra crossing at both ends.
    void PaintMarkings() {
        for (int line = 0; line <= Blocks; ++line) {
            for (int stretch = 0; stretch < Blocks; ++stretch) {
                const float across = RoadLine(line);
                const float along = (RoadLine(stretch) + RoadLine(stretch + 1)) / 2;
                PaintStretch({across, along}, {0, 1});
                PaintStretch({along, across}, {1, 0});
            }
        }
    }

    void PaintStretch(Vec2 middle, Vec2 along) {
        const Vec2 side{along.y, along.x};
        const float reach = CrossingAt - 4;
        for (float at = -reach + DashStep / 2; at < reach; at += DashStep) {
            const Vec2 dash = ToMap(middle + along * at);
            painter.Line({dash - along * 1.5f, dash + along * 1.5f}, .5f, Marking);
            for (float lane : {-LaneWidth, LaneWidth}) {
                painter.Line({dash + side * lane - along, dash + side * lane + along}, .3f, RoadPaint);
            }
        }
        for (float end : {-CrossingAt, CrossingAt}) {
            for (float stripe = -RoadWidth / 2 + 1.2f; stripe < RoadWidth / 2 - .6f; stripe += 2) {
                const Vec2 at = ToMap(middle + along * end + side * stripe);
                painter.Line({at - along * 1.5f, at + along * 1.5f}, 1, RoadPaint);
            }
        }
    }

    // Longer the taller, soft at its far end.
    void PaintShadow(const Roof& roof) {
        const Vec2 cast = ShadowOf(roof);
        painter.Polygon(Mapped(Swept(roof.corners, cast)), Ink.WithAlpha(.12f));
        painter.Polygon(Mapped(Swept(roof.corners, cast * .6f)), Ink.WithAlpha(.12f));
    }

    void PaintRoof(const Roof& roof) {
        if (roof.round) {
            const Vec2 at = ToMap(roof.middle);
            const float radius = roof.size.x / 2;
            painter.Circle(at, radius, roof.colour.Shaded(.75f));
            painter.Circle(at - Vec2(.3f, -.3f) * radius * .25f, radius * .8f,
                           Brush::Radial(at + Vec2(-.4f, .4f) * radius, radius * 1.2f,
                                         Lerp(roof.colour, White, .25f), roof.colour));
            return;
        }
        if (roof.boom) return PaintCrane(roof);
        const bool tower = roof.height > TowerHeight;
        const Color top = tower ? Lerp(roof.colour, Slate, .25f) : roof.colour;
        painter.Polygon(Mapped(roof.corners), top.Shaded(tower ? .6f : .72f));
        const float inset = std::min(.9f, std::min(roof.size.x, roof.size.y) * .15f);
        painter.Polygon(Mapped(Inset(roof, inset)), top);
        // Towers step back near the top, and the step catches the sun.
        if (tower) {
            painter.Polygon(Mapped(Inset(roof, std::min(roof.size.x, roof.size.y) * .22f)),
                            Lerp(top, White, .15f));
        }
    }

    // From above, a crane is its frame on the rails and the boom out over the water.
    void PaintCrane(const Roof& roof) {
        std::vector<Vec2> frame = Mapped(roof.corners);
        frame.push_back(frame.front());
        painter.Line(frame, 1.2f, roof.colour.Shaded(.7f));
        const Vec2 from = ToMap(roof.middle + roof.front * 8.f), to = ToMap(roof.middle - roof.front * 24.f);
        painter.Line({from, to}, 2.4f, roof.colour.Shaded(.7f));
        painter.Line({from, to}, 1.4f, roof.colour);
        painter.Box(Rect::Around(ToMap(roof.middle + roof.front * 2.f), Vec2(4.5f)), roof.colour, .8f);
    }

    static Vec2 ShadowOf(const Roof& roof) {
        constexpr Vec2 SouthEast{.7071f, -.7071f};
        constexpr float PerMetre = .32f, Longest = 30;
        return SouthEast * std::min(roof.height * PerMetre, Longest);
    }

    static std::vector<Vec2> Mapped(std::vector<Vec2> points) {
        for (Vec2& point : points) point = ToMap(point);
        return points;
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
