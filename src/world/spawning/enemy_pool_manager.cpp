/*
 * Fills the area once, at the start: each copy gets a random x and z within the box's world bounds
 * and a y of 0, whatever the height of the box.
 */
#include "world/spawning/enemy_pool_manager.h"

#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/spawn.h"

void EnemyPoolManager::OnStart() {
    Civilians = AddObject("NPC_Civilians");
    // An empty marker, and another inside the area, which nothing uses further.
    AddObject("CiviliansEmptyChild");
    spawnArea->AddChild("CiviliansEmptyChild").SetLocalPosition(Vec3(0)).SetLocalScale(Vec3(1));
    const Bounds area = spawnArea->Get<BoxCollider>()->WorldBounds();
    for (int i = 0; i < totalEnemiesToSpawn; ++i) {
        const Vec3 at{Random::Range(area.min.x, area.max.x), 0, Random::Range(area.min.z, area.max.z)};
        // `front()` needs at least one entry in `civilianPrefabs` as soon as `totalEnemiesToSpawn`
        // is above 0. The copies become children of the area, not of `Civilians`.
        Object& civilian = Spawn(civilianPrefabs.front(), *spawnArea);
        civilian.SetPosition(at).SetRotation(NoRotation);
    }
}
