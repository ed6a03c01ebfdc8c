// A gang's life: engaged when the player walks in, armed a pair at a time, wiped out, and brought home again.
#include "world/gangs/mob_interactable.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/pools/parent_pool.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "world/enemies/enemy_ai_pre.h"

namespace {

// "If You Hit Or Run Into Mob Gangsters, They Will Attack You..."
constexpr int GangHint = 6;

bool IsPlayer(const Collider& collider) {
    return collider.Self().HasTag(tags::Player) || collider.Owner().HasTag(tags::Player);
}

void ShowIfHidden(const Ref<Object>& object) {
    if (object && !object->IsShown()) object->Show();
}

void HideIfShown(const Ref<Object>& object) {
    if (object && object->IsShown()) object->Hide();
}

}  // namespace

// Gang

// A gang that was wiped out stays so: the zone brings it back every frame the player spends away.
void MobInteractable::RespawnGangsters() {
    if (Ref<MobTrigger> trigger = Get<MobTrigger>()) trigger->ReinstateTrigger();
    RepositionGangsters();
    ActivateGangsters();
}

void MobInteractable::RepositionGangsters() {
    for (size_t i = 0; i < Gangsters.size() && i < GangsterPositions.size(); ++i) {
        if (Gangsters[i] && GangsterPositions[i])
            Gangsters[i]->SetWorldPose(GangsterPositions[i]->WorldPose());
    }
}

void MobInteractable::ActivateGangsters() {
    for (const Ref<Object>& gangster : Gangsters) {
        if (gangster) gangster->Show();
    }
}

// Called by each dead gangster's reset, 3.1 s after its death.
void MobInteractable::RegisterPoolDeath() {
    if (++DeathCount < PoolSize) return;
    DeathCount = 0;
    PoolEmpty = true;
    if (GameManager::Instance) GameManager::Instance->FlashRespectText();
}

void MobInteractable::DeactivateParticles() {
    if (Ref<MobTrigger> trigger = Get<MobTrigger>()) HideIfShown(trigger->Particles);
}

// Trigger

void MobTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) DeactivateTriggerManually();
}

// Engaging only marks the gang; its gangsters stay peaceful until provoked.
void MobTrigger::DeactivateTriggerManually() {
    if (Once) return;
    CurrentActiveMob = true;
    if (GameManager::Instance) GameManager::Instance->ShowInteractableTutorialBox(GangHint);
    if (Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->Disable();
    Once = true;
    HideIfShown(MobBlip);
}

void MobTrigger::ReinstateTrigger() {
    Once = false;
    CurrentActiveMob = false;
    if (Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->Enable();
    ShowIfHidden(Particles);
    ShowIfHidden(MobBlip);
}

// Gangster

namespace {

// Draws the gun, turns to the player and starts shooting; the partner follows unless it has already led.
void TurnAggressive(AggressiveHitDetector& gangster);

AggressiveHitDetector* Partner(const AggressiveHitDetector& gangster) {
    if (!gangster.PairGangster) return nullptr;
    Ref<AggressiveHitDetector> partner = gangster.PairGangster->Get<AggressiveHitDetector>();
    return partner ? &*partner : nullptr;
}

void FacePlayer(Object& body) {
    if (!TransformationAnimationManager::Instance) return;
    const Ref<Object>& player = TransformationAnimationManager::Active().PlayerModel;
    if (!player) return;
    Vec3 target = player->Position();
    target.y = body.Position().y;
    body.LookAt(target);
}

void TurnAggressive(AggressiveHitDetector& gangster) {
    Object& body = gangster.Self();
    const Ref<EnemyAIPre>& ai = gangster.EnemyIntelligence;
    if (ai && ai->Gun && gangster.GunDrawTransform)
        ai->Gun->SetLocalPose(gangster.GunDrawTransform->LocalPose());
    if (Ref<Animator> animator = body.GetInTree<Animator>()) {
        animator->SetTrigger("AggressiveMode");
        animator->SetBool("Shooting", true);
    }
    FacePlayer(body);
    if (ai) ai->Enable();
    ShowIfHidden(gangster.CrossHair);
    ShowIfHidden(gangster.MapSprite);
    AggressiveHitDetector* partner = Partner(gangster);
    if (partner) partner->SupportEnemy = true;
    HideIfShown(gangster.DangerCanvas);
    if (Ref<ParentPool> pool = body.Get<ParentPool>(); pool && pool->MobTriggerPool)
        pool->MobTriggerPool->DeactivateParticles();
    if (gangster.SupportEnemy || !partner) return;
    partner->CollisionDetected = true;
    TurnAggressive(*partner);
}

}  // namespace

void AggressiveHitDetector::OnCollisionEnter(const Collision& collision) {
    if (IsPlayer(collision.other)) ManualCollision();
}

void AggressiveHitDetector::ManualCollision() {
    if (CollisionDetected) return;
    CollisionDetected = true;
    TurnAggressive(*this);
}
