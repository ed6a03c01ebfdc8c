/*
 * Takes a flying enemy from its hits through its death to its return to the squad. `DealDamage`
 * lowers `Health`, `CheckDeath` calls `Dead` and pays, and `Dead` swaps the body for the wreck and
 * schedules `ResetCar`, which undoes the swap and hides the object. The payment sits in
 * `CheckDeath`, so a direct call of `Dead` earns nothing. `IsDead` keeps a second death out until
 * the reset is done.
 */
#include "world/enemies/flying_tank_health.h"

#include <algorithm>

#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "world/enemies/enemy_parts.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemies/hit_flash.h"
#include "world/enemies/vehicle_wreck.h"
#include "world/spawning/flying_enemy_spawning.h"

using namespace enemy_parts;

void FlyingTankHealth::OnCreate() {
    // The material and the starting health are kept here, before any damage, because `ResetCar`
    // restores both.
    if (BodyMesh) OriginalBodyMaterial = BodyMesh->GetMaterial();
    _Health = Health;
    if (HideGameObject) HideGameObject->SetLocalPosition({});
}

void FlyingTankHealth::OnEnable() {
    // The wreck starts each appearance at its parent's origin, wherever the last death left it.
    if (ShowDieGameObject) ShowDieGameObject->SetLocalPosition({});
}

void FlyingTankHealth::DealDamage(int Damage) {
    Health -= Damage;
    if (Health > 0 && !IsDead) hit_flash::Show(Self());
    CheckDeath();
}

void FlyingTankHealth::OnHit() { DealDamage(BulletDamage); }

// A death pays once, however many hits find the wreck before its colliders are off.
void FlyingTankHealth::CheckDeath() {
    if (Health > 0 || IsDead) return;
    Dead();
    if (!GameManager::Instance) return;
    GameManager::Instance->addcoins(DeathCoins);
    if (QuestEnemy) GameManager::Instance->RegisterQuestEnemyKill(Self());
}

void FlyingTankHealth::Dead() {
    if (IsDead) return;
    SetShown(DeathExplosion, true);
    SetShown(HideGameObject, false);
    SetShown(ShowDieGameObject, true);
    if (flyingEnmeySpawningsys::instance) --flyingEnmeySpawningsys::instance->Current_active_flyEnemy;
    vehicle_wreck::Blast(Self());
    vehicle_wreck::Paint(BodyMesh, DeathMaterial);
    Switch<SphereCollider>(Self(), false);
    if (Ref<FlyingEnemyAI> ai = Get<FlyingEnemyAI>()) {
        // Cleared by hand, because the AI's `OnDisable` leaves it set and the shot clock would run
        // on after the reset.
        ai->PlayerFound = false;
        ai->Disable();
    }
    Switch<BoxCollider>(Self(), false);
    IsDead = true;
    // Has to follow the hiding of `HideGameObject` above: the sweep judges by that object, and
    // would keep this enemy while it is still active.
    ForgetWrecks();
    CallAfter(vehicle_wreck::ResetDelay, &FlyingTankHealth::ResetCar);
}

void FlyingTankHealth::ResetCar() {
    vehicle_wreck::Paint(BodyMesh, OriginalBodyMaterial);
    SetShown(DeathExplosion, false);
    Health = _Health;
    Switch<SphereCollider>(Self(), true);
    Switch<FlyingEnemyAI>(Self(), true);
    Switch<BoxCollider>(Self(), true);
    Switch<AudioSource>(Self(), true);
    SetShown(HideGameObject, true);
    SetShown(ShowDieGameObject, false);
    IsDead = false;
    // Hidden last, with health, colliders and AI already restored, so whatever shows it again gets
    // an intact enemy.
    Self().Hide();
}

void FlyingTankHealth::DeadWithoutFight() {
    if (IsDead) return;
    IsDead = true;
    ForgetWrecks();
    // Called directly and not after the wreck's delay, since there is no explosion or wreck to
    // leave on show.
    ResetCar();
}

void FlyingTankHealth::ForgetWrecks() {
    if (!GameManager::Instance) return;
    std::erase_if(GameManager::Instance->EnvirmentFlyObject, [](const Ref<Object>& enemy) {
        Ref<FlyingTankHealth> health = enemy ? enemy->Get<FlyingTankHealth>() : nullptr;
        // An empty entry, one without this component and one without a body object are dropped
        // too.
        return !health || !health->HideGameObject || !health->HideGameObject->IsActive();
    });
}
