/*
 * Lays out what enemies near the hero need: a spawn centre, a capped spawner with its container,
 * and a hidden flying squad. `LayRoaming` makes the centre first, because the squad's spawn point
 * is a child of it and moves with it.
 */
#include "content/population/roaming.h"

#include "platform/scene/spawn.h"
#include "world/spawning/despawn_ai_if_out_of_range.h"
#include "world/spawning/enemies_spawn_script.h"
#include "world/spawning/flying_enemy_spawning.h"
#include "world/spawning/random_point_on_nav_mesh.h"

namespace population {
namespace {

// Where the squad comes up from: above and ahead of the flying form, on the spawn centre that rides it.
constexpr Vec3 SquadSpawnPoint{0, 15, 40};
// Sideways, one for each member.
constexpr int SquadSpacing = 8;

// Runs the enemy's own recipe first, then sets the despawn distance, so this value wins over one
// the recipe chose. `GetOrAdd` reuses a component that is already there instead of adding a
// second.
Template Roaming(const Template& enemy) {
    return Template(enemy.Name(), [enemy](Object& object) {
        enemy.ApplyTo(object);
        object.GetOrAdd<DespawnAIIfOutOfRange>().despawnDistance = DespawnDistance;
    });
}

Object& LaySpawnCentre(Object& root) {
    Object& centre = root.AddChild("SpawnCentre");
    auto& spawnCentre = centre.Add<RandomPointOnNavMesh>();
    spawnCentre.robotSpawningOffset = SpawnAhead;
    spawnCentre.carSpawningOffset = SpawnAhead;
    spawnCentre.range = SpawnRange;
    return centre;
}

void LayEnemies(Object& root, const RoamingCast& cast) {
    Object& holder = root.AddChild("RoamingEnemies");
    auto& spawner = holder.Add<EnemiesSpawnScript>();
    spawner.maximumAIToSpawn = cast.cap;
    spawner.Container = holder.AddChild("Enemies");
    for (const Template& enemy : cast.enemies) spawner.EnemiesPrefabs.push_back(Roaming(enemy));
}

void LaySquad(Object& root, Object& centre, const RoamingCast& cast) {
    Object& holder = root.AddChild("FlyingSquad");
    auto& squad = holder.Add<flyingEnmeySpawningsys>();
    squad.NumberOFFlyEnemyToSpawn = SquadSize;
    Object& spawnPoint = centre.AddChild("SquadSpawnPoint").SetLocalPosition(SquadSpawnPoint);
    squad.FlyingEagle_SpawnEnemy = spawnPoint;
    squad.FlyingDragon_SpawnEnemy = spawnPoint;
    // With no flyer in the cast the spawn points are still set, but both member lists stay empty.
    if (!cast.flyer) return;
    for (int i = 0; i < SquadSize; ++i) {
        Object& member = holder.AddHiddenChild("Flyer " + std::to_string(i), cast.flyer);
        squad.Flying_Enemies.push_back(member);
        // Pushed in step with `Flying_Enemies`, so one index serves both lists. Three members get
        // -8, 0 and 8, as 3 / 2 is 1 in whole numbers; an even size would lean to the negative
        // side.
        squad.offset.push_back((i - SquadSize / 2) * SquadSpacing);
    }
}

}  // namespace

void LayRoaming(Object& root, const RoamingCast& cast) {
    Object& centre = LaySpawnCentre(root);
    LayEnemies(root, cast);
    LaySquad(root, centre, cast);
}

}  // namespace population
