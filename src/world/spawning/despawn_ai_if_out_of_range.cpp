#include "world/spawning/despawn_ai_if_out_of_range.h"

#include "platform/scene/object.h"
#include "world/spawning/enemies_spawn_script.h"
#include "world/spawning/population_reach.h"

namespace {

constexpr float PollInterval = 3;

}  // namespace

void DespawnAIIfOutOfRange::OnEnable() {
    CancelCall(&DespawnAIIfOutOfRange::DespawnIfOutOfRange);
    CallRepeating(PollInterval, PollInterval, &DespawnAIIfOutOfRange::DespawnIfOutOfRange);
}

void DespawnAIIfOutOfRange::DespawnIfOutOfRange() {
    if (!playerTransform || !playerTransform->IsActive()) playerTransform = spawning::ThePlayer();
    if (!playerTransform) return;
    if (despawned || Distance(Position(), playerTransform->Position()) <= despawnDistance) return;
    if (EnemiesSpawnScript::Instance) EnemiesSpawnScript::Instance->ReduceSpawnAICount();
    despawned = true;
    CancelCall(&DespawnAIIfOutOfRange::DespawnIfOutOfRange);
    Hide();
}
