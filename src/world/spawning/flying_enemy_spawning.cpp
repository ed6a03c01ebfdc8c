/*
 * Shows, moves and hides a fixed squad of existing objects; nothing is created here. `spawnEnemy`
 * goes by the count of members that are up: at the full number it hides the squad and sets the
 * count to 0, otherwise it places the squad at the current form's spawn point. Either way it
 * restarts the timer of `Refresh_fun`, which calls `spawnEnemy` again while the player is far from
 * the first member. A full squad left behind is therefore hidden at one refresh and placed again
 * at the next.
 */
#include "world/spawning/flying_enemy_spawning.h"

#include <algorithm>

#include "character/forms/transformation_animation_manager.h"
#include "gameplay/manager/game_manager.h"
#include "platform/scene/spawn.h"
#include "world/spawning/population_reach.h"

namespace {

constexpr float FirstRefresh = 5;
constexpr float RefreshInterval = 10;
// The squad hovers this far above the form's spawn point.
constexpr float SquadLift = 3;

}  // namespace

void flyingEnmeySpawningsys::OnCreate() {
    if (instance && instance.Ptr() != this) {
        Destroy(Self());
        return;
    }
    instance = this;
}

void flyingEnmeySpawningsys::spawnEnemy() {
    if (!TransformationAnimationManager::Instance) return;
    const Players form = TransformationAnimationManager::Instance->CurrentAcivePlayer;
    if (form != Players::Eagel && form != Players::Dragon) return;
    if (Current_active_flyEnemy == NumberOFFlyEnemyToSpawn) {
        RecallSquad();
    } else {
        const Ref<Object> spawnPoint =
            form == Players::Dragon ? FlyingDragon_SpawnEnemy : FlyingEagle_SpawnEnemy;
        PlaceSquad(*spawnPoint);
    }
    // Cancelled first so that a single refresh timer runs. The next look comes 5 s from now, then
    // one every 10 s until another call restarts the timer.
    CancelCall(&flyingEnmeySpawningsys::Refresh_fun);
    CallRepeating(FirstRefresh, RefreshInterval, &flyingEnmeySpawningsys::Refresh_fun);
}

// A squad that is fully up, and far behind, is called off.
void flyingEnmeySpawningsys::RecallSquad() {
    for (const Ref<Object>& member : Flying_Enemies) {
        if (member) member->Hide();
    }
    Current_active_flyEnemy = 0;
    if (GameManager::Instance) GameManager::Instance->EnvirmentFlyObject.clear();
}

// Members that are already up are moved and counted again.
void flyingEnmeySpawningsys::PlaceSquad(Object& spawnPoint) {
    // The smaller number keeps the index inside the list: with 3 wanted and 2 listed, 2 are
    // placed.
    const int count = std::min(NumberOFFlyEnemyToSpawn, static_cast<int>(Flying_Enemies.size()));
    for (int i = 0; i < count; ++i) {
        const Ref<Object>& member = Flying_Enemies[i];
        if (!member) continue;
        // A member with no entry in `offset` hovers straight above the spawn point.
        const float sideways = i < static_cast<int>(offset.size()) ? static_cast<float>(offset[i]) : 0;
        member->SetPosition(spawnPoint.Position() + Vec3(sideways, SquadLift, 0));
        member->Show();
        if (GameManager::Instance) {
            std::vector<Ref<Object>>& flyers = GameManager::Instance->EnvirmentFlyObject;
            // A member that is only being moved may be listed already, and must not be listed
            // twice.
            if (std::find(flyers.begin(), flyers.end(), member) == flyers.end()) flyers.push_back(member);
        }
        ++Current_active_flyEnemy;
    }
}

void flyingEnmeySpawningsys::Refresh_fun() {
    const Ref<Object> player = spawning::ThePlayer();
    // The first member stands for the whole squad, even while it is hidden, so nothing is
    // refreshed without it.
    if (!player || Flying_Enemies.empty() || !Flying_Enemies[0]) return;
    if (Distance(player->Position(), Flying_Enemies[0]->Position()) > Hidefly_EnemyDistance) spawnEnemy();
}
