// The attacks: combos, running, jumping and ground attacks, and what a blow reaches. Being hit and dying are
// in `player_combat_hits.cpp`, the weapons in `player_combat_weapons.cpp`.
#include "gameplay/secret_mode/hero/player_combat.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/enemies/enemy_actions.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "gameplay/secret_mode/hero/player_movement.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace secret_mode {

namespace {

// Until the jump kick's foot is out.
constexpr float JumpKickWindUp = .1f;
constexpr float JumpKickShake = .1f;

// A fighter's state can sit in a `UnitState` or in `EnemyActions`, so either one saying that it is
// down is enough. Both are sought up through the parents, since the object may be only a part of
// the fighter.
bool LiesOnTheGround(const Object& fighter) {
    if (const Ref<UnitState> state = fighter.GetInParents<UnitState>()) {
        if (state->currentState == UNITSTATE::KNOCKDOWNGROUNDED) return true;
    }
    const Ref<EnemyActions> enemy = fighter.GetInParents<EnemyActions>();
    return enemy && enemy->enemyState == UNITSTATE::KNOCKDOWNGROUNDED;
}

}  // namespace

void PlayerCombat::OnCreate() {
    playerState = Get<UnitState>();
    animator = Self().GetInTree<UnitAnimator>(Search::All);
    rb = Get<Rigidbody>();
    health = Get<HealthSystem>();
    movement = Get<PlayerMovement>();
}

void PlayerCombat::OnStart() {
    if (invulnerableDuringJump) {
        std::erase(AttackStates, UNITSTATE::JUMPING);
        std::erase(AttackStates, UNITSTATE::JUMPKICK);
    }
}

void PlayerCombat::OnEnable() {
    InputManager::onInputEvent.Add(*this, &PlayerCombat::CombatInputEvent);
    InputManager::onDirectionInputEvent.Add(*this, &PlayerCombat::MovementInputEvent);
}

void PlayerCombat::OnDisable() {
    InputManager::onInputEvent.RemoveAll(*this);
    InputManager::onDirectionInputEvent.RemoveAll(*this);
}

UNITSTATE PlayerCombat::State() const { return playerState ? playerState->currentState : UNITSTATE::IDLE; }

void PlayerCombat::SetState(UNITSTATE state) {
    if (playerState) playerState->SetState(state);
}

bool PlayerCombat::IsGrounded() const { return movement ? movement->IsGrounded() : isGrounded; }

// The way the stick points is the way the next blow goes, also in the middle of a combo.
void PlayerCombat::MovementInputEvent(Vec2 direction, bool /*doubleTapActive*/) {
    // A stick with no sideways part gives no facing, so the last one stands.
    if (isDead || direction.x == 0) return;
    if (!Contains(AttackStates, State()) && !Contains(MovementStates, State())) return;
    currentDirection = defendDirection = Facing(-direction.x);
}

