/*
 * Each collider that stays in the trigger is routed by its object's tag to the matching health
 * component, and then a blast goes out from the whirl's own position. The damage has no cooldown,
 * so it adds up with each physics step of contact. A tag without its health component costs the
 * target nothing, but the blast still follows.
 */
#include "character/health/rotating_robot.h"

#include "combat/damage/cut_mesh_on_death.h"
#include "core/pools/parent_pool.h"
#include "core/tags.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/enemies/enemy_health.h"
#include "world/pedestrians/civilian_health.h"
#include "world/traffic/traffic_car_health.h"

namespace {

// Simple enemies count down `maxHealth` itself, so that field is their remaining health; the
// others keep theirs in the character AI, and without one they never count as dead here.
bool Dead(const CutMeshOnDeath& cut) {
    if (cut.isSimpleEnemies) return cut.maxHealth <= 0;
    return cut.characterAI && cut.characterAI->CurrentHealth <= 0;
}

// A pooled enemy has the city's health; one without a pool is a fighter with only a cut mesh, or a quest's
// own enemy. A fighter that dies stops being in the way of the whirl.
void HurtEnemy(Object& enemy) {
    const Ref<EnemyHealth> health = enemy.Get<EnemyHealth>();
    if (enemy.Get<ParentPool>()) {
        if (health) health->DealDamage(RotatingRobot::EnemyDamage);
    } else if (const Ref<CutMeshOnDeath> cut = enemy.Get<CutMeshOnDeath>()) {
        cut->TakeDamage(RotatingRobot::EnemyDamage);
        if (Dead(*cut))
            if (const Ref<BoxCollider> box = enemy.Get<BoxCollider>()) box->Disable();
    } else if (health && health->QuestEnemy) {
        health->DealDamage(RotatingRobot::EnemyDamage);
    }
}

// The first matching tag decides. Bots, dragons and bosses are searched upwards from the
// collider's object, so their health may sit on a parent; cars, walkers and enemies need it on the
// object itself.
void Hurt(Object& target) {
    if (target.HasTag(tags::TrafficCar)) {
        if (const Ref<TrafficCarHealth> car = target.Get<TrafficCarHealth>())
            car->DealDamage(RotatingRobot::CarDamage);
    } else if (target.HasTag(tags::NPC)) {
        if (const Ref<CivilianHealth> walker = target.Get<CivilianHealth>()) walker->OnHit();
    } else if (target.HasTag(tags::Enemy)) {
        HurtEnemy(target);
    } else if (target.HasTag(tags::BotsAI)) {
        if (const Ref<CutMeshOnDeath> cut = target.GetInParents<CutMeshOnDeath>())
            cut->TakeDamage(RotatingRobot::EnemyDamage);
    } else if (target.HasTag(tags::Dragon)) {
        if (const Ref<EnemyHealth> dragon = target.GetInParents<EnemyHealth>())
            dragon->DealDamage(RotatingRobot::EnemyDamage);
    } else if (target.HasTag(tags::BossEnemy)) {
        if (const Ref<BossEnemyHealth> boss = target.GetInParents<BossEnemyHealth>())
            boss->ApplyDamage(RotatingRobot::EnemyDamage, false);
    }
}

}  // namespace

void RotatingRobot::OnTriggerStay(Collider& other) {
    Hurt(other.Self());
    Push();
}

// The hero that carries the whirl is not blown about by it.
void RotatingRobot::Push() {
    const Ref<Rigidbody> own = Self().GetInParents<Rigidbody>();
    int pushed = 0;
    for (const Ref<Collider>& near : Physics::OverlapSphere(Position(), ExplosionRadius)) {
        // Counts colliders, not bodies: the hero's own and those without a body use up places too,
        // and the eleventh ends the loop.
        if (pushed++ == MaxPushed) break;
        const Ref<Rigidbody> body = near->Body();
        if (body && body != own)
            body->AddExplosionForce(ExplosionForce, Position(), ExplosionRadius, PushLift);
    }
}
