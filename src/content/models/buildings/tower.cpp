/*
 * Sculpts an office tower with a glazed lobby, ribbons of windows and three fittings on its roof.
 * `SizeOf` is the common measure for the walls, the piers, the roof and the returned `Building`.
 * `SculptTower` builds the shell in two lofts and uses `OnEachWall` to add lobby and offices to
 * the faces. `TowerRoofFittings` decides where the roof pieces go, and `AddRoofTop` draws them
 * there, so the published boxes and the drawn shapes share their positions.
 */
#include "content/models/buildings/buildings.h"
#include "content/models/buildings/fittings.h"
#include "platform/math/random.h"

namespace {

using namespace fittings;
using namespace palette;
using namespace facing;

constexpr float LobbyHeight = 5;
constexpr float StoreyHeight = 3.5f;
constexpr float BayWidth = 4;

Vec3 SizeOf(const TowerPlan& plan) {
    // Ten storeys give 5 + 9 * 3.5 + 1 = 37.5 m, the lobby being the first of them.
    return {plan.width, LobbyHeight + (plan.storeys - 1) * StoreyHeight + 1, plan.depth};
}

// One ribbon a storey, cut into windows by piers: far fewer triangles than a panel for each.
void AddOffices(ModelBuilder& m, const TowerPlan& plan, float length) {
    // An 18 m wall has 4 bays, each 16 / 4 = 4 m. At least two bays keep a pier on a narrow wall.
    const int bays = std::max(static_cast<int>(length / BayWidth), 2);
    const float glazed = length - 2, bay = glazed / bays;
    // Seeded from the plan and the bay count, so the same plan repeats its glints, and walls with
    // equal bays show the same pattern.
    RandomSource random(plan.storeys + bays);
    for (int storey = 1; storey < plan.storeys; ++storey) {
        const float height = LobbyHeight + (storey - .45f) * StoreyHeight;
        // The product starts with a float, so the division keeps its fraction.
        const Color glass = Lerp(plan.glass, Sky, .55f * storey / plan.storeys);
        m.Panel({glazed, 2.3f}, glass).At(0, height, Proud);
        // The middle of the chosen bay, counted from the ribbon's edge: with 4 bays of 4 m, bay 1
        // gives 1.5 * 4 - 8 = -2.
        const float glintX = (random.Range(0, bays) + .5f) * bay - glazed / 2;
        m.Panel({bay, 2.3f}, Lerp(glass, Sky, .7f)).At(glintX, height, 2 * Proud);
    }
    const Vec3 pier{.5f, SizeOf(plan).y - LobbyHeight, .3f};
    // One pier on each inner boundary between bays. They stand out .3, well in front of the
    // glints, and so divide the ribbon into windows.
    m.Box(pier, White).Without(Back).Open().On(0, LobbyHeight, .15f).Row(bays - 1, {bay, 0, 0});
}

void AddLobby(ModelBuilder& m, const TowerPlan& plan, Wall wall, float length) {
    // Three panes with 1 m between them: a 19 m wall has panes 5 m wide at -6, 0 and 6. The front
    // leaves out the middle one for the entrance.
    const float bay = (length - 1) / 3;
    const Vec2 pane{bay - 1, 3};
    m.Group(Pane, pane, plan.glass).At(bay, 2.2f, 0).Mirror();
    if (wall != Wall::Front) {
        m.Group(Pane, pane, plan.glass).At(0, 2.2f, 0);
        return;
    }
    m.Panel({3.6f, 3.1f}, White).On(0, 0, Proud);
    m.Group(Pane, Vec2(1.5f, 2.8f), plan.glass.Shaded(.6f)).At(0, 1.45f, 0).Row(2, {1.65f, 0, 0});
    m.Box({4.4f, .35f, 2.2f}, White).Face(Front, plan.glass).Without(Back).At(0, 3.4f, 1.1f);
}

void AddStairHead(ModelBuilder& m, Color walls) {
    m.Box({4, 3, 4}, walls).Inlay(Up, .4f, Deck).Without(Down).On(0, 0, 0);
    m.Panel({1.2f, 2.2f}, Slate).On(0, 0, 2 + Proud);
    // A three-sided mast from the hut's top at 3 up to 10, red between 6 and 8.
    m.Lathe({{.25f, 3}, {.18f, 6}, {.12f, 8}, {.05f, 10}}, White, 3).Band(1, Red);
}

// Each fitting's middle stands this far in from two sides of the roof.
constexpr float FittingInset = 3.5f;
// These values index the array from `TowerRoofFittings`, so both must keep the same order.
enum Fitting { StairHead, Tank, Cooler };

void AddRoofTop(ModelBuilder& m, const TowerPlan& plan) {
    const Vec3 size = SizeOf(plan);
    const auto fittings = models::TowerRoofFittings(size);
    const auto on = [&](Fitting fitting) {
        const Vec2 spot = fittings[fitting].spot;
        // A spot lies in plan, so its y becomes z.
        return Vec3(spot.x, size.y, spot.y);
    };
    AddFlatRoof(m, size);
    m.Group(AddStairHead, plan.walls).At(on(StairHead));
    m.Group(WaterTank).At(on(Tank));
    m.Group(AirConditioner).At(on(Cooler));
}

void SculptTower(ModelBuilder& m, const TowerPlan& plan) {
    const Vec3 size = SizeOf(plan);
    m.ShadeBelow(LobbyHeight);
    m.Loft({Girth(size, 0), Girth(size, LobbyHeight)}, Lerp(plan.walls, Slate, .3f)).Open();
    // Covers the seam between the two lofts: it runs from 4.55 to 5.05, and they meet at 5.
    m.Box({size.x + .8f, .5f, size.z + .8f}, White).At(0, LobbyHeight - .2f, 0);
    m.Loft({Girth(size, LobbyHeight), Girth(size, size.y)}, plan.walls).Open();
    OnEachWall(m, size, [&](ModelBuilder& m, Wall wall, float length) {
        AddLobby(m, plan, wall, length);
        AddOffices(m, plan, length);
    });
    AddRoofTop(m, plan);
}

}  // namespace

// The boxes round what `AddStairHead`, `WaterTank` and `AirConditioner` draw; the hut's thin mast is left
// open.
std::array<RoofFitting, 3> models::TowerRoofFittings(Vec3 size) {
    // For a 20 by 16 m tower this is (6.5, 4.5). The hut and the tank take the back corners and
    // the cooler a front one; a side under 7 m would turn the sign and swap their places.
    const Vec2 corner{size.x / 2 - FittingInset, size.z / 2 - FittingInset};
    return {{
        {corner * Vec2(-1, -1), {4, 3, 4}},
        {corner * Vec2(1, -1), {2.9f, 4.2f, 2.9f}},
        {corner, {2, 1.1f, 1.4f}},
    }};
}

Building models::Tower(const TowerPlan& plan) { return {BuiltForScene<SculptTower>(plan), SizeOf(plan)}; }
