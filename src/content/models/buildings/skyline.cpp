/*
 * Sculpts the distant buildings and trees from few, large shapes. `GlazedBlock` draws a square
 * block as ribbons of glass behind piers, and the stepped and sloped towers, the flats and the
 * mansion are built on it; the round tower makes its storeys from bands of a lathe instead.
 * `HeightOf` ties these blocks to their roofs, so a change to it moves both. `AddLid` closes flat
 * tops, and the functions in `models` pass their arguments to the matching sculptor through
 * `Built`.
 */
#include "content/models/buildings/skyline.h"

#include "content/models/buildings/fittings.h"

using namespace fittings;
using namespace palette;
using namespace facing;

namespace {

constexpr float SkyscraperWidth = 20;
constexpr float FlatsWidth = 18;
// Layers stand farther apart than on a building that is seen from the street.
constexpr float Layer = 2 * Proud;

// Sixteen storeys give 57.6 + .8 = 58.4 m; the lid is not counted.
float HeightOf(int storeys) { return storeys * FarStoreyHeight + .8f; }

// The higher the glass, the more sky it mirrors.
Color GlassAt(Color glass, int storey) { return Lerp(glass, Sky, storey / 26.f); }

void AddLid(ModelBuilder& m, float width, float height, Color deck) {
    // Reaches .4 past the walls on either side. The deck is a separate panel one `Layer` above it.
    m.Box({width + .8f, .7f, width + .8f}, White).Without(Down).On(0, height, 0);
    m.Panel(Vec2(width - 1), deck).Pitch(-90).At(0, height + .7f + Layer, 0);
}

void AddSteppedTower(ModelBuilder& m, const SkyscraperPlan& plan) {
    // The tiers add up to `plan.storeys`: 16 become 10, 4 and 2. The plan needs more than 6
    // storeys for the lowest tier to have any.
    const std::pair<float, int> tiers[] = {{SkyscraperWidth, plan.storeys - 6}, {15, 4}, {10, 2}};
    float height = 0;
    for (auto [width, storeys] : tiers) {
        // The height so far is turned back into storeys, so the glass of a higher tier starts
        // nearer to the sky: at 36.8 m it starts as on storey 10.
        m.Group(GlazedBlock, width, storeys, plan.walls, GlassAt(plan.glass, height / FarStoreyHeight))
            .At(0, height, 0);
        // Raised before the lid is added, so that the lid lies on the tier just built. The next
        // tier starts at the same height, with its foot inside the lid.
        height += HeightOf(storeys);
        AddLid(m, width, height, Steel);
    }
    m.Lathe({{4, 0}, {1.1f, 6}, {.5f, 8}, {.1f, 19}}, White, 4).Band(0, plan.glass).At(0, height, 0);
}

void AddSlopedTower(ModelBuilder& m, const SkyscraperPlan& plan) {
    constexpr float Rise = 11;
    const float height = HeightOf(plan.storeys);
    GlazedBlock(m, SkyscraperWidth, plan.storeys, plan.walls, plan.glass);
    AddLid(m, SkyscraperWidth, height, Steel);
    m.Wedge({SkyscraperWidth - 1, Rise, SkyscraperWidth - 1}, plan.walls)
        .Inlay({0, 1, .55f}, 1.5f, Lerp(plan.glass, Sky, .5f))
        .On(0, height + .7f, 0);
    // Stands near the high back edge, its foot a little below the slant so that no gap shows.
    m.Cone(.45f, 12, White, 3).On(6, height + Rise - 1, -8.5f);
}

void AddRoundTower(ModelBuilder& m, const SkyscraperPlan& plan) {
    constexpr float Radius = SkyscraperWidth / 2;
    Outline shaft{{Radius, 0}};
    for (int storey = 0; storey < plan.storeys; ++storey) {
        // Two points a storey after the first point: band 2 * storey is wall and the next one is
        // glass. On the ground storey the wall ends at 1.008 and the glass at 3.6. The loop that
        // colours the bands depends on this order.
        shaft.push_back({Radius, (storey + .28f) * FarStoreyHeight});
        shaft.push_back({Radius, (storey + 1) * FarStoreyHeight});
    }
    Shape& tower = m.Lathe(shaft, plan.walls).Open();
    for (int storey = 0; storey < plan.storeys; ++storey)
        tower.Band(2 * storey + 1, GlassAt(plan.glass, storey));
    // A side of this octagon is about 8.28 m long, so piers at -3.9, 0 and 3.9 mark its middle and
    // cover its corners.
    m.Panel({.5f, shaft.back().y}, plan.walls).On(0, 0, Radius + Layer).Row(3, {3.9f, 0, 0}).Around(8);
    const Outline cap{{Radius, 0}, {Radius + 1, 2}, {7.5f, 2}, {6.4f, 6}, {3.6f, 9}, {.6f, 10}, {0, 19}};
    // Bands 0 and 1 are the flared ledge and its top, and band 5 is the needle above the dome.
    m.Lathe(cap, plan.walls).Band(0, White).Band(1, White).Band(5, White).Open().At(0, shaft.back().y, 0);
}

void SculptSkyscraper(ModelBuilder& m, const SkyscraperPlan& plan) {
    m.ShadeBelow(20);
    if (plan.crown == Crown::Spire) AddSteppedTower(m, plan);
    if (plan.crown == Crown::Slope) AddSlopedTower(m, plan);
    if (plan.crown == Crown::Dome) AddRoundTower(m, plan);
}

void SculptFlats(ModelBuilder& m, int storeys, Color walls) {
    const float roof = HeightOf(storeys);
    m.ShadeBelow(6);
    GlazedBlock(m, FlatsWidth, storeys, walls, WindowGlass);
    AddLid(m, FlatsWidth, roof, Lerp(Steel, walls, .35f));
    // Both boxes start at `roof`, under the lid's top, so .7 of their height is hidden.
    m.Box({5, 3.2f, 4}, walls).Face(Up, White).Without(Down).On(-4, roof, 4);
    m.Box({3.6f, 1.9f, 2}, Silver).Without(Down).On(4, roof, -3.5f);
}

void SculptMansion(ModelBuilder& m, int storeys, Color walls, Color tiles) {
    const float eaves = HeightOf(storeys);
    m.ShadeBelow(6);
    GlazedBlock(m, FlatsWidth, storeys, walls, WindowGlass);
    // The eaves reach .7 past the walls. The last slice has no depth, so the roof ends in a ridge
    // 6 m long.
    m.Loft({{0, 19.4f, 19.4f}, {3.4f, 14, 14}, {5.2f, 6, 0}}, tiles).At(0, eaves, 0);
    // The foot is inside the roof, and the top is 6.4 above the eaves, 1.2 over the ridge.
    m.Box({1.4f, 3.4f, 2.2f}, Cream).Face(Up, Slate).Without(Down).On(4.5f, eaves + 3, 2);
}

void SculptCottage(ModelBuilder& m, Color walls, Color tiles) {
    m.Extrude(Symmetric({{0, 8}, {4, 5}, {4, 0}}), 12, walls).Without(Down).Without(Up);
    // The roof thins to an edge at the eaves, .7 outside the walls, and reaches .5 past either
    // gable.
    m.Extrude(Symmetric({{0, 8.5f}, {4.7f, 4.9f}, {0, 8}}), 13, tiles).Without(Down);
    m.Panel({1.6f, 1.8f}, WindowGlass).At(1.8f, 2.8f, 6 + Layer).Mirror().Around(2);
    m.Panel({1.6f, 1.8f}, WindowGlass).Yaw(90).At(4 + Layer, 2.8f, 0).Row(2, {0, 0, 5}).Mirror();
}

void SculptFarTree(ModelBuilder& m, Color leaves) {
    m.ShadeBelow(6);
    // The bare top of the trunk ends inside the leaves, which begin at 1.6.
    m.Cone(.35f, 5, Brown, 3).Open().On(0, 0, 0);
    m.Lathe({{0, 1.6f}, {2.5f, 3.1f}, {2, 5.7f}, {0, 7}}, leaves, 5);
}

}  // namespace

