#include "content/population/foes_placement.h"

#include <array>

#include "content/city/city_plan.h"
#include "content/city/districts/districts.h"
#include "content/city/districts/town.h"
#include "content/population/foes_creatures.h"
#include "content/population/foes_fighters.h"
#include "content/population/foes_foot.h"
#include "content/population/foes_machines.h"
#include "content/population/foes_police.h"
#include "content/population/roaming.h"
#include "platform/math/rotation.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/spawn.h"

namespace population {
namespace {

// The post takes the quay block next to the corner; the bots guard the yard of the corner block itself.
constexpr int PostColumn = 1, PostRow = 0;
constexpr int YardColumn = 0, YardRow = 1;
// The police station's block in the towers, whose south-west corner the cars are parked at.
constexpr int StationColumn = 3, StationRow = 3;
constexpr float HelicopterHeight = 25;
// How much room an enemy needs round its feet.
constexpr float Room = 2.5f;
constexpr float SearchStep = 2;
constexpr int SearchRings = 12;
// Droids keep to quest grounds: they hover through walls, so they do not roam.
constexpr uint32_t RoamingSoldierLook = 11;

struct Post {
    Vec2 at;
    float yaw;
};
// Round the post's middle, facing out.
constexpr std::array<Post, 2> Tanks{{{{-8, 0}, 180}, {{8, 0}, 180}}};
constexpr std::array<Post, 4> Soldiers{{{{-4, 4}, 180}, {{0, 5}, 180}, {{4, 4}, 180}, {{0, -5}, 0}}};
constexpr std::array<Post, 2> Dogs{{{{-3, -3}, 200}, {{3, -3}, 160}}};
constexpr std::array<Post, 3> Bots{{{{-6, 0}, 90}, {{0, 6}, 0}, {{6, 0}, -90}}};

bool Inside(const city::Placement& thing, Vec3 point, float room) {
    if (thing.solid.x <= 0 || thing.solid.z <= 0) return false;
    const Vec3 local = Inverse(Euler(0, thing.yaw, 0)) * (point - thing.foot);
    return std::abs(local.x) < thing.solid.x / 2 + room && std::abs(local.z) < thing.solid.z / 2 + room;
}

// The nearest point to `wish` on the block's ground that no solid thing of the block stands on.
Vec3 Clear(const std::vector<city::Placement>& things, const city::BlockSpot& block, Vec3 wish) {
    for (int ring = 0; ring <= SearchRings; ++ring) {
        for (int step = 0; step < std::max(1, ring * 8); ++step) {
            const float angle = Radians(360.f * float(step) / float(std::max(1, ring * 8)));
            const Vec3 point = wish + Vec3(std::sin(angle), 0, std::cos(angle)) * (float(ring) * SearchStep);
            if (!block.area.Contains({point.x, block.area.min.y, point.z})) continue;
            bool free = true;
            for (const city::Placement& thing : things) free = free && !Inside(thing, point, Room);
            if (free) return {point.x, block.area.min.y, point.z};
        }
    }
    return wish;
}

// A guard keeps its post, its agent off, until the hero comes into its range; from then on it gives chase.
Object& Guard(Object& enemy) {
    if (const Ref<NavAgent> agent = enemy.Get<NavAgent>()) agent->Disable();
    return enemy;
}

void Put(Object& parent, const Template& enemy, const std::vector<city::Placement>& things,
         const city::BlockSpot& block, Vec3 middle, Post post) {
    const Vec3 at = Clear(things, block, middle + Vec3(post.at.x, 0, post.at.y));
    Guard(Spawn(enemy, parent)).SetPosition(at).SetRotation(Euler(0, post.yaw, 0));
}

void LayArmyPost(Object& root) {
    Object& post = root.AddChild("ArmyPost");
    const city::BlockSpot block = city::Block(PostColumn, PostRow);
    const std::vector<city::Placement> things = LayHarbour(block);
    const Vec3 middle = ArmyPost();
    for (const Post& tank : Tanks) Put(post, foes::Tank(), things, block, middle, tank);
    uint32_t look = 0;
    for (const Post& soldier : Soldiers) Put(post, foes::Soldier(++look), things, block, middle, soldier);
    for (const Post& dog : Dogs) Put(post, foes::AttackDog(), things, block, middle, dog);
    Spawn(foes::Helicopter(), post).SetPosition(middle + Vec3(0, HelicopterHeight, 0));
}

void LayContainerYard(Object& root) {
    Object& yard = root.AddChild("ContainerYard");
    const city::BlockSpot block = city::Block(YardColumn, YardRow);
    const std::vector<city::Placement> things = LayHarbour(block);
    for (const Post& bot : Bots) Put(yard, foes::GunBot(), things, block, block.Centre(), bot);
}

// On the pavement at the station block's corner, kerbside, nose to tail.
void LayPoliceStation(Object& root) {
    Object& station = root.AddChild("PoliceStation");
    const city::BlockSpot block = city::Block(StationColumn, StationRow);
    const float kerb = -city::PavementWidth / 2;
    const Vec3 corner{block.area.min.x + kerb, city::KerbHeight, block.area.min.z};
    const std::array<Template, 3> cars{foes::PoliceCar(), foes::PoliceCar(), foes::TransformingPoliceCar()};
    constexpr float Spacing = 7;
    for (size_t i = 0; i < cars.size(); ++i) {
        Guard(Spawn(cars[i], station))
            .SetPosition(corner + Vec3(0, 0, Spacing * float(i + 1)))
            .SetRotation(Euler(0, 0, 0));
    }
}

}  // namespace

Vec3 ArmyPost() {
    const city::BlockSpot block = city::Block(PostColumn, PostRow);
    return Clear(LayHarbour(block), block, block.Centre());
}

Vec3 DragonNest() {
    Vec3 nest{0};
    for (const city::BlockSpot& block : city::AllBlocks()) {
        if (block.district != city::District::Towers) continue;
        for (const city::Placement& thing : city::LayTowers(block)) {
            if (thing.climbable && thing.foot.y + thing.solid.y > nest.y)
                nest = thing.foot + Vec3(0, thing.solid.y, 0);
        }
    }
    return nest;
}

void PlaceFoes(Object& cityRoot) {
    Object& holder = cityRoot.AddChild("Foes");
    LayArmyPost(holder);
    LayContainerYard(holder);
    LayPoliceStation(holder);
    Spawn(foes::Dragon(), holder).SetPosition(DragonNest());
    LayRoaming(
        holder.AddChild("Roaming"),
        {.enemies = {foes::RoamingRobot(), foes::Soldier(RoamingSoldierLook)}, .flyer = foes::Gunship()});
}

}  // namespace population
