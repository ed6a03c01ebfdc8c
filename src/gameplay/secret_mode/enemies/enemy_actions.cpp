/*
 * Turns an enemy's choices, and the blows it takes, into states, velocities, animations and timed
 * recoveries. `GetDistanceToTarget` measures the way to the hero, and `WalkTo` and `ATTACK` work
 * from it. `Move` only stores a velocity, chosen by the state at that moment, and `ApplyVelocity`
 * puts it on the body later. `Hit` cancels pending calls and routines, so the reaction it picks
 * has to find its own way back to `Ready`. Offsets are split into a part along `streetAxis` and a
 * part across it.
 */
#include "gameplay/secret_mode/enemies/enemy_actions.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/camera/street_camera.h"
#include "gameplay/secret_mode/enemies/enemy_manager.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace secret_mode {

namespace {

constexpr float HitShake = .1f;
constexpr float KnockDownShake = .3f;
constexpr float HitSlowMotion = .2f;
// A knock-down that has not come down by then (held by something) goes on as landed.
constexpr float LongestFlight = 3;
// How long a landing slides along the road.
constexpr float SlideSeconds = .5f;
// The ground test reaches this far below the feet.
constexpr float GroundReach = .1f;
// The ray starts .3 above the feet and is 1 long, so ground up to .7 below them still counts as
// road.
constexpr float PitfallRayStart = .3f;
constexpr float PitfallRayLength = 1;
// How much of the depth that its blows reach an engaging enemy may stand off the hero's line.
constexpr float EngageDepthShare = .9f;

Ref<CamSlowMotionDelay> SlowMotion() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Self().Get<CamSlowMotionDelay>() : Ref<CamSlowMotionDelay>();
}

void PlayAt(const std::string& sound, Vec3 position) {
    if (!sound.empty()) GlobalAudioPlayer::PlaySFXAtPosition(sound, position);
}

}  // namespace

// Fills only what is still unset. The animator comes first because `GFX` is taken from it.
void EnemyActions::FindParts() {
    if (!animator) animator = Self().GetInTree<UnitAnimator>(Search::All);
    if (!GFX && animator) GFX = animator->Self();
    if (!rb) rb = Get<Rigidbody>();
    if (!capsule) capsule = Get<CapsuleCollider>();
}

void EnemyActions::SetState(UNITSTATE state) {
    enemyState = state;
    if (const Ref<UnitState> unit = Get<UnitState>()) unit->SetState(state);
}

bool EnemyActions::TargetJumping() const {
    const Ref<UnitState> hero = target ? target->Get<UnitState>() : Ref<UnitState>();
    return hero && (hero->currentState == UNITSTATE::JUMPING || hero->currentState == UNITSTATE::JUMPKICK);
}

Vec3 EnemyActions::BodyVelocity() const { return rb ? rb->Velocity() : Vec3(0); }

// Also drops a velocity that `Move` has stored, or the next `ApplyVelocity` would overwrite this
// one.
void EnemyActions::SetVelocityNow(Vec3 velocity) {
    updateVelocity = false;
    if (rb && !rb->IsKinematic()) rb->SetVelocity(velocity);
}

void EnemyActions::ApplyVelocity() {
    if (!updateVelocity) return;
    SetVelocityNow(fixedVelocity);
}

// ---- Where the hero is

void EnemyActions::GetDistanceToTarget() {
    if (!target) {
        range = RANGE::FARRANGE;
        return;
    }
    distanceToTarget = target->Position() - Position();
    distance = Length(distanceToTarget);
    // With the default distances, dx 1 and dz .5 is ATTACKRANGE, but dx 1 and dz 1.2 only
    // CLOSERANGE. MIDRANGE tests the full distance too: dx 3.5 and dz 1 gives 3.64, under 4.5,
    // while dx 4 and dz 3 gives 5 and so FARRANGE.
    const float dx = std::abs(Along(distanceToTarget)), dz = std::abs(Across(distanceToTarget));
    if (dx <= attackRangeDistance) {
        range = dz < hitZRange / 2 ? RANGE::ATTACKRANGE : RANGE::CLOSERANGE;
    } else if (dx < midRangeDistance) {
        range = RANGE::CLOSERANGE;
    } else if (dx > closeRangeDistance && distance < farRangeDistance) {
        range = RANGE::MIDRANGE;
    } else {
        range = RANGE::FARRANGE;
    }
}

