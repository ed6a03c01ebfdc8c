/*
 * Spawns the hero with this point's position and rotation, preferring the fighter from the
 * settings; with no template at all it spawns nothing.
 */
#include "gameplay/secret_mode/support/player_spawn_point.h"

#include "gameplay/secret_mode/flow/level_init.h"
#include "platform/scene/spawn.h"

namespace secret_mode {

void PlayerSpawnPoint::OnCreate() {
    const Template& chosen = GlobalGameSettings().Player1Prefab;
    const Template& build = chosen ? chosen : defaultPlayerPrefab;
    if (build) Spawn(build, Position(), Self().Rotation());
}

}  // namespace secret_mode
