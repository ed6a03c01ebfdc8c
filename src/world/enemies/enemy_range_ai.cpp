/*
 * Turns raw trigger contacts into range events and gives the shooters their shared shot steps.
 * Contacts that pass `Hears` store the collider in `playerBody` and go on to the virtual hooks of
 * each kind. A shot starts with `CastShot`, which fills `hit`; `HitPlayer` and `LayBeam` read that
 * field, so they need a cast before them.
 */
#include "world/enemies/enemy_range_ai.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/render/effects/line_renderer.h"

Ref<Object> EnemyRangeAI::Player() {
    if (!TransformationAnimationManager::Instance) return {};
    return TransformationAnimationManager::Active().PlayerModel;
}

bool EnemyRangeAI::IsPlayer(const Collider& collider) { return collider.Self().HasTag(tags::Player); }

void EnemyRangeAI::DeactivateGunMuzzle() {
    if (TargetLine) TargetLine->Self().Hide();
    if (GunMuzzle) GunMuzzle->Hide();
}

bool EnemyRangeAI::CastShot(float length) {
    // Cleared first, so that a miss leaves no collider from an earlier shot for `HitPlayer` to
    // find.
    hit = {};
    const Object& gun = GunBulletSpawner ? *GunBulletSpawner : Self();
    if (auto found = Physics::Raycast({gun.Position(), gun.Forward()}, length, {.mask = layerMask}))
        hit = *found;
    return static_cast<bool>(hit.collider);
}

void EnemyRangeAI::TurnToPlayerAtOwnHeight() {
    if (Ref<Object> player = Player()) {
        Vec3 target = player->Position();
        target.y = Position().y;
        Self().LookAt(target);
    }
}

void EnemyRangeAI::LayBeam(bool show) {
    if (!TargetLine) return;
    TargetLine->Points.resize(2);
    TargetLine->Points[0] = TargetLine->Self().Position();
    TargetLine->Points[1] = hit.point;
    if (show) TargetLine->Self().Show();
}

bool EnemyRangeAI::Hears(const Collider& other) const {
    return IsRunning() && !other.IsTrigger() && IsPlayer(other);
}

void EnemyRangeAI::OnTriggerEnter(Collider& other) {
    if (!Hears(other)) return;
    playerBody = other;
    OnPlayerEnter();
}

void EnemyRangeAI::OnTriggerStay(Collider& other) {
    if (!Hears(other)) return;
    playerBody = other;
    OnPlayerStay();
}

// An exit while the AI is not running goes unheard, so the kinds clear `Once` in their `OnDisable`
// as well.
void EnemyRangeAI::OnTriggerExit(Collider& other) {
    if (Hears(other)) OnPlayerExit();
}

void EnemyRangeAI::CountShotFrame(int& frames, int threshold) {
    // Counts before it compares: from 100, a threshold of 0 fires on the 100th call and one of 9
    // on the 91st.
    if (--frames > threshold) return;
    Shoot = true;
    frames = ShotClockFrames;
}

void EnemyRangeAI::FlashMuzzle() {
    if (GunMuzzle) GunMuzzle->Show();
    CallAfter(MuzzleFlashSeconds, &EnemyRangeAI::DeactivateGunMuzzle);
}

void EnemyRangeAI::HurtPlayer(int damage) const {
    if (GameManager::Instance) GameManager::Instance->PlayerDamage(damage);
}