void EnemyActions::LookAtTarget() {
    if (!target) return;
    currentDirection = FacingTowards(target->Position());
    if (animator) animator->currentDirection = currentDirection;
    const Quat facing = LookRotation(streetAxis * static_cast<float>(Sign(currentDirection)));
    Self().SetRotation(RotateTowards(Self().Rotation(), facing, Degrees(rotationSpeed * Time::Delta())));
}

void EnemyActions::TurnToDir(DIRECTION direction) {
    currentDirection = direction;
    if (animator) animator->currentDirection = direction;
    Self().SetRotation(LookRotation(streetAxis * static_cast<float>(Sign(direction))));
}

// ---- Moving

void EnemyActions::Move(Vec3 direction, float speed) {
    // The vertical speed is carried over, so that walking or stopping does not hold up a fall.
    const Vec3 now = BodyVelocity();
    if (Contains(NoMovementStates, enemyState)) {
        fixedVelocity = Vec3(0, now.y, 0);
    } else {
        fixedVelocity = {direction.x * speed, now.y + Physics::Gravity.y * Time::PhysicsStep,
                         direction.z * speed};
    }
    updateVelocity = true;
}

// Walks in from `proximity` or farther, backs off at `proximity - margin` or nearer, and stands in
// between. With 2 and 1 it comes in at 2.5, stands at 1.5 and retreats at .9. It also stands when
// the way is not clear.
void EnemyActions::WalkTo(float proximity, float margin) {
    LookAtTarget();
    // WALK has to be set before `Move`: IDLE is one of `NoMovementStates`, in which the direction
    // is ignored.
    SetState(UNITSTATE::WALK);
    float offset = ZSpread;
    // One that engages comes in at its own depth, but near enough to the hero's line for its blows to reach:
    // side by side, not one inside the other.
    if (enemyTactic == ENEMYTACTIC::ENGAGE) {
        // By default this is the smaller of 1.4 and 2 / 2 * .9 = .9, so a spread of 1.3 becomes
        // .9. That stays under the depth of 1 that ATTACKRANGE asks for.
        const float reach = std::min(attackRangeDistance, hitZRange / 2 * EngageDepthShare);
        offset = std::clamp(offset, -reach, reach);
    }
    const float dx = Along(distanceToTarget), dz = Across(distanceToTarget);
    // Both probes look along `moveDirection`, so it is set before each call. In the air or at a
    // wall the pitfall probe is skipped, and `cliffSpotted` keeps its earlier value.
    const auto clear = [&] { return isGrounded && !WallSpotted() && !PitfallSpotted(); };
    const auto speedSquared = [&] { return SquaredLength(BodyVelocity()); };

    if (distance >= proximity) {
        moveDirection = Normalized(StreetToWorld(dx, dz - offset));
        if (clear()) {
            Move(moveDirection, walkSpeed);
            if (animator) animator->SetAnimatorFloat("MovementSpeed", speedSquared());
            return;
        }
    }
    if (distance <= proximity - margin) {
        moveDirection = Normalized(StreetToWorld(-dx, 0));
        if (clear()) {
            Move(moveDirection, walkBackwardSpeed);
            if (animator) animator->SetAnimatorFloat("MovementSpeed", -speedSquared());
            return;
        }
    }
    Move(Vec3(0), 0);
    if (animator) animator->SetAnimatorFloat("MovementSpeed", 0);
}

