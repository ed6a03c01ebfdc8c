/*
 * Divides the city into square zones and fills each with way-point loops, cars, passers-by and, in
 * the listed zones, a gang. A zone's loops come first, because its members are placed on their
 * points. The members go under a hidden child held by the zone's spawner, which also counts them.
 */
#include "content/population/life_zones.h"

#include <cmath>
#include <string>

#include "content/city/lanes.h"
#include "platform/scene/spawn.h"
#include "world/spawning/life_spawner.h"
#include "world/waypoints/way_point.h"
#include "world/waypoints/way_point_navigator.h"

namespace population {
namespace {

// The division drops any remainder, so `ZoneBlocks` must divide the city's blocks evenly or the
// last ones get no zone.
constexpr int Zones = city::Blocks / ZoneBlocks;

struct Loops {
    std::vector<Ref<WayPoint>> lanes;
    std::vector<Ref<WayPoint>> walkways;
};

// The zone's children are its way-points, then the root of its members last.
Loops LayZoneLoops(Object& zone, int zoneColumn, int zoneRow) {
    Loops loops;
    for (int row = 0; row < ZoneBlocks; ++row) {
        for (int column = 0; column < ZoneBlocks; ++column) {
            // With two blocks to a zone, zone column 3 would cover block columns 6 and 7.
            const city::BlockSpot block =
                city::Block(zoneColumn * ZoneBlocks + column, zoneRow * ZoneBlocks + row);
            const std::string name = std::to_string(block.column) + "," + std::to_string(block.row);
            for (const Ref<WayPoint>& point : city::LayLoop(zone, city::CarLoop(block), "Lane " + name))
                loops.lanes.push_back(point);
            for (const Ref<WayPoint>& point :
                 city::LayLoop(zone, city::PavementLoop(block), "Walkway " + name))
                loops.walkways.push_back(point);
        }
    }
    return loops;
}

// Rounds to the nearest whole: 6 at a density of .25 is 1.5, which gives 2. A negative density
// gives none.
int Scaled(int count, float density) { return std::max(0, static_cast<int>(std::lround(count * density))); }

// `count` members spread evenly along the way-points, each on its own.
void Place(LifeSpawner& zone, const std::vector<Template>& cast, const std::vector<Ref<WayPoint>>& along,
           int count, bool eitherWay) {
    // Also keeps the remainder below from dividing by an empty cast.
    if (cast.empty() || along.empty()) return;
    // No more members than points, so that no two start on the same one.
    count = std::min(count, static_cast<int>(along.size()));
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing spreads the remainder: 4 members on 10 points take 0, 2, 5
        // and 7.
        WayPoint& spot = *along[along.size() * i / count];
        Object& member = Spawn(cast[i % cast.size()], *zone.SpawnerObject);
        member.SetPosition(spot.Position()).SetRotation(spot.Self().Rotation());
        if (Ref<WayPointNavigator> navigator = member.Get<WayPointNavigator>()) {
            navigator->CurrentWayPoint = spot;
            // Passers-by alternate between 0 and 1; cars all keep 0.
            navigator->Direction = eitherWay ? i % 2 : 0;
        }
        // A passer-by's template may already have added this part, so it is reused if present.
        member.GetOrAdd<LifeParent>().MyParent = zone.Self();
        ++zone.NumberToSpawn;
    }
}

// On a match `gang` is the index in `GangZones`; otherwise it is left at 4, so test the result
// before using it.
bool IsGangZone(int column, int row, int& gang) {
    for (gang = 0; gang < 4; ++gang) {
        if (GangZones[gang][0] == column && GangZones[gang][1] == row) return true;
    }
    return false;
}

void LayZone(Object& root, const ZoneCast& cast, int column, int row) {
    Object& zone = root.AddChild("LifeZone " + std::to_string(column) + "," + std::to_string(row));
    const Loops loops = LayZoneLoops(zone, column, row);
    auto& spawner = zone.Add<LifeSpawner>();
    spawner.SpawnerDistance = ZoneDistance;
    spawner.Traffic = cast.cars;
    spawner.Traffic.insert(spawner.Traffic.end(), cast.people.begin(), cast.people.end());
    // The zone is measured from the middle of its blocks.
    const Vec3 middle = (city::Block(column * ZoneBlocks, row * ZoneBlocks).Centre() +
                         city::Block((column + 1) * ZoneBlocks - 1, (row + 1) * ZoneBlocks - 1).Centre()) /
                        2.f;
    Object& members = zone.AddHiddenChild("Members");
    members.SetPosition(middle);
    // Must be set before `Place`, which spawns the members under it.
    spawner.SpawnerObject = members;
    Place(spawner, cast.cars, loops.lanes, Scaled(CarsPerZone, cast.density), false);
    Place(spawner, cast.people, loops.walkways, Scaled(PeoplePerZone, cast.density), true);
    int gang = 0;
    if (IsGangZone(column, row, gang) && !cast.gangs.empty()) {
        // On the walkway's north-east corner of the zone's first block, where the gang's trigger catches
        // passers-by.
        const Vec3 corner = city::Block(column * ZoneBlocks, row * ZoneBlocks).Centre() +
                            Vec3(city::PavementLine, city::KerbHeight, city::PavementLine);
        // The gang hangs from the root, not from the zone, so hiding the members does not hide it.
        // With two templates, gangs 0 and 2 share the first.
        spawner.GangMobObject = Spawn(cast.gangs[gang % cast.gangs.size()], root).SetPosition(corner);
    }
}

}  // namespace

void LayLifeZones(Object& root, const ZoneCast& cast) {
    for (int row = 0; row < Zones; ++row) {
        for (int column = 0; column < Zones; ++column) LayZone(root, cast, column, row);
    }
}

}  // namespace population