// One ribbon a storey, cut into windows by flat piers.
void fittings::GlazedBlock(ModelBuilder& m, float width, int storeys, Color walls, Color glass) {
    constexpr float LeastBay = 4.2f, Pier = 1.3f;
    const Vec3 size{width, HeightOf(storeys), width};
    // A 20 m wall has 4 bays. `width` must be at least `LeastBay`, or there would be no bays to
    // divide by.
    const int bays = static_cast<int>(width / LeastBay);
    const float glazed = width - 2 * Pier;
    m.Box(size, walls).Open().On(0, 0, 0);
    for (int storey = 0; storey < storeys; ++storey) {
        const float height = (storey + .6f) * FarStoreyHeight;
        m.Panel({glazed, 2.1f}, GlassAt(glass, storey)).At(0, height, width / 2 + Layer).Around(4);
    }
    // A bay is a window and a pier, but the last window needs no pier, hence the added `Pier`. At
    // 20 m: 18.7 / 4 = 4.675, with three piers between four windows of 3.375.
    const Vec3 bay{(glazed + Pier) / bays, 0, 0};
    m.Panel({Pier, size.y}, walls).On(0, 0, width / 2 + 2 * Layer).Row(bays - 1, bay).Around(4);
}

ModelData models::Skyscraper(const SkyscraperPlan& plan) { return Built<SculptSkyscraper>(plan); }
ModelData models::Flats(int storeys, Color walls) { return Built<SculptFlats>(storeys, walls); }
ModelData models::Mansion(int storeys, Color walls, Color tiles) {
    return Built<SculptMansion>(storeys, walls, tiles);
}
ModelData models::Cottage(Color walls, Color tiles) { return Built<SculptCottage>(walls, tiles); }
ModelData models::FarTree(Color leaves) { return Built<SculptFarTree>(leaves); }
