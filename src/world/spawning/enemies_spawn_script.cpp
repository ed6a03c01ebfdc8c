#include "world/spawning/enemies_spawn_script.h"

#include "character/forms/transformation_animation_manager.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/spawn.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"
#include "world/spawning/despawn_ai_if_out_of_range.h"
#include "world/spawning/population_reach.h"
#include "world/spawning/random_point_on_nav_mesh.h"

namespace {

// The forms' rigs and the spawn centre are up by then.
constexpr float FirstLookDelay = 2.5f;
// After an enemy has gone, the pass that brings one back.
constexpr float RefillDelay = 5;
// Forms above this (every animal but Lirra, the flyers, the vehicles) get no enemies at once.
constexpr Players LastGroundForm = Players::Lirra;

bool DrawPoint(Vec3& point) {
    return RandomPointOnNavMesh::Instance && RandomPointOnNavMesh::Instance->RandomPoint(point);
}

// A foot enemy's reset leaves its health, its mind and its legs off for whoever brings it back; the robots'
// adapter wakes its own parts.
void Wake(Object& enemy) {
    if (!enemy.Get<EnemyHealth>()) return;
    enemy.Get<EnemyHealth>()->Enable();
    if (Ref<EnemyAIPre> ai = enemy.Get<EnemyAIPre>()) ai->Enable();
    if (Ref<NavAgent> agent = enemy.Get<NavAgent>()) agent->Enable();
}

}  // namespace

void EnemiesSpawnScript::OnEnable() {
    if (spawning::IsLowQualityMobile()) return;
    allEnemiesSpawned = false;
    CallAfter(FirstLookDelay, &EnemiesSpawnScript::GetPlayer);
}

void EnemiesSpawnScript::OnStart() { Instance = this; }

void EnemiesSpawnScript::GetPlayer() {
    playerTransform = spawning::ThePlayer();
    const bool onFoot = !TransformationAnimationManager::Instance ||
                        TransformationAnimationManager::Instance->CurrentAcivePlayer <= LastGroundForm;
    if (onFoot) {
        StartPass(aiSpawningRepeatRate);
    } else {
        ReduceSpawnAICount();
    }
}

void EnemiesSpawnScript::StartPass(float wait) {
    StopRoutine(pass);
    pass = StartRoutine(SpawnPass(wait));
}

Routine EnemiesSpawnScript::SpawnPass(float wait) {
    if (wait > 0) co_await Seconds(wait);
    if (stopSpawning) co_return;
    Fill();
    Reuse();
}

void EnemiesSpawnScript::Fill() {
    while (!allEnemiesSpawned) {
        if (currentSpawnedAICount >= maximumAIToSpawn) {
            allEnemiesSpawned = true;
            break;
        }
        Vec3 point;
        if (!DrawPoint(point)) break;
        Object& enemy = Spawn(Random::Pick(EnemiesPrefabs), *Container);
        enemy.SetPosition(point).SetRotation(NoRotation);
        enemy.Show();
        if (++currentSpawnedAICount == maximumAIToSpawn) allEnemiesSpawned = true;
    }
}

void EnemiesSpawnScript::Reuse() {
    if (currentSpawnedAICount >= maximumAIToSpawn || !Container) return;
    const std::vector<Object*> enemies = Container->Children();
    for (Object* enemy : enemies) {
        if (enemy->IsActive()) continue;
        Vec3 point;
        if (!DrawPoint(point) || currentSpawnedAICount >= maximumAIToSpawn) continue;
        enemy->SetPosition(point);
        enemy->Show();
        Wake(*enemy);
        if (Ref<DespawnAIIfOutOfRange> despawn = enemy->Get<DespawnAIIfOutOfRange>())
            despawn->despawned = false;
        ++currentSpawnedAICount;
    }
}

void EnemiesSpawnScript::ReduceSpawnAICount() {
    if (!Self().IsActive()) {
        currentSpawnedAICount = std::max(0, currentSpawnedAICount - 1);
        return;
    }
    StopRoutine(reduction);
    reduction = StartRoutine(Reduction());
}

Routine EnemiesSpawnScript::Reduction() {
    if (currentSpawnedAICount > 0) --currentSpawnedAICount;
    StopRoutine(pass);
    // The refill's own wait is these 5 s: an enemy left behind is back 5 s after it went.
    co_await Seconds(RefillDelay);
    StartPass(0);
}

void EnemiesSpawnScript::Retired(Object& enemy) {
    EnemiesSpawnScript* spawner = Instance.Ptr();
    if (!spawner || !spawner->Container || !enemy.IsWithin(*spawner->Container)) return;
    // Left behind while it lay dead: it was counted out then.
    const Ref<DespawnAIIfOutOfRange> despawn = enemy.Get<DespawnAIIfOutOfRange>();
    if (despawn && despawn->despawned) return;
    spawner->ReduceSpawnAICount();
}

void EnemiesSpawnScript::EnableDisableDroid(bool enable) {
    if (!Container) return;
    const std::vector<Object*> droids = Container->Children();
    for (Object* droid : droids) {
        Vec3 point;
        if (!DrawPoint(point)) continue;
        droid->SetPosition(point);
        droid->SetActive(enable);
    }
}