// Sorts a press into one kind of attack; the cases are tried in order and the first that fits
// wins: out of a run, picking up, the weapon, a foe on the ground, a new combo blow, a queued one,
// and last the jump kick. Moving a case changes what the same press does. "Defend" is noted before
// the filters, because its release counts too and because it must be tracked in states that allow
// no attack.
void PlayerCombat::CombatInputEvent(const std::string& action, BUTTONSTATE state) {
    if (action == "Defend" && state != BUTTONSTATE::HOLD) defendPressed = state == BUTTONSTATE::PRESS;
    if (state != BUTTONSTATE::PRESS || (action != "Punch" && action != "Kick")) return;
    if (isDead || !Contains(AttackStates, State())) return;

    const bool punch = action == "Punch";
    const UNITSTATE current = State();
    const UNITSTATE same = punch ? UNITSTATE::PUNCH : UNITSTATE::KICK;
    const std::vector<DamageObject>& combo = punch ? PunchCombo : KickCombo;
    const int lastEntry = static_cast<int>(combo.size()) - 1;
    isGrounded = IsGrounded();

    if (current == UNITSTATE::RUN && isGrounded) {
        if (animator) animator->SetAnimatorBool("Run", false);
        return doAttack(punch ? RunningPunch : RunningKick, UNITSTATE::ATTACK, action);
    }
    // Only an empty hand picks up; with a weapon held the same punch falls through to
    // `useCurrentWeapon`.
    if (punch && isGrounded && itemInRange && !hasWeapon) {
        SetState(UNITSTATE::PICKUPITEM);
        if (animator) animator->SetAnimatorTrigger("Pickup");
        SetVelocity(Vec3(0));
        // The item is taken at .2 seconds and the hero is freed at .3, so it is in hand before the
        // next punch can be accepted.
        CallAfter(.2f, &PlayerCombat::pickupItem);
        CallAfter(.3f, &PlayerCombat::Ready);
        return;
    }
    if (punch && isGrounded && hasWeapon) return useCurrentWeapon();
    // `current != same` lets a punch combo go on over a fallen foe, while a kick out of a punch
    // may still become a ground kick.
    if (isGrounded && current != same && NearbyEnemyDown()) {
        return doAttack(punch ? GroundPunchData : GroundKickData,
                        punch ? UNITSTATE::GROUNDPUNCH : UNITSTATE::GROUNDKICK, action);
    }
    // One before the first entry, so that the next step of +1 lands on entry 0.
    if (resetComboChainOnChangeCombo && action != lastAttackInput) attackNum = -1;
    if (isGrounded && current != UNITSTATE::PUNCH && current != UNITSTATE::KICK) {
        if (combo.empty()) return;
        // A blow at 5.0 with a duration of .4 and a reset time of .3 keeps the combo open until
        // 5.7. In a combo of three, a press at 5.5 after entry 0 gives entry 1; one at 6.0, or one
        // after entry 2, gives entry 0.
        const bool inTime =
            hasLastAttack && Time::Now() < lastAttackTime + lastAttack.duration + lastAttack.comboResetTime;
        const bool queued = continuePunchCombo || continueKickCombo;
        attackNum = inTime && !queued && attackNum < lastEntry ? attackNum + 1 : 0;
        return doAttack(combo[static_cast<size_t>(attackNum)], same, action);
    }
    if (isGrounded && current == same && attackNum < lastEntry) {
        // A press during the same kind of blow is only remembered, and `Ready` plays it when the
        // blow ends. Pressing more often sets the same flag, so one blow queues at most one
        // follower.
        continuePunchCombo = punch;
        continueKickCombo = !punch;
        return;
    }
    if (!isGrounded) {
        // In the air a punch and a kick both end up here, with or without a weapon.
        doAttack(JumpKickData, UNITSTATE::JUMPKICK, action);
        StartRoutine(JumpKickInProgress());
    }
}

// Starts a blow and records it. `lastAttack` is a copy, since the inflictor is written into it,
// and the hit box, the hits and the combo's timing all read from it until the next blow. `Ready`
// is booked at the end to close the blow or chain the next.
void PlayerCombat::doAttack(const DamageObject& damage, UNITSTATE state, const std::string& input) {
    // The blow before may still have its end pending: a ground punch out of a kick, say.
    CancelCall(&PlayerCombat::Ready);
    if (animator && !damage.animTrigger.empty()) animator->SetAnimatorTrigger(damage.animTrigger);
    SetState(state);
    lastAttack = damage;
    lastAttack.inflictor = Self();
    hasLastAttack = true;
    // Cleared for each blow; `CheckForHit` sets it, and `Ready` reads it to decide whether the
    // combo may go on.
    targetHit = false;
    lastAttackTime = static_cast<float>(Time::Now());
    lastAttackInput = input;
    // Kept apart from `currentDirection`, which the stick can change during the blow:
    // `CheckForHit` goes on striking the way the blow began.
    lastAttackDirection = currentDirection;
    Face(currentDirection);
    // The push sets the velocity itself, so a stop first would only lose it a step.
    if (damage.forwardForce > 0 && animator) {
        // Drops a stop that is still waiting for the physics step, which would otherwise wipe out
        // the push.
        updateVelocity = false;
        animator->AddForce(damage.forwardForce);
    } else if (IsGrounded()) {
        SetVelocity(Vec3(0));
    }
    // A jump kick has no timed end: it lasts until something else changes the state, which also
    // ends `JumpKickInProgress`.
    if (state != UNITSTATE::JUMPKICK) CallAfter(damage.duration, &PlayerCombat::Ready);
}

