/*
 * Builds each distant building as a plain box with a few panels or a simple roof. Every sculptor
 * first builds the near model from the same plan and takes its measurements, so a change of size
 * there carries over here. That costs a full near model for each far one sculpted. Towers and
 * shops share the banded block, while a house gets bare walls and a gable.
 */
#include "content/models/buildings/far_buildings.h"

#include "content/models/buildings/fittings.h"

namespace {

using namespace fittings;
using namespace palette;
using namespace facing;

// Enough to stay inside the near model's walls, too little to show a gap.
constexpr float Inset = .12f;

// A box of walls with one band of glass round it for each storey, and a flat top.
void AddBandedBlock(ModelBuilder& m, Vec3 size, float base, float storey, Color walls, Color glass) {
    // The sides lose the inset twice but the height only once, since the foot stays on the ground.
    const Vec3 shell = size - Vec3(2 * Inset, Inset, 2 * Inset);
    m.Box(shell, walls).Without(Down).On(0, 0, 0);
    // The cast drops a part storey: a tower 42 m high has a shell of 41.88, and (41.88 - 5) / 3.5
    // = 10.5 gives 10 bands.
    const int storeys = static_cast<int>((shell.y - base) / storey);
    for (int floor = 0; floor < storeys; ++floor) {
        const float height = base + (floor + .5f) * storey;
        // The glass pales towards the sky with height: of ten bands the lowest is pure `glass` and
        // the top one .36 of the way to Sky.
        const Color pane = Lerp(glass, Sky, .4f * floor / std::max(storeys, 1));
        m.Panel({shell.x - 1.5f, storey * .55f}, pane).At(0, height, shell.z / 2 + Proud);
        // Yaw comes after At, so it swings the placed pane round the building's axis to the back.
        m.Panel({shell.x - 1.5f, storey * .55f}, pane).At(0, height, shell.z / 2 + Proud).Yaw(180);
        m.Panel({shell.z - 1.5f, storey * .55f}, pane).At(0, height, shell.x / 2 + Proud).Yaw(90).Around(2);
    }
    m.Panel({shell.x - 1, shell.z - 1}, Deck).Pitch(-90).At(0, shell.y + Proud, 0);
}

void SculptFarTower(ModelBuilder& m, const TowerPlan& plan) {
    const Building near = models::Tower(plan);
    AddBandedBlock(m, near.size, 5, 3.5f, plan.walls, plan.glass);
}

void SculptFarShop(ModelBuilder& m, const ShopPlan& plan) {
    const Building near = models::Shop(plan);
    AddBandedBlock(m, near.size, 0, near.size.y / plan.storeys, plan.walls, WindowGlass);
    // The awning reaches .2 m behind the near wall's face, more than the inset, so it still meets
    // the smaller shell.
    m.Box({plan.width - 1, .3f, 1.4f}, plan.awning).At(0, 3.2f, near.size.z / 2 + .5f);
}

void SculptFarHouse(ModelBuilder& m, const HousePlan& plan) {
    const Building near = models::House(plan);
    const Vec3 shell = near.size - Vec3(2 * Inset, 0, 2 * Inset);
    m.Box(shell, plan.walls).Without(Down).On(0, 0, 0);
    // Tapering to nothing across x and not at all along z turns the box into a gable with its
    // ridge along z.
    m.Box({shell.x, near.roofRise, shell.z}, plan.roof).Taper(0, 1).Without(Down).On(0, shell.y, 0);
}

}  // namespace

ModelData models::FarTower(const TowerPlan& plan) { return BuiltForScene<SculptFarTower>(plan); }
ModelData models::FarShop(const ShopPlan& plan) { return BuiltForScene<SculptFarShop>(plan); }
ModelData models::FarHouse(const HousePlan& plan) { return BuiltForScene<SculptFarHouse>(plan); }
