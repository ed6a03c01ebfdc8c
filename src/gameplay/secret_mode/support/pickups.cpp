/*
 * Both pickups measure the distance to the heroes in each late update. Health goes at once to the
 * nearest hero in range, while a weapon tells that hero when it comes into and goes out of reach,
 * and waits for `OnPickup`. Taking either one shows its effect, plays its sound, and disables and
 * destroys the pickup.
 */
#include "gameplay/secret_mode/support/pickups.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"

namespace secret_mode {

namespace {

// The hero may come later than the pickup, from a spawn point.
void FindPlayers(std::vector<Ref<Object>>& players) {
    // Heroes that are gone drop out first, so that an emptied list brings on a new search. While
    // one remains, no others are looked for.
    std::erase_if(players, [](const Ref<Object>& player) { return !player; });
    if (players.empty()) players = FindAllWithTag("Player");
}

// An effect that is part of the pickup would go with it: it is set free, and lasts long enough to be seen.
constexpr float FreedEffectSeconds = 2;

void ShowEffectAt(const Ref<Object>& effect, Vec3 position, Object& pickup) {
    if (!effect) return;
    if (effect->IsWithin(pickup)) {
        // It has to leave the pickup's tree before the pickup is destroyed, and then needs its own
        // timed end.
        effect->SetParent(nullptr);
        DestroyAfter(*effect, FreedEffectSeconds);
    }
    effect->SetPosition(position);
    effect->Show();
}

}  // namespace

Ref<Object> NearestPlayerInRange(const std::vector<Ref<Object>>& players, Vec3 position, float range) {
    Ref<Object> nearest;
    float best = range;
    for (const Ref<Object>& player : players) {
        if (!player || !player->IsActive()) continue;
        const float distance = Distance(player->Position(), position);
        // A hero exactly at `range` counts, and of two at the same distance the later in the list
        // wins.
        if (distance <= best) {
            best = distance;
            nearest = player;
        }
    }
    return nearest;
}

void HealthPickup::OnStart() { FindPlayers(Players); }

void HealthPickup::OnLateUpdate() {
    FindPlayers(Players);
    if (const Ref<Object> player = NearestPlayerInRange(Players, Position(), pickUpRange)) Take(*player);
}

void HealthPickup::Take(Object& player) {
    // Taken at full health too: it is gone either way.
    if (const Ref<HealthSystem> health = player.Get<HealthSystem>()) health->AddHealth(RestoreHP);
    ShowEffectAt(pickupEffect, Position(), Self());
    if (!pickupSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(pickupSFX, Position());
    Disable();
    Destroy(Self());
}

void WeaponPickup::OnStart() { FindPlayers(Players); }

void WeaponPickup::OnLateUpdate() {
    FindPlayers(Players);
    const Ref<Object> nearest = NearestPlayerInRange(Players, Position(), pickUpRange);
    // Messages go out only on a change: from hero A to hero B, A hears that the item is out of
    // range before B hears that it is in range.
    if (nearest == playerinRange) return;
    if (const Ref<Object> left = playerinRange) left->Send(&PickupListener::ItemOutOfRange, Self());
    playerinRange = nearest;
    if (nearest) nearest->Send(&PickupListener::ItemInRange, Self());
}

void WeaponPickup::OnDisable() {
    if (const Ref<Object> left = playerinRange) left->Send(&PickupListener::ItemOutOfRange, Self());
    // Cleared so that the same hero is not told twice that the item has gone.
    playerinRange = nullptr;
}

void WeaponPickup::OnPickup() {
    FindPlayers(Players);
    // The hero already told comes first; the search covers a call made while none is recorded.
    const Ref<Object> player =
        playerinRange ? playerinRange : NearestPlayerInRange(Players, Position(), pickUpRange);
    ShowEffectAt(pickupEffect, Position(), Self());
    if (!SFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(SFX, Position());
    if (player) {
        if (const Ref<PlayerCombat> combat = player->Get<PlayerCombat>()) combat->equipWeapon(weapon);
    }
    Disable();
    Destroy(Self());
}

}  // namespace secret_mode
