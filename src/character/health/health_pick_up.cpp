/*
 * Runs one life of a pick-up: enabling starts a countdown, the player's touch or the timeout hides
 * the object, and disabling resets it for the next use. `PickedUp` makes the first touch win over
 * later ones and over the timer. Each way out clears the game manager's active flag.
 */
#include "character/health/health_pick_up.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/audio/sound_manager.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"

namespace {

void MarkNoPickUpActive() {
    if (GameManager::Instance) GameManager::Instance->HealthPickUpActive = false;
}

// The burst of the gameplay manager, on the active form's model.
void ShowReviveBurst() {
    const Ref<Object> burst = GameManager::Instance ? GameManager::Instance->HealthReviveParticles : nullptr;
    if (!burst) return Log::Debug("-NO HEALTH REGENERATION PARTICLES EXIST-");
    if (TransformationAnimationManager::Instance) {
        if (const Ref<Object> model = TransformationAnimationManager::Active().PlayerModel) {
            burst->SetPosition(model->Position());
        }
    }
    burst->Show();
}

}  // namespace

void HealthPickUp::OnEnable() {
    _AutoDestructSaveTime = AutoDestructTime;
    // A call left from an earlier life in the pool must not cut this one short.
    CancelCall(&HealthPickUp::AutoDestruct);
    CallAfter(AutoDestructTime, &HealthPickUp::AutoDestruct);
}

// Puts back the time saved in `OnEnable`, so a countdown changed during this life does not carry
// over into the next.
void HealthPickUp::OnDisable() {
    PickedUp = false;
    MarkNoPickUpActive();
    AutoDestructTime = _AutoDestructSaveTime;
}

void HealthPickUp::OnTriggerEnter(Collider& other) {
    if (!IsRunning() || PickedUp || !other.Self().HasTag(tags::Player)) return;
    if (GameManager::Instance) GameManager::Instance->AddHealth(HealthPoints);
    MarkNoPickUpActive();
    ShowReviveBurst();
    if (SoundManager::Instance) SoundManager::Instance->PlayHealthPickUpSound();
    // Set before hiding, because `OnDisable` clears it; set afterwards, it could stay true and
    // block the next life.
    PickedUp = true;
    Self().Hide();
}

void HealthPickUp::AutoDestruct() {
    if (PickedUp) return;
    MarkNoPickUpActive();
    Self().Hide();
}
