// The high streets: an unbroken row of shop fronts on every side of the block, flats above them, and the
// machinery of the shops on their roofs. The yard in the middle is for deliveries. A market stall stands out
// on the pavement of two sides, where two shops meet, so that it is in front of no door.
#include <cmath>

#include "content/city/districts/frontage.h"
#include "content/city/districts/town.h"
#include "content/city/loose_props.h"
#include "content/models/buildings/far_buildings.h"
#include "content/models/props/roof_props.h"

using namespace palette;

namespace city {
namespace {

constexpr float ShopDepth = 12;
constexpr float Widths[] = {10, 12, 12, 14, 16};
constexpr Color ShopWalls[] = {
    Coral, Cream, Mint, Sand, Brick, Lerp(Violet, White, .3f), White, Lerp(Sky, White, .3f)};
constexpr Color Awnings[] = {Green, Red, Blue, Gold, Teal, Brick, Violet};
// Along the row from its middle, where the stall would best meet two shops: clear of the bench and the
// station on the other half of the pavement.
constexpr float StallSpot = -9;
// From the shop fronts to the stall's back.
constexpr float StallGap = .3f;
constexpr Color Canopies[] = {Red, Green, Blue, Orange};

ShopPlan AnyShop(RandomSource& chance, float width) {
    const int storeys = chance.Chance(.2f) ? 1 : chance.Range(2, 5);
    return {.width = width,
            .depth = ShopDepth,
            .storeys = storeys,
            .walls = chance.Pick(ShopWalls),
            .awning = chance.Pick(Awnings)};
}

void LayRoof(std::vector<Placement>& things, const Placement& shop, RandomSource& chance) {
    const float back = -shop.solid.z / 2 + 2;
    if (chance.Chance(.6f)) {
        things.push_back(OnRoof(shop, models::Cooler(), {1.6f, 1.1f, 1.2f}, {chance.Range(-2.f, 2.f), back}));
    } else {
        things.push_back(OnRoof(shop, models::VentPipe(), {.5f, 1.3f, .5f}, {2.5f, 1}));
    }
    if (chance.Chance(.3f)) {
        things.push_back(OnRoof(shop, models::WaterTower(), {2.6f, 5, 2.6f}, {-shop.solid.x / 2 + 2, 1}));
    } else if (chance.Chance(.4f)) {
        things.push_back(OnRoof(shop, models::StairHut(chance.Pick(ShopWalls)), {2.6f, 2.8f, 2.6f},
                                {-shop.solid.x / 2 + 1.6f, 0}));
    } else if (chance.Chance(.5f)) {
        things.push_back(OnRoof(shop, models::SatelliteDish(), {1.2f, 1.7f, 1.2f}, {-1.5f, 1}));
    }
}

// Shops along one side, from `from` to `to` along it, in widths that fill it exactly. Gives where each meets
// the next.
std::vector<float> LayRow(std::vector<Placement>& things, const Frontage& side, float from, float to,
                          RandomSource& chance) {
    std::vector<float> joins;
    float at = from;
    while (to - at > 0.5f) {
        if (at > from) joins.push_back(at);
        float width = chance.Pick(Widths);
        if (to - at - width < Widths[0]) width = to - at;
        const ShopPlan plan = AnyShop(chance, width);
        // A copy: the roof's things are added to the same list, which may move the shop.
        const Placement shop = Facing(models::Shop(plan), side, at + width / 2, 0, models::FarShop(plan));
        things.push_back(shop);
        LayRoof(things, shop, chance);
        at += width;
    }
    return joins;
}

// On the pavement, its back to the shops, facing the road.
Placement Stall(const Frontage& side, const std::vector<float>& joins, Color canopy) {
    float along = joins.front();
    for (float join : joins) {
        if (std::abs(join - StallSpot) < std::abs(along - StallSpot)) along = join;
    }
    const Vec3 back = side.middle - side.inwards * (StallSize.z / 2 + StallGap) + side.along * along;
    return {.foot = back + Vec3(0, KerbHeight, 0),
            .yaw = side.yaw,
            .solid = StallSize,
            .loose = LooseStall(canopy)};
}

}  // namespace

std::vector<Placement> LayShops(const BlockSpot& block) {
    RandomSource chance = BlockChance(block, 2);
    const auto sides = Frontages(block);
    const float half = block.area.Size().x / 2;
    std::vector<Placement> things;
    // The north and south rows run the whole length and turn the corners; the others fit between them.
    for (int side = 0; side < 4; ++side) {
        const float inset = side % 2 ? ShopDepth : 0;
        const std::vector<float> joins = LayRow(things, sides[side], -half + inset, half - inset, chance);
        if (side % 2 == 0 && !joins.empty()) {
            const Color canopy = Canopies[(block.column + block.row + side / 2) % std::size(Canopies)];
            things.push_back(Stall(sides[side], joins, canopy));
        }
    }
    return things;
}

}  // namespace city
