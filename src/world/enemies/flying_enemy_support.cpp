/*
 * Adjusts enemies to the player's form, to the gun in use and to a shared wake event. The form is
 * polled on each update, while the gun and the wake state change only when they are called for.
 */
#include "world/enemies/flying_enemy_support.h"

#include "character/forms/transformation_animation_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemies/flying_tank_health.h"

void FlyingTankDeactivate::OnUpdate() {
    // Retires once for each time the component is enabled, as `OnDisable` clears the flag.
    if (Once || !TransformationAnimationManager::Instance) return;
    const Players form = TransformationAnimationManager::Instance->CurrentAcivePlayer;
    if (form == Players::Eagel || form == Players::Dragon) return;
    Once = true;
    if (Ref<FlyingTankHealth> health = Get<FlyingTankHealth>()) health->DeadWithoutFight();
}

void CheckPlayerState::ChangeSpawner(bool val) {
    const Ref<Object>& gun = val ? bulletSpawnerAir : bulletSpawnerGround;
    const Ref<Object>& other = val ? bulletSpawnerGround : bulletSpawnerAir;
    if (other) other->Hide();
    if (gun) gun->Show();
    // With no gun for that side the helicopter gets an empty reference, and then casts and fires
    // from its own body.
    if (Ref<EnemyHelicopterAI> helicopter = Get<EnemyHelicopterAI>()) helicopter->GunBulletSpawner = gun;
}

// Listens only while enabled, so the static event does not reach a component that is switched off.
void ActivateEnemyAI::OnEnable() { OnActivateEnemyAI.Add(*this, &ActivateEnemyAI::ActivateAI); }

void ActivateEnemyAI::OnDisable() { OnActivateEnemyAI.Remove(*this, &ActivateEnemyAI::ActivateAI); }

void ActivateEnemyAI::ActivateAI(bool state) {
    if (animator) animator->SetTrigger("Run");
    if (navMeshAgent) navMeshAgent->SetEnabled(state);
    if (enemyAI) enemyAI->SetEnabled(state);
}