void EnemyActions::Ready() {
    if (isDead) return;
    SetState(UNITSTATE::IDLE);
    if (animator) {
        animator->SetAnimatorTrigger("Idle");
        animator->SetAnimatorFloat("MovementSpeed", 0);
    }
    Move(Vec3(0), 0);
}

// ---- Sensing

bool EnemyActions::WallSpotted() {
    const float radius = capsule ? capsule->Radius() : .5f;
    const Vec3 centre =
        capsule ? capsule->Self().PointToWorld(capsule->Center()) : Position() + Vec3(0, 1, 0);
    const Vec3 ahead = centre + Normalized(moveDirection) * lookaheadDistance;
    wallspotted = Physics::CheckSphere(ahead, radius, {.mask = CollisionLayer, .triggers = false});
    return wallspotted;
}

bool EnemyActions::PitfallSpotted() {
    if (ignoreCliffs) return cliffSpotted = false;
    const float radius = capsule ? capsule->Radius() : .5f;
    // Only movement along the street counts. With a radius of .5, no lookahead and a direction
    // that is .6 along the street, the ray goes down .3 ahead; a move purely in depth tests the
    // ground under the enemy itself.
    const float reach = (radius + lookaheadDistance) * Along(Normalized(moveDirection));
    const Vec3 start = Position() + streetAxis * reach + axis::Up * PitfallRayStart;
    cliffSpotted =
        !Physics::Raycast({start, -axis::Up}, PitfallRayLength, {.mask = CollisionLayer, .triggers = false});
    return cliffSpotted;
}

bool EnemyActions::IsGrounded() const {
    // Narrower than the capsule, so that a wall beside it does not count as ground. For a radius
    // of .5 the sphere has .45 and its centre is .35 up, which puts its bottom .1 below the feet.
    const float radius = (capsule ? capsule->Radius() : .5f) * .9f;
    return Physics::CheckSphere(Position() + Vec3(0, radius - GroundReach, 0), radius,
                                {.mask = CollisionLayer, .triggers = false});
}

// ---- Attacking

void EnemyActions::ATTACK() {
    if (!AttackPlayerAirborne && TargetJumping()) return;
    if (AttackList.empty()) return Ready();
    SetState(UNITSTATE::ATTACK);
    Move(Vec3(0), 0);
    if (target) TurnToDir(FacingTowards(target->Position()));
    const int count = static_cast<int>(AttackList.size());
    // Taken in turn, three attacks run 0, 1, 2, 0. The clamp brings a counter from outside the
    // list back into it.
    const int index = PickRandomAttack ? Random::Range(0, count) : std::clamp(AttackCounter, 0, count - 1);
    const DamageObject& attack = AttackList[index];
    if (animator && !attack.animTrigger.empty()) animator->SetAnimatorTrigger(attack.animTrigger);
    lastAttackTime = static_cast<float>(Time::Now());
    // A copy, so that naming the inflictor leaves `AttackList` unchanged. `CheckForHit` takes its
    // reach and size from here.
    lastAttack = attack;
    lastAttack.inflictor = Self();
    CallAfter(attack.duration, &EnemyActions::Ready);
    if (!PickRandomAttack) AttackCounter = (index + 1) % count;
}

void EnemyActions::CheckForHit() {
    const Vec3 centre = Position() + streetAxis * (Sign(currentDirection) * lastAttack.collDistance) +
                        axis::Up * lastAttack.collHeight;
    const Vec3 size(lastAttack.CollSize, lastAttack.CollSize, hitZRange);
    // Its depth runs across the street.
    const Quat square = LookRotation(Depth());
    // One receiver may have several colliders in the box; this list lets the blow strike it only
    // once.
    std::vector<IDamagable*> struck;
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(centre, size, square, {.mask = HitLayerMask, .triggers = false})) {
        if (!collider || collider->Self().IsWithin(Self())) continue;
        Ref<IDamagable> receiver = collider->Self().Get<IDamagable>();
        if (!receiver) receiver = collider->Owner().Get<IDamagable>();
        if (!receiver || std::ranges::find(struck, receiver.Ptr()) != struck.end()) continue;
        struck.push_back(receiver.Ptr());
        receiver->Hit(lastAttack);
    }
}

