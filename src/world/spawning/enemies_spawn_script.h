// Keeps up to `maximumAIToSpawn` roaming enemies alive around the player: it creates them at random walkable
// points near the spawn centre (`RandomPointOnNavMesh`), and once the cap has been reached brings back the
// ones that were killed or left behind. Nothing happens on phones with little memory.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"

class EnemiesSpawnScript : public Component {
public:
    // Set when the component starts.
    static inline Ref<EnemiesSpawnScript> Instance;

    // A spawn pass ends at once while this is set.
    bool stopSpawning = false;
    std::vector<Template> EnemiesPrefabs;
    int maximumAIToSpawn = 0;
    // The parent of every roaming enemy, and of the droids that a quest shows.
    Ref<Object> Container;
    float aiSpawningRepeatRate = 3;
    int currentSpawnedAICount = 0;
    Ref<Object> playerTransform;
    bool allEnemiesSpawned = false;

    void GetPlayer();
    // An enemy has gone: count it out, and a pass 5 s from now brings one back.
    void ReduceSpawnAICount();
    // What an enemy's health calls as it puts a dead enemy away. Only the spawner's own are counted out:
    // a quest's or a gang's enemy is not in its count.
    static void Retired(Object& enemy);
    void EnableDisableDroid(bool enable);

private:
    void OnEnable() override;
    void OnStart() override;

    // Acts `wait` seconds from now.
    Routine SpawnPass(float wait);
    Routine Reduction();
    // Creates copies up to the cap within the frame; it ends at the first point that cannot be found.
    void Fill();
    // Brings inactive enemies back at fresh points.
    void Reuse();
    void StartPass(float wait);

    RoutineId pass{};
    RoutineId reduction{};
};
