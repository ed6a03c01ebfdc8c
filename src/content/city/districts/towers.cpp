// Downtown: a tower on each corner of the block, some corners left to a plaza of trees and benches.
#include "content/city/districts/frontage.h"
#include "content/city/districts/town.h"
#include "content/models/buildings/far_buildings.h"
#include "content/models/props/roof_props.h"
#include "content/models/props/street_props.h"

using namespace palette;

namespace city {
namespace {

constexpr float Quarter = 15;  // from the middle of the block to that of a corner plot
// From 41 m to 90 m, with the lobby and the parapet.
constexpr int FewestStoreys = 11;
constexpr int MostStoreys = 26;
// A block of towers keeps at least this many corners built on.
constexpr int FewestTowers = 2;

constexpr Color TowerWalls[] = {Cream, White, Mint, Sand, Lerp(Coral, White, .4f), Lerp(Violet, White, .55f),
                                Silver};
constexpr Color TowerGlass[] = {Blue, Lerp(Blue, Teal, .5f), Lerp(Blue, Violet, .3f), Lerp(Sky, Blue, .5f)};

TowerPlan AnyTower(RandomSource& chance) {
    return {
        .width = chance.Range(16, 23) * 1.f,
        .depth = chance.Range(16, 23) * 1.f,
        .storeys = chance.Range(FewestStoreys, MostStoreys),
        .walls = chance.Pick(TowerWalls),
        .glass = chance.Pick(TowerGlass),
    };
}

void LayPlaza(std::vector<Placement>& things, Vec3 middle, RandomSource& chance) {
    for (float x : {-7.f, 7.f}) {
        for (float z : {-7.f, 7.f}) {
            things.push_back({.model = models::Tree(),
                              .foot = middle + Vec3(x, 0, z),
                              .yaw = chance.Range(0.f, 360.f),
                              .solid = {.5f, 3, .5f}});
        }
    }
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const Vec3 seat = Euler(0, yaw, 0) * Vec3(0, 0, 3.5f);
        things.push_back(
            {.model = models::Bench(), .foot = middle + seat, .yaw = yaw, .solid = {1.9f, .95f, .6f}});
    }
    things.push_back({.model = models::Planter(), .foot = middle, .solid = {1.6f, .8f, .6f}});
}

void LayRoof(std::vector<Placement>& things, const Placement& tower, RandomSource& chance) {
    const Vec2 corner = Vec2(tower.solid.x, tower.solid.z) / 2.f - 3.f;
    things.push_back(OnRoof(tower, models::RadioMast(), {.8f, 7, .8f}, corner * Vec2(-1, 1)));
    if (chance.Chance(.5f))
        things.push_back(OnRoof(tower, models::SatelliteDish(), {1.2f, 1.7f, 1.2f}, {0, -1}));
    things.push_back(OnRoof(tower, models::Cooler(), {1.6f, 1.1f, 1.2f}, corner * Vec2(-.2f, .1f), 90));
    // The tower's own model draws its stair head, tank and air conditioner: these are only their solids, on
    // the buildings' layer so that the camera keeps out of them too.
    for (const RoofFitting& fitting : models::TowerRoofFittings(tower.solid)) {
        Placement solid = OnRoof(tower, {}, fitting.solid, fitting.spot);
        solid.layer = layers::Buildings;
        things.push_back(solid);
    }
}

}  // namespace

std::vector<Placement> LayTowers(const BlockSpot& block) {
    RandomSource chance = BlockChance(block, 1);
    const auto sides = Frontages(block);
    std::vector<Placement> things;
    int built = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 toCorner{corner % 2 ? Quarter : -Quarter, 0, corner / 2 ? Quarter : -Quarter};
        const bool mustBuild = 4 - corner <= FewestTowers - built;
        if (!mustBuild && chance.Chance(.3f)) {
            LayPlaza(things, block.Centre() + toCorner + Vec3(0, KerbHeight, 0), chance);
            continue;
        }
        // The door opens on the street to the north or the south, whichever is nearer.
        const Frontage& side = sides[corner / 2 ? 2 : 0];
        const TowerPlan plan = AnyTower(chance);
        const Building tower = models::Tower(plan);
        const float offset = Dot(toCorner, side.along);
        // A copy: the roof's things are added to the same list, which may move the tower.
        const Placement placed =
            Facing(tower, side, offset, Quarter - tower.size.z / 2, models::FarTower(plan));
        things.push_back(placed);
        LayRoof(things, placed, chance);
        ++built;
    }
    return things;
}

}  // namespace city