// ---- Being hit

void EnemyActions::Defend() {
    if (animator) {
        animator->ShowDefendEffect();
        animator->SetAnimatorTrigger("Defend");
    }
    PlayAt("DefendHit", Position());
    // The blow cancelled whatever was due to end this one.
    CallAfter(hitRecoveryTime, &EnemyActions::Ready);
}

// By default an enemy still flying in KNOCKDOWN or already in GROUNDHIT takes nothing, as neither
// is in `HitableStates`. One that lies in KNOCKDOWNGROUNDED takes only ground attacks.
void EnemyActions::Hit(const DamageObject& damage) {
    if (isDead || !Contains(HitableStates, enemyState)) return;
    const bool lying = enemyState == UNITSTATE::KNOCKDOWNGROUNDED;
    if (lying && !damage.isGroundAttack) return;

    // Ends what was under way, such as the `Ready` due after its own attack or the wait of a
    // knock-down. A reaction below that scheduled no recovery would leave the enemy stuck in its
    // state.
    CancelCalls();
    StopRoutines();
    Move(Vec3(0), 0);

    // A draw from 0 to 100 that falls below `defendChance` blocks the blow before any damage: 0
    // never blocks, 25 blocks about one in four. `DefenceOverride` breaks through, and a lying
    // enemy cannot block.
    if (!damage.DefenceOverride && !lying && Contains(defendableStates, enemyState) &&
        Random::Range(0.f, 100.f) < defendChance) {
        return Defend();
    }

    PlayAt(damage.hitSFX, Position());
    if (animator) {
        animator->ShowHitEffect();
        animator->CamShake(HitShake);
    }
    if (damage.slowMotionEffect)
        if (const Ref<CamSlowMotionDelay> slow = SlowMotion()) slow->StartSlowMotionDelay(HitSlowMotion);
    if (const Ref<HealthSystem> health = Get<HealthSystem>()) {
        health->SubstractHealth(damage.damage);
        if (health->isDead()) return;
    }

    if (lying) {
        StartRoutine(GroundHit());
        return;
    }
    const Ref<Object> attacker = damage.inflictor;
    if (attacker) TurnToDir(FacingTowards(attacker->Position()));
    if (damage.knockDown) {
        StartRoutine(KnockDownSequence(attacker));
        return;
    }
    if (animator) animator->SetAnimatorTrigger(Random::Chance(.5f) ? "Hit1" : "Hit2");
    SetState(UNITSTATE::HIT);
    // The push takes the body from here.
    updateVelocity = false;
    if (animator) animator->AddForce(-KnockbackForce);
    if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(Self());
    CallAfter(hitRecoveryTime, &EnemyActions::Ready);
}