void PlayerCombat::Ready() {
    if (isDead) return;
    // With `comboContinueOnHit`, a blow that struck nobody loses its queued follower, and the zero
    // time closes the combo window, so the next press starts at entry 0.
    if (comboContinueOnHit && !targetHit) {
        continuePunchCombo = continueKickCombo = false;
        lastAttackTime = 0;
    }
    if (continuePunchCombo || continueKickCombo) {
        const bool punch = continuePunchCombo;
        const std::vector<DamageObject>& combo = punch ? PunchCombo : KickCombo;
        // Cleared before the next blow starts, so one queued press gives one blow and a fresh
        // press can queue again.
        continuePunchCombo = continueKickCombo = false;
        // In a combo of three, entry 1 is followed by 2, and 2 by 0. An empty combo also gives 0,
        // which the check below turns away before it can index the list.
        attackNum = attackNum + 1 < static_cast<int>(combo.size()) ? attackNum + 1 : 0;
        if (attackNum < static_cast<int>(combo.size()) &&
            !combo[static_cast<size_t>(attackNum)].animTrigger.empty()) {
            // Returning here keeps the state from dropping to `IDLE` between two blows; a next
            // entry without a trigger ends the chain instead.
            return doAttack(combo[static_cast<size_t>(attackNum)], punch ? UNITSTATE::PUNCH : UNITSTATE::KICK,
                            punch ? "Punch" : "Kick");
        }
    }
    SetState(UNITSTATE::IDLE);
}

std::vector<Ref<Collider>> PlayerCombat::HitBox(DIRECTION direction) const {
    // The box lies in front of the fighter: at x 4 with `collDistance` 1.5, a direction whose sign
    // is 1 puts its centre at 5.5, and one of -1 at 2.5.
    const Vec3 center =
        Position() + Vec3(Sign(direction) * lastAttack.collDistance, lastAttack.collHeight, 0);
    const Vec3 size{lastAttack.CollSize, lastAttack.CollSize, hitZRange};
    return Physics::OverlapBox(center, size, NoRotation, {.mask = HitLayerMask, .triggers = false});
}

// Strikes everything in the box of the last recorded blow, so `doAttack` has to have run first.
// Each call strikes anew: the list of those struck is kept for one call only.
void PlayerCombat::CheckForHit() {
    const std::vector<Ref<Collider>> found = HitBox(lastAttackDirection);
    if (found.empty()) targetHit = false;
    // A fighter of several colliders takes the blow once.
    std::vector<IDamagable*> struck;
    for (const Ref<Collider>& collider : found) {
        // The collider may belong to a limb, so the one that takes the damage is sought up through
        // its parents.
        const Ref<IDamagable> receiver = collider->Self().GetInParents<IDamagable>();
        if (!receiver || std::find(struck.begin(), struck.end(), receiver.Ptr()) != struck.end()) continue;
        struck.push_back(receiver.Ptr());
        receiver->Hit(lastAttack);
        targetHit = true;
    }
    // Told once for each check that lands, however many foes it struck.
    if (lastAttackInput == "WeaponAttack" && targetHit && hasWeapon) currentWeapon.onHitSomething();
}

// Each foe is kicked once a jump, however long the foot stays in it.
Routine PlayerCombat::JumpKickInProgress() {
    if (animator) animator->SetAnimatorBool("JumpKickActive", true);
    std::vector<Ref<Object>> alreadyHit;
    co_await Seconds(JumpKickWindUp);
    // Tested again after the wind-up, so a kick that ends within that tenth of a second strikes
    // nobody.
    while (State() == UNITSTATE::JUMPKICK) {
        for (const Ref<Collider>& collider : HitBox(currentDirection)) {
            if (!collider) continue;
            const Ref<IDamagable> receiver = collider->Self().GetInParents<IDamagable>();
            // The receiver is only an interface; the cast finds the object that carries it, so
            // that all colliders of one foe count as the same entry. A collider with no receiver
            // is listed under its own object and then passed over.
            const auto* component = dynamic_cast<const Component*>(receiver.Ptr());
            const Ref<Object> struck = component ? &component->Self() : &collider->Self();
            if (std::find(alreadyHit.begin(), alreadyHit.end(), struck) != alreadyHit.end()) continue;
            alreadyHit.push_back(struck);
            if (!receiver) continue;
            receiver->Hit(lastAttack);
            Shake(JumpKickShake);
        }
        co_await NextFrame();
    }
    // A landing says so too, but a hero that stepped off a kerb and kicked lands without one.
    if (animator) animator->SetAnimatorBool("JumpKickActive", false);
}

