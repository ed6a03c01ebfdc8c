/*
 * Steers the car after the player every frame until the player's collider is met in its trigger,
 * then switches the navigation off and lets the policemen out. `Release` leaves the later steps to
 * delayed calls: one turns off the policemen's root motion, the other ends a transforming car.
 * `PoliceOut` opens the second half of `OnUpdate`, where the siren is silenced and distance
 * retires the car.
 */
#include "world/police/police_car_ai.h"

#include "core/audio/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/spawn.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/police_car_health.h"

void PoliceCarAI::OnCreate() {
    AI = Get<NavAgent>();
    health = Get<PoliceCarHealth>();
    animator = Get<Animator>();
    siren = Get<AudioSource>();
}

void PoliceCarAI::OnUpdate() {
    Ref<Object> player = EnemyRangeAI::Player();
    if (AI->IsEnabled() && player && !AI->SetDestination(player->Position())) Log::Warning("NOT ON NAVMESH");
    if (!PoliceOut) return;
    if (siren) siren->Disable();
    // `IsDead` is set before the reset and also guards it, so later frames do not repeat the reset
    // while it stays set. At 101 m the car retires, at exactly 100 m it does not.
    if (player && Distance(player->Position(), Position()) > RetireDistance && health && !health->IsDead) {
        health->IsDead = true;
        health->ResetCar();
    }
}

void PoliceCarAI::OnTriggerStay(Collider& other) {
    // This is called again for as long as the overlap lasts; `Once` keeps more policemen from
    // being let out.
    if (Once || !IsRunning() || other.IsTrigger() || !EnemyRangeAI::IsPlayer(other)) return;
    AI->Disable();
    Once = true;
    Release();
}

void PoliceCarAI::Release() {
    PoliceManObject = LetOut(PoliceMan, PoliceManSpot);
    if (TransformerPolice && PoliceManObject) {
        if (Ref<NavAgent> agent = PoliceManObject->Get<NavAgent>()) agent->Enable();
        if (Ref<EnemyAIPre> ai = PoliceManObject->Get<EnemyAIPre>()) ai->Enable();
    }
    if (DualPolice) PoliceManObjectB = LetOut(PoliceMan, PoliceManSpotB);
    PoliceOut = true;
    if (SoundManager::Instance) SoundManager::Instance->PlayPoliceRadioChatter();
    if (animator && !TransformerPolice) animator->SetTrigger("DoorOpen");
    CallAfter(RootMotionSeconds, &PoliceCarAI::AIEnable);
    if (TransformerPolice) {
        if (animator) animator->SetTrigger("TransformToRobot");
        CallAfter(TransformSeconds, &PoliceCarAI::DeadWithoutFight);
    }
}

Ref<Object> PoliceCarAI::LetOut(const Template& policeman, const Ref<Object>& spot) {
    // The spot is dereferenced unchecked, so it must be set before the car can let anyone out.
    const Object& at = *spot;
    Object& copy = Spawn(policeman, at.Position(), at.Rotation());
    if (Ref<Animator> walk = copy.Get<Animator>()) walk->Enable();
    return copy;
}

void PoliceCarAI::AIEnable() {
    for (const Ref<Object>& policeman : {PoliceManObject, PoliceManObjectB}) {
        if (!policeman) continue;
        if (Ref<Animator> walk = policeman->Get<Animator>()) walk->ApplyRootMotion = false;
    }
}

void PoliceCarAI::DeadWithoutFight() {
    if (health) health->DeadWithoutFight();
}
