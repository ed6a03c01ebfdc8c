// The streets: each block draws its own square of pavement and yard, half the road round it, and the
// markings of the roads on its west and south (and on its east and north at the ring).
#include "content/city/city_parts.h"
#include "content/models/kit/model_builder.h"
#include "content/palette.h"

using namespace palette;

namespace city {
namespace {

// Paint lies this far over the road: enough not to flicker from the rooftops.
constexpr float Paintwork = .03f;
// The block with its pavements, from kerb to kerb.
constexpr float Kerbed = BlockPitch - RoadWidth;
constexpr float BlockWidth = Kerbed - 2 * PavementWidth;
// The middle of a crossing, from the middle of its road's stretch: across the corner of the pavement.
constexpr float CrossingAt = Kerbed / 2 - PavementWidth / 2;
constexpr float DashStep = 6;

constexpr Color Tarmac = Slate;
constexpr Color Paving = Lerp(Silver, Cream, .35f);
constexpr Color KerbStone = White;
constexpr Color Line = Lerp(Cream, Gold, .3f);

Color YardOf(District district) {
    switch (district) {
        case District::Towers: return Lerp(Cream, Silver, .5f);
        case District::Shops: return Lerp(Silver, Steel, .35f);
        case District::Houses: return Lime;
        case District::Park: return Lerp(Lime, Green, .3f);
        case District::Harbour: return Lerp(Steel, Silver, .5f);
    }
    return Silver;
}

Slice Square(float height, float width) { return {height, width, width}; }

// One stretch of road between two junctions, along z and centred on the origin.
void AddRoadMarkings(ModelBuilder& m) {
    const int dashes = static_cast<int>((2 * CrossingAt - 8) / DashStep);
    m.Panel({.25f, 3}, Line).Pitch(-90).At(-.2f, Paintwork, 0).Row(dashes, {0, 0, DashStep}).Mirror();
    m.Panel({.18f, 2}, White).Pitch(-90).At(LaneWidth, Paintwork, 0).Row(dashes, {0, 0, DashStep}).Mirror();
    m.Panel({.6f, 3}, White)
        .Pitch(-90)
        .At(0, Paintwork, 0)
        .Row(9, {1.15f, 0, 0})
        .Row(2, {0, 0, 2 * CrossingAt});
    // Where cars stop before each crossing.
    m.Panel({RoadWidth / 2 - .4f, .4f}, White).Pitch(-90).At(RoadWidth / 4, Paintwork, CrossingAt - 2.2f);
    m.Panel({RoadWidth / 2 - .4f, .4f}, White).Pitch(-90).At(-RoadWidth / 4, Paintwork, -CrossingAt + 2.2f);
}

// The park and the harbour bring their own ground, at road level, which this only underlies.
bool IsSunken(District district) { return district == District::Park || district == District::Harbour; }

void SculptBlockGround(ModelBuilder& m, District district, bool east, bool north) {
    Slices ground{Square(0, BlockPitch), Square(0, Kerbed), Square(KerbHeight, Kerbed),
                  Square(KerbHeight, BlockWidth)};
    if (IsSunken(district)) ground.push_back(Square(-Paintwork, BlockWidth));
    ground.push_back(Square(ground.back().at, 0));
    Shape& loft = m.Loft(ground, Tarmac).Band(1, KerbStone).Band(2, Paving).Band(3, YardOf(district)).Open();
    if (IsSunken(district)) loft.Band(3, KerbStone).Band(4, YardOf(district));
    // A line of darker flags along the kerb.
    constexpr float Trim = Kerbed - .9f;
    m.Loft({Square(KerbHeight + Paintwork, Kerbed - .3f), Square(KerbHeight + Paintwork, Trim)},
           Lerp(Paving, Steel, .3f))
        .Open();
    constexpr float Half = BlockPitch / 2;
    m.Group(AddRoadMarkings).At(-Half, 0, 0);
    m.Group(AddRoadMarkings).Yaw(90).At(0, 0, -Half);
    if (east) m.Group(AddRoadMarkings).At(Half, 0, 0);
    if (north) m.Group(AddRoadMarkings).Yaw(90).At(0, 0, Half);
}

}  // namespace

void LayStreets(Surveyor& surveyor) {
    constexpr float Outer = HalfSize + RoadWidth / 2 + PavementWidth;
    surveyor.AddGround({{-Outer, -2, -Outer}, {Outer, 0, Outer}});
    for (const BlockSpot& block : AllBlocks()) {
        const bool east = block.column == Blocks - 1, north = block.row == Blocks - 1;
        surveyor.AddScenery(Built<SculptBlockGround>(block.district, east, north), block.Centre());
        const Vec3 reach{Kerbed / 2, 0, Kerbed / 2}, lift{0, KerbHeight, 0};
        const Vec3 min = block.Centre() - reach, max = block.Centre() + reach + lift;
        if (!IsSunken(block.district)) {
            surveyor.AddGround({min, max});
            continue;
        }
        // Only the pavement round it.
        surveyor.AddGround({min, {max.x, max.y, block.area.min.z}});
        surveyor.AddGround({{min.x, min.y, block.area.max.z}, max});
        surveyor.AddGround({{min.x, min.y, block.area.min.z}, {block.area.min.x, max.y, block.area.max.z}});
        surveyor.AddGround({{block.area.max.x, min.y, block.area.min.z}, {max.x, max.y, block.area.max.z}});
    }
}

}  // namespace city
