// The suburbs: detached houses behind front gardens, a tree by each, and a shared lawn behind them all.
#include "content/city/districts/frontage.h"
#include "content/city/districts/town.h"
#include "content/models/buildings/far_buildings.h"
#include "content/models/props/roof_props.h"
#include "content/models/props/street_props.h"

using namespace palette;

namespace city {
namespace {

constexpr float Garden = 4.5f;  // from the pavement to the front door
constexpr float LongRow[] = {-22, -7.5f, 7.5f, 22};
constexpr float ShortRow[] = {-8, 8};
constexpr Color HouseWalls[] = {
    Cream, White, Sand, Mint, Coral, Lerp(Sky, White, .5f), Lerp(Gold, White, .5f)};
constexpr Color Roofs[] = {Brick, Lerp(Brick, Orange, .4f), Lerp(Blue, Slate, .3f), Slate,
                           Brown, Lerp(Green, Slate, .4f)};

HousePlan AnyHouse(RandomSource& chance) {
    return {.width = chance.Range(7, 11) * 1.f,
            .depth = chance.Range(8, 11) * 1.f,
            .storeys = chance.Chance(.35f) ? 1 : 2,
            .walls = chance.Pick(HouseWalls),
            .roof = chance.Pick(Roofs)};
}

void LayHouse(std::vector<Placement>& things, const Frontage& side, float offset, RandomSource& chance) {
    const HousePlan plan = AnyHouse(chance);
    const Building house = models::House(plan);
    Placement placed = Facing(house, side, offset, Garden, models::FarHouse(plan));
    // Half way up the roof, so that one can stand on it without sinking in far or floating high.
    placed.solid.y += house.roofRise / 2;
    things.push_back(placed);
    const float treeSide = chance.Chance(.5f) ? -1.f : 1.f;
    const Vec3 tree = side.middle + side.along * (offset + treeSide * (house.size.x / 2 + 1.8f)) +
                      side.inwards * 2.f + Vec3(0, KerbHeight, 0);
    things.push_back(
        {.model = models::Tree(), .foot = tree, .yaw = chance.Range(0.f, 360.f), .solid = {.5f, 3, .5f}});
    if (chance.Chance(.5f)) {
        const Vec3 hedge = side.middle + side.along * (offset - treeSide * 2.5f) + side.inwards * .6f +
                           Vec3(0, KerbHeight, 0);
        things.push_back(
            {.model = models::Planter(), .foot = hedge, .yaw = side.yaw, .solid = {1.6f, .8f, .6f}});
    }
}

}  // namespace

std::vector<Placement> LayHouses(const BlockSpot& block) {
    RandomSource chance = BlockChance(block, 3);
    const auto sides = Frontages(block);
    std::vector<Placement> things;
    for (int side = 0; side < 4; ++side) {
        if (side % 2) {
            for (float offset : ShortRow) LayHouse(things, sides[side], offset, chance);
        } else {
            for (float offset : LongRow) LayHouse(things, sides[side], offset, chance);
        }
    }
    // The lawn in the middle, with a few big trees.
    for (int tree = 0; tree < 3; ++tree) {
        const Vec3 spot =
            block.Centre() + Euler(0, 120.f * tree + chance.Range(0.f, 60.f), 0) * Vec3(0, 0, 5);
        things.push_back({.model = models::Tree(),
                          .foot = spot + Vec3(0, KerbHeight, 0),
                          .yaw = 40.f * tree,
                          .solid = {.5f, 3, .5f}});
    }
    return things;
}

}  // namespace city
