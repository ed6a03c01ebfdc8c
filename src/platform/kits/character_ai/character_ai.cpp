#include "platform/kits/character_ai/character_ai.h"

#include <array>

#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/math/rotation.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/object.h"

namespace {

// A target that has moved less than this from where the agent is heading is not worth a new path.
constexpr float RepathDistance = 0.5f;
// A blow lands a little beyond the reach at which the swing began, since the target moves meanwhile.
constexpr float StrikeSlack = 0.75f;
// Degrees a second that it turns on the spot to face its target.
constexpr float FacingSpeed = 360;
// Below this much path left, a runaway picks its next point.
constexpr float FleeRefresh = 3;
// The ways that a runaway tries, in degrees off straight away from its pursuer, before it stands cornered.
constexpr std::array<float, 5> FleeBearings{0, 45, -45, 90, -90};
constexpr float SpeedDamping = 0.1f;

}  // namespace

void CharacterAI::OnCreate() { CurrentHealth = StartingHealth; }

void CharacterAI::OnEnable() {
    if (dead) Revive();
}

void CharacterAI::OnStart() {
    agent = Get<NavAgent>();
    animator = Get<Animator>();
    home = Position();
}

void CharacterAI::OnDisable() {
    Halt();
    CancelCall(&CharacterAI::Strike);
}

void CharacterAI::Revive() {
    dead = false;
    CurrentHealth = StartingHealth;
    flinchUntil = 0;
    heading.reset();
    lastSeen.reset();
}

void CharacterAI::Damage(int amount, TargetKind /*attacker*/) {
    if (dead || amount <= 0) return;
    CurrentHealth -= amount;
    OnDamage.Raise();
    if (CurrentHealth <= 0) {
        Die();
        return;
    }
    if (animator) animator->SetTrigger(HitTrigger);
    flinchUntil = Time::Now() + FlinchTime;
}

void CharacterAI::Die() {
    if (dead) return;
    dead = true;
    CurrentHealth = 0;
    Halt();
    CancelCall(&CharacterAI::Strike);
    if (animator) {
        animator->SetFloat(SpeedParameter, 0);
        animator->SetTrigger(DieTrigger);
    }
    OnDeath.Raise();
}

void CharacterAI::PlayerDamage() {
    if (PlayerDamageHook && CurrentTarget) PlayerDamageHook(*CurrentTarget, AttackDamage);
}

void CharacterAI::OnUpdate() {
    if (dead) return;
    Animate();
    if (agent) agent->Stopped = Time::Now() < flinchUntil;
    if (agent && agent->Stopped) return;
    Object* target = CurrentTarget && CurrentTarget->IsActive() ? CurrentTarget.Ptr() : nullptr;
    const float distance = target ? Distance(Position(), target->Position()) : 0;
    Think(distance <= SightRange ? target : nullptr, distance);
}

void CharacterAI::Think(Object* target, float distance) {
    if (target) lastSeen = target->Position();
    Doing next = Doing::Wandering;
    if (target && behaviour == Behaviour::Aggressive) next = Doing::Chasing;
    if (target && behaviour == Behaviour::Cautious)
        next = confidence == Confidence::Coward ? Doing::Fleeing : Doing::Holding;
    if (next != doing) heading.reset();
    doing = next;
    switch (doing) {
        case Doing::Wandering: Wander(); break;
        case Doing::Chasing: Chase(*target, distance); break;
        case Doing::Holding: Hold(*target, distance); break;
        case Doing::Fleeing: Flee(*target); break;
    }
}

void CharacterAI::Wander() {
    switch (wanderMode) {
        case WanderMode::Stand: Halt(); break;
        case WanderMode::Destination:
            if (auto goal = WanderDestination ? WanderDestination : lastSeen) GoTo(*goal, WanderSpeed());
            break;
        case WanderMode::Patrol:
            if (!agent || !agent->IsEnabled()) break;
            if (heading && (agent->IsPathPending() || !agent->HasArrived())) break;
            if (auto point = Navigation::RandomPoint(home, WanderRadius)) GoTo(*point, WanderSpeed());
            break;
    }
}

void CharacterAI::Chase(Object& target, float distance) {
    if (distance > AttackReach) {
        GoTo(target.Position(), RunSpeed);
        return;
    }
    Hold(target, distance);
}

// Stands, faces the target, and swings whenever it is in reach and the last swing is long enough ago.
void CharacterAI::Hold(Object& target, float distance) {
    Halt();
    Face(target);
    if (distance <= AttackReach && Time::Now() >= nextAttackAt) Swing();
}

void CharacterAI::Flee(Object& target) {
    if (heading && agent && (agent->IsPathPending() || agent->RemainingDistance() > FleeRefresh)) return;
    const Vec3 from = Position();
    Vec3 away = Normalized(Flat(from - target.Position()));
    if (away == Vec3{}) away = Flat(Self().Forward());
    const float now = Distance(from, target.Position());
    for (float bearing : FleeBearings) {
        const Vec3 way = Euler({0, bearing, 0}) * away;
        auto point = Navigation::Sample(from + way * FleeDistance, FleeDistance / 2);
        if (point && Distance(*point, target.Position()) > now) {
            GoTo(*point, WanderSpeed());
            return;
        }
    }
    Halt();  // cornered
}

void CharacterAI::Swing() {
    ++attacks;
    nextAttackAt = Time::Now() + WaitBeforeNextAttack;
    if (animator) animator->SetTrigger(AttackTrigger);
    CallAfter(AttackHitDelay, &CharacterAI::Strike);
}

// The blow lands only on a target that has not got away meanwhile.
void CharacterAI::Strike() {
    if (dead || !IsRunning() || !CurrentTarget) return;
    if (Distance(Position(), CurrentTarget->Position()) <= AttackReach + StrikeSlack) PlayerDamage();
}

void CharacterAI::GoTo(Vec3 point, float speed) {
    if (!agent || !agent->IsEnabled()) return;
    agent->Speed = speed;
    if (heading && Distance(*heading, point) < RepathDistance) return;
    if (agent->SetDestination(point)) heading = point;
}

void CharacterAI::Halt() {
    if (!heading) return;
    heading.reset();
    if (agent && agent->IsEnabled()) agent->ResetPath();
}

void CharacterAI::Face(const Object& target) {
    const Vec3 toward = Flat(target.Position() - Position());
    if (toward == Vec3{}) return;
    Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(toward), FacingSpeed * Time::Delta()));
}

void CharacterAI::Animate() {
    if (animator && agent) animator->SetFloat(SpeedParameter, Length(agent->Velocity()), SpeedDamping);
}
