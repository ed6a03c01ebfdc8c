/*
 * Polls the distance to the player and retires its enemy once: the spawner's count goes down, then
 * the flag is set, the timer stopped and the object hidden. The spawner clears the flag when it
 * brings the enemy back, and enabling starts the poll again.
 */
#include "world/spawning/despawn_ai_if_out_of_range.h"

#include "platform/scene/object.h"
#include "world/spawning/enemies_spawn_script.h"
#include "world/spawning/population_reach.h"

namespace {

constexpr float PollInterval = 3;

}  // namespace

void DespawnAIIfOutOfRange::OnEnable() {
    CancelCall(&DespawnAIIfOutOfRange::DespawnIfOutOfRange);
    // The first look comes a full interval after enabling, by when the spawner has cleared
    // `despawned`, which it does just after showing the enemy.
    CallRepeating(PollInterval, PollInterval, &DespawnAIIfOutOfRange::DespawnIfOutOfRange);
}

void DespawnAIIfOutOfRange::DespawnIfOutOfRange() {
    // A change of form can leave the kept model inactive, so the current one is looked up again.
    if (!playerTransform || !playerTransform->IsActive()) playerTransform = spawning::ThePlayer();
    if (!playerTransform) return;
    // One that is already away, dead and put by, was counted out as it went.
    if (despawned || !Self().IsActive()) return;
    if (Distance(Position(), playerTransform->Position()) <= despawnDistance) return;
    if (EnemiesSpawnScript::Instance) EnemiesSpawnScript::Instance->ReduceSpawnAICount();
    despawned = true;
    CancelCall(&DespawnAIIfOutOfRange::DespawnIfOutOfRange);
    Hide();
}