// True if a foe within `GroundAttackDistance` is both in front of the hero and lying down;
// `CombatInputEvent` then picks the ground attack over the combo.
bool PlayerCombat::NearbyEnemyDown() const {
    const auto near = Physics::OverlapSphere(Position(), GroundAttackDistance,
                                             {.mask = LayerMask{EnemyLayer}, .triggers = false});
    for (const Ref<Collider>& collider : near) {
        Object& enemy = collider->Owner();
        if (FacesTowards(enemy) && LiesOnTheGround(enemy)) return true;
    }
    return false;
}

bool PlayerCombat::FacesTowards(const Object& other) const {
    // The signs must agree: a hero at 3 with a foe at 5 gives 2, which is in front only when the
    // direction's sign is 1. A foe at exactly the same x gives 0 and counts as not faced.
    return (other.Position().x - Position().x) * static_cast<float>(Sign(currentDirection)) > 0;
}

// Keeps the facing held here, in the animator and in the movement the same; a fighter without a
// movement component is turned directly.
void PlayerCombat::Face(DIRECTION direction) {
    currentDirection = direction;
    if (animator) animator->currentDirection = direction;
    if (movement) {
        movement->SetDirection(direction);
    } else {
        Self().SetRotation(FacingRotation(direction));
    }
}

void PlayerCombat::SetVelocity(Vec3 velocity) {
    // Only stored here, and written to the body at the next physics step; of two calls before that
    // step the later one counts.
    fixedVelocity = velocity;
    updateVelocity = true;
}

void PlayerCombat::OnPhysicsStep() {
    isGrounded = IsGrounded();
    if (!updateVelocity || !rb) return;
    // Each request is applied once, so afterwards pushes and the movement can change the velocity
    // freely.
    updateVelocity = false;
    rb->SetVelocity(fixedVelocity);
}

void PlayerCombat::OnUpdate() { Defend(); }

bool PlayerCombat::DefendHeld() const {
    // With an input manager its held key decides; without one, the flag that `CombatInputEvent`
    // keeps from presses and releases does.
    return InputManager::Instance ? InputManager::Instance->defendKeyDown : defendPressed;
}

// The guard is up for as long as "Defend" is held, turned wherever the stick last pointed. The hero stops as
// it goes up, and after that only a blow on the guard moves it.
void PlayerCombat::Defend() {
    if (isDead) return;
    const bool held = DefendHeld();
    if (held && Contains(DefendStates, State())) {
        if (State() != UNITSTATE::DEFEND) SetVelocity(Vec3(0));
        SetState(UNITSTATE::DEFEND);
        if (animator) animator->SetAnimatorBool("Defend", true);
        currentDirection = defendDirection;
        if (animator) animator->currentDirection = defendDirection;
        if (movement) movement->currentDirection = defendDirection;
    } else if (!held && State() == UNITSTATE::DEFEND) {
        if (animator) animator->SetAnimatorBool("Defend", false);
        SetState(UNITSTATE::IDLE);
    }
}

void PlayerCombat::OnLateUpdate() { FollowRootMotion(); }

// A clip that walks its model away from the fighter takes the fighter along, and the model comes back under
// it. Height stays with the model: that is the clip's own.
void PlayerCombat::FollowRootMotion() {
    if (!animator || !animator->animator) return;
    Object& model = animator->Self();
    // A model that is the fighter itself, or lies outside its tree, has no offset of its own to
    // hand over.
    if (&model == &Self() || !model.IsWithin(Self())) return;
    const Vec3 local = model.LocalPosition();
    if (local.x == 0 && local.z == 0) return;
    // Measured before the model is put back, since the reset below wipes it out. For a model
    // directly under a fighter at x 2 that has walked to 2.5, the offset is .5: the model returns
    // to its origin, the fighter moves to 2.5, and the model is seen where it was.
    Vec3 offset = model.Position() - Position();
    offset.y = 0;
    model.SetLocalPosition({0, local.y, 0});
    Self().Move(offset);
}

void PlayerCombat::PlayAbove(const std::string& sound) {
    if (!sound.empty() && animator) animator->PlaySFX(sound);
}

void PlayerCombat::PlayAt(const std::string& sound) {
    if (!sound.empty()) GlobalAudioPlayer::PlaySFXAtPosition(sound, Position());
}

void PlayerCombat::Shake(float intensity) {
    if (animator) animator->CamShake(intensity);
}

}  // namespace secret_mode
