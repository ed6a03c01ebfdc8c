/*
 * Seeds a block's chance and turns distances along its edges into world placements. A building is
 * stood on one of the four frontages first; its placement then carries the foot, yaw and height
 * from which roof pieces are set.
 */
#include "content/city/districts/frontage.h"

namespace city {

RandomSource BlockChance(const BlockSpot& block, uint64_t salt) {
    // Row and column give 0 to 63, less than the salt's step of 7919, so neighbouring salts never
    // share a seed.
    return RandomSource(CitySeed * 1000003 + salt * 7919 + block.row * Blocks + block.column);
}

std::array<Frontage, 4> Frontages(const BlockSpot& block) {
    const Vec3 middle = block.Centre();
    const Vec3 half = block.area.Size() / 2.f;
    return {{
        {middle - Vec3(0, 0, half.z), {1, 0, 0}, {0, 0, 1}, 180},
        {middle + Vec3(half.x, 0, 0), {0, 0, 1}, {-1, 0, 0}, 90},
        {middle + Vec3(0, 0, half.z), {-1, 0, 0}, {0, 0, -1}, 0},
        {middle - Vec3(half.x, 0, 0), {0, 0, -1}, {1, 0, 0}, -90},
    }};
}

Placement Facing(const Building& building, const Frontage& side, float offset, float setBack,
                 const ModelData& far) {
    // The foot is the building's middle, hence the half depth: set back 2 with a depth of 20, it
    // lies 12 m in.
    const Vec3 foot = side.middle + side.along * offset + side.inwards * (setBack + building.size.z / 2);
    return {
        .model = building.model,
        .far = far,
        .foot = foot + Vec3(0, KerbHeight, 0),
        .yaw = side.yaw,
        .solid = building.size,
        .layer = layers::Buildings,
        .climbable = true,
    };
}

Placement OnRoof(const Placement& building, const ModelData& model, Vec3 solid, Vec2 spot, float turn) {
    // The spot turns with the building, and the solid's height serves as the deck's.
    const Vec3 lift = Euler(0, building.yaw, 0) * Vec3(spot.x, building.solid.y, spot.y);
    return {.model = model, .foot = building.foot + lift, .yaw = building.yaw + turn, .solid = solid};
}

}  // namespace city