// Runs launch, rise, fall, slide, lying and standing up in that order. A ground hit during the
// slide or the lying stops this routine through `Hit`, and `GroundHit` takes over the rest.
Routine EnemyActions::KnockDownSequence(Ref<Object> inflictor) {
    SetState(UNITSTATE::KNOCKDOWN);
    if (animator) animator->StopRoutines();
    co_await NextPhysicsStep();

    const DIRECTION direction = inflictor ? FacingTowards(inflictor->Position()) : currentDirection;
    TurnToDir(direction);
    if (animator) animator->SetAnimatorTrigger("KnockDown_Up");
    if (IsGrounded()) {
        // Thrown away from the attacker: forces of 4 and 5 give 4 along the street and 5 up. An
        // enemy already in the air gets no launch and keeps the speed it has.
        SetVelocityNow(StreetToWorld(-Sign(direction) * KnockbackForce, 0) + axis::Up * KnockdownUpForce);
        co_await NextPhysicsStep();
    }

    // One limit for both loops below: the first waits until the vertical speed turns negative, the
    // second until the feet reach the ground.
    const double giveUp = Time::Now() + LongestFlight;
    while (BodyVelocity().y >= 0 && Time::Now() < giveUp) co_await NextPhysicsStep();
    if (animator) animator->SetAnimatorTrigger("KnockDown_Down");
    while (!IsGrounded() && Time::Now() < giveUp) co_await NextPhysicsStep();

    const Vec3 landing = BodyVelocity();
    if (animator) {
        animator->SetAnimatorTrigger("KnockDown_End");
        animator->CamShake(KnockDownShake);
        animator->SetAnimatorFloat("MovementSpeed", 0);
        animator->ShowDustEffectLand();
    }
    PlayAt("Drop", Position());
    SetState(UNITSTATE::KNOCKDOWNGROUNDED);
    // A moment rather than a wait, so that a stamp does not start the count again. With a timeout
    // of 1 it lies 1.5 seconds after the landing.
    standUpAt = Time::Now() + SlideSeconds + KnockdownTimeout;

    // The slide along the road dies out.
    for (float t = 0; t < 1; t += Time::PhysicsStep / SlideSeconds) {
        // Read anew each step, so the body can still drop while its slide fades. At t = .5 half of
        // the landing speed along the road is left.
        const float vy = BodyVelocity().y;
        const Vec3 from(landing.x, vy + Physics::Gravity.y * Time::PhysicsStep, landing.z);
        SetVelocityNow(Lerp(from, Vec3(0, vy, 0), std::clamp(t, 0.f, 1.f)));
        co_await NextPhysicsStep();
    }
    SetVelocityNow(Vec3(0, BodyVelocity().y, 0));
    co_await Seconds(LyingLeft());
    StandUp();
}

// Say the enemy is due up 1.5 seconds after landing and recovers in .4. A stamp at 1 is over at
// 1.4 and leaves .1 to lie; one at 1.3 is over at 1.7, so `LyingLeft` gives 0.
Routine EnemyActions::GroundHit() {
    SetState(UNITSTATE::GROUNDHIT);
    if (animator) {
        animator->SetAnimatorTrigger("GroundHit");
        animator->SetAnimatorFloat("MovementSpeed", 0);
    }
    co_await Seconds(hitRecoveryTime);
    SetState(UNITSTATE::KNOCKDOWNGROUNDED);
    co_await Seconds(LyingLeft());
    StandUp();
}

float EnemyActions::LyingLeft() const { return std::max(0.f, static_cast<float>(standUpAt - Time::Now())); }

// By default STANDUP can be hit but not defended. Such a blow cancels the `Ready` scheduled here.
void EnemyActions::StandUp() {
    if (animator) animator->SetAnimatorTrigger("StandUp");
    SetState(UNITSTATE::STANDUP);
    CallAfter(standUpTime, &EnemyActions::Ready);
}

// ---- Its end, and its own values

void EnemyActions::DestroyUnit() { OnUnitDestroy.Raise(Self()); }

// Scales in place, so a second call would scale the scaled values again. An `attackInterval` of
// 1.2 ends up between .84 and 1.8, a `walkSpeed` of 1.95 between 1.56 and 2.34.
void EnemyActions::SetRandomValues() {
    const auto near = [] { return Random::Range(.8f, 1.2f); };
    const auto wide = [] { return Random::Range(.7f, 1.5f); };
    walkSpeed *= near();
    walkBackwardSpeed *= near();
    KnockdownUpForce *= near();
    attackInterval *= wide();
    KnockdownTimeout *= wide();
    KnockbackForce *= wide();
}

std::string EnemyActions::GetRandomName() const {
    std::vector<std::string> names;
    std::istringstream lines(enemyNamesList);
    for (std::string line; std::getline(lines, line);) {
        // Windows line ends leave a carriage return; it goes first, so that a blank line is
        // skipped there too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
    return names.empty() ? std::string() : Random::Pick(names);
}

}  // namespace secret_mode
