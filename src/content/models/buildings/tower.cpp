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
    return {plan.width, LobbyHeight + (plan.storeys - 1) * StoreyHeight + 1, plan.depth};
}

// One ribbon a storey, cut into windows by piers: far fewer triangles than a panel for each.
void AddOffices(ModelBuilder& m, const TowerPlan& plan, float length) {
    const int bays = std::max(static_cast<int>(length / BayWidth), 2);
    const float glazed = length - 2, bay = glazed / bays;
    RandomSource random(plan.storeys + bays);
    for (int storey = 1; storey < plan.storeys; ++storey) {
        const float height = LobbyHeight + (storey - .45f) * StoreyHeight;
        const Color glass = Lerp(plan.glass, Sky, .7f * storey / plan.storeys);
        m.Panel({glazed, 2.3f}, glass).At(0, height, Proud);
        const float glintX = (random.Range(0, bays) + .5f) * bay - glazed / 2;
        m.Panel({bay, 2.3f}, Lerp(glass, White, .4f)).At(glintX, height, 2 * Proud);
    }
    const Vec3 pier{.5f, SizeOf(plan).y - LobbyHeight, .3f};
    m.Box(pier, plan.walls).Without(Back).Open().On(0, LobbyHeight, .15f).Row(bays - 1, {bay, 0, 0});
}

void AddLobby(ModelBuilder& m, const TowerPlan& plan, Wall wall, float length) {
    const Vec2 pane{length / 3 - 1.2f, 3};
    AddPane(m, pane, plan.glass)
        .At(0, 2.2f, 0)
        .Row(wall == Wall::Front ? 2 : 3, {length / (wall == Wall::Front ? 1.55f : 3.1f), 0, 0});
    if (wall != Wall::Front) return;
    m.Panel({3.6f, 3.1f}, White).On(0, 0, Proud);
    AddPane(m, {1.5f, 2.8f}, Ink).At(0, 1.45f, 0).Row(2, {1.65f, 0, 0});
    m.Box({5, .35f, 2.2f}, White).Face(Front, plan.glass).Without(Back).At(0, 3.4f, 1.1f);
}

void AddRoofTop(ModelBuilder& m, const TowerPlan& plan) {
    const Vec3 size = SizeOf(plan);
    const Vec3 corner{size.x / 2 - 3.5f, size.y, size.z / 2 - 3.5f};
    AddFlatRoof(m, size, White);
    m.Group([&] {
         m.Box({4, 3, 4}, plan.walls).Inlay(Up, .4f, Steel).Without(Down).On(0, 0, 0);
         m.Panel({1.2f, 2.2f}, Slate).On(0, 0, 2 + Proud);
         m.Lathe({{.25f, 3}, {.18f, 6}, {.12f, 8}, {.05f, 10}}, White, 3).Band(1, Red);
     }).At(corner * Vec3(-1, 1, -1));
    AddWaterTank(m).At(corner * Vec3(1, 1, -1));
    AddAirConditioner(m).At(corner);
}

void SculptTower(ModelBuilder& m, const TowerPlan& plan) {
    const Vec3 size = SizeOf(plan);
    const auto ring = [&](float height, float overhang) {
        return ModelBuilder::Slice{height, size.x + 2 * overhang, size.z + 2 * overhang};
    };
    m.ShadeBelow(LobbyHeight);
    m.Loft({ring(0, 0), ring(LobbyHeight - .6f, 0), ring(LobbyHeight - .4f, .4f), ring(LobbyHeight, .4f),
            ring(LobbyHeight, 0), ring(size.y, 0)},
           White)
        .Band(0, Lerp(plan.walls, Slate, .45f))
        .Band(4, plan.walls)
        .Open();
    OnEachWall(m, size, [&](Wall wall, float length) {
        AddLobby(m, plan, wall, length);
        AddOffices(m, plan, length);
    });
    AddRoofTop(m, plan);
}

}  // namespace

Building models::Tower(const TowerPlan& plan) { return {Built<SculptTower>(plan), SizeOf(plan)}; }
