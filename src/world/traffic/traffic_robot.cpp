#include "world/traffic/traffic_robot.h"

#include <cmath>

#include "character/forms/transformation_animation_manager.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "platform/math/rotation.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

using secret_mode::UNITSTATE;

namespace {

// The agent keeps the robot on the walks and out of the buildings while it stands, walks and trades blows;
// it lets go while the robot is thrown and lies, since it would hold it to the ground.
bool AgentHolds(UNITSTATE state) {
    return state == UNITSTATE::IDLE || state == UNITSTATE::WALK || state == UNITSTATE::ATTACK ||
           state == UNITSTATE::DEFEND || state == UNITSTATE::HIT;
}

}  // namespace

void TrafficRobot::OnStart() {
    ai = Get<secret_mode::EnemyAI>();
    CallAfter(FightDelay, &TrafficRobot::FightMode);
}

void TrafficRobot::FightMode() {
    if (Ref<NavAgent> agent = Get<NavAgent>()) {
        // It never steers: the robot's own mind walks it, and the agent only keeps it on the mesh.
        agent->Stopped = true;
        agent->Enable();
        agent->ResetPath();
    }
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

void TrafficRobot::OnUpdate() {
    if (!fighting || !ai) return;
    const Ref<Object> hero = Hero();
    if (hero) hero->GetOrAdd<CityHeroBlows>();
    ai->target = hero;
    ai->enableAI = !(GameManager::Instance && GameManager::Instance->Dead);
    if (Ref<NavAgent> agent = Get<NavAgent>()) {
        const bool holds = !ai->isDead && AgentHolds(ai->enemyState);
        if (holds != agent->IsEnabled()) {
            agent->SetEnabled(holds);
            if (holds) agent->ResetPath();
        }
    }
}

// The street's rules face it along one axis only; in the city it turns its model to the hero.
void TrafficRobot::OnLateUpdate() {
    if (!fighting || !ai || !ai->GFX || ai->isDead || !ai->target) return;
    const UNITSTATE state = ai->enemyState;
    if (state == UNITSTATE::KNOCKDOWN || state == UNITSTATE::KNOCKDOWNGROUNDED ||
        state == UNITSTATE::GROUNDHIT)
        return;
    const Vec3 toHero = Flat(ai->target->Position() - Position());
    if (SquaredLength(toHero) < 1e-4f) return;
    ai->GFX->SetRotation(LookRotation(Normalized(toHero)));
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
