// What lines the pavements: a lamp every twenty metres, trees between them, and a bench and a hydrant on
// each block. The outer pavement along the sea wall has lamps only, so the view of the sea stays open. Lamps
// and trees can be knocked over, so each is an object of its own.
#include "content/city/city_parts.h"
#include "content/city/districts/frontage.h"
#include "content/city/loose_props.h"
#include "content/models/props/street_props.h"

namespace city {
namespace {

// From the kerb's edge to the foot of a lamp or a tree.
constexpr float Verge = .8f;
constexpr float LampSpacing = 20;
constexpr Vec3 LampSize{.3f, 5, .3f};
constexpr Vec3 TrunkSize{.5f, 3, .5f};
constexpr Vec3 BenchSize{1.9f, .95f, .6f};
constexpr Vec3 HydrantSize{.4f, .85f, .4f};

Placement Prop(const ModelData& model, Vec3 solid, Vec3 foot, float yaw) {
    return {.model = model, .foot = foot + Vec3(0, KerbHeight, 0), .yaw = yaw, .solid = solid};
}

Placement Loose(Template loose, Vec3 solid, Vec3 foot, float yaw) {
    return {.foot = foot + Vec3(0, KerbHeight, 0), .yaw = yaw, .solid = solid, .loose = std::move(loose)};
}

bool HasStreetTrees(District district) {
    return district != District::Harbour && district != District::Towers;
}

void LayPavement(Surveyor& surveyor, const BlockSpot& block, const Frontage& side, int index) {
    // The pavement's kerb lies this far out from the block's edge.
    const Vec3 kerb = side.middle - side.inwards * (PavementWidth - Verge);
    for (float offset = -LampSpacing; offset <= LampSpacing; offset += LampSpacing)
        surveyor.Add(Loose(LooseLamp(), LampSize, kerb + side.along * offset, side.yaw));
    if (HasStreetTrees(block.district)) {
        for (float offset : {-LampSpacing / 2, LampSpacing / 2})
            surveyor.Add(Loose(LooseTree(), TrunkSize, kerb + side.along * offset, offset * 37 + index * 90));
    }
    // Benches face the road from the back of the pavement, out of the way.
    if (block.district != District::Harbour && index % 2 == 0) {
        const Vec3 back = side.middle - side.inwards * (BenchSize.z / 2 + .3f);
        surveyor.Add(Prop(models::Bench(), BenchSize, back + side.along * 5.f, side.yaw));
    }
    if (index == 1) surveyor.Add(Prop(models::Hydrant(), HydrantSize, kerb + side.along * -26.f, side.yaw));
}

void LaySeaFront(Surveyor& surveyor) {
    const float kerb = RingEdge + Verge;
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Euler(0, 90.f * side, 0);
        for (float along = -HalfSize; along <= HalfSize; along += 2 * LampSpacing) {
            const Vec3 foot = turn * Vec3(along, 0, -kerb);
            surveyor.Add(Loose(LooseLamp(), LampSize, foot, 90.f * side));
        }
    }
}

}  // namespace

void LayStreetFurniture(Surveyor& surveyor) {
    for (const BlockSpot& block : AllBlocks()) {
        const auto sides = Frontages(block);
        for (int index = 0; index < 4; ++index) LayPavement(surveyor, block, sides[index], index);
    }
    LaySeaFront(surveyor);
}

}  // namespace city
