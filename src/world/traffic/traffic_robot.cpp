#include "world/traffic/traffic_robot.h"

#include <cmath>

#include "character/forms/transformation_animation_manager.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "platform/base/time.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

using secret_mode::UNITSTATE;

void TrafficRobot::OnStart() {
    ai = Get<secret_mode::EnemyAI>();
    CallAfter(FightDelay, &TrafficRobot::FightMode);
}

void TrafficRobot::FightMode() {
    if (Ref<NavAgent> agent = Get<NavAgent>()) agent->Enable();
    if (Ref<CapsuleCollider> body = Get<CapsuleCollider>()) body->Enable();
    if (EnemyRange) {
        if (Ref<SphereCollider> range = EnemyRange->Get<SphereCollider>()) range->Enable();
    }
    if (Ref<Rigidbody> body = Get<Rigidbody>()) body->SetKinematic(false);
    if (ai) {
        ai->target = Hero();
        ai->Enable();
    }
    fighting = true;
}

Ref<Object> TrafficRobot::Hero() const {
    if (!TransformationAnimationManager::Instance) return {};
    return TransformationAnimationManager::Active().PlayerModel;
}

// Two legs for one robot: out of sight of the hero, or with something in its way, the agent takes it the long
// way round, and otherwise its mind walks the body and fights. They never both move it.
void TrafficRobot::OnUpdate() {
    if (!fighting || !ai) return;
    const Ref<Object> hero = Hero();
    if (hero) hero->GetOrAdd<CityHeroBlows>();
    ai->target = hero;
    const bool free = ai->enemyState == UNITSTATE::IDLE || ai->enemyState == UNITSTATE::WALK;
    // A lamp, a bench or a parked car in its way: the agent walks it round.
    if (free && ai->wallspotted) {
        ai->wallspotted = false;
        detourUntil = Time::Now() + DetourTime;
    }
    const bool away = hero && Distance(Flat(hero->Position()), Flat(Position())) > ai->sightDistance;
    const bool chasing = hero && !ai->isDead && free && (away || Time::Now() < detourUntil);
    ai->enableAI = !chasing && !(GameManager::Instance && GameManager::Instance->Dead);
    // The city has no street: while it stands or walks, it lays its own straight at the hero.
    if (hero && free) {
        const Vec3 toHero = Flat(hero->Position() - Position());
        if (SquaredLength(toHero) > 1e-4f) ai->streetAxis = Normalized(toHero);
    }
    const Ref<NavAgent> agent = Get<NavAgent>();
    if (!agent) return;
    agent->SetEnabled(chasing);
    if (!chasing) return;
    agent->Stopped = false;
    agent->SetDestination(hero->Position());
    if (ai->animator) ai->animator->SetAnimatorFloat("MovementSpeed", SquaredLength(agent->Velocity()));
}

void TrafficRobot::ApplyDamage(float amount, bool) {
    if (!fighting || !ai || ai->isDead || amount <= 0) return;
    secret_mode::DamageObject blow(static_cast<int>(std::lround(amount)), Hero());
    blow.knockDown = amount >= KnockDownDamage;
    // The city's blows come down on it lying as well.
    blow.isGroundAttack = true;
    ai->Hit(blow);
}

void TrafficRobot::OnHit(const RaycastHit&) { ApplyDamage(ShotDamage, false); }

void TrafficRobot::Death() {
    if (GameManager::Instance) GameManager::Instance->addcoins(DeathCoins);
}

void CityHeroBlows::Hit(const secret_mode::DamageObject& damage) {
    if (GameManager::Instance) GameManager::Instance->PlayerDamage(damage.damage);
}
