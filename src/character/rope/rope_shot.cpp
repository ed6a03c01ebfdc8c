// Casting the rope, and hooking and yanking what it caught.
#include "character/health/health.h"
#include "character/health/hitable.h"
#include "character/hub/robot_controller.h"
#include "character/rope/rope.h"
#include "character/rope/rope_climbing_ability.h"
#include "combat/aim/aim_lock_controller.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

namespace {
// The rope holds a building this far below where it hit, and a target this far below, then lifts the
// line's end back up by as much.
constexpr Vec3 AnchorDrop{0, 1, 0};
// A yanked body lands this far to one side of the hero, along the world's x axis.
constexpr float PullSideOffset = 3;
constexpr float PullDamage = 100;
}  // namespace

void RopeClimbingAbility::ShootRope() {
    // The step's own time: the frame's would make the wait depend on the frame rate.
    shootDelay -= Time::Delta();
    if (shootDelay > 0) return;

    const Ray aim = AimLockController::instance->GetRayFromPlayerCamera();
    const auto hit = Physics::Raycast(aim, ropeCheckDistance, {.mask = ropeLayerMask, .triggers = false});
    if (!hit) {
        ropeIsActive = false;
        Body().SetGravity(true);
        return;
    }
    if (!TakeAnchor(*hit)) ropeIsActive = false;
}

// Decides what the rope caught; false when it is nothing that a rope holds.
bool RopeClimbingAbility::TakeAnchor(const RaycastHit& hit) {
    target = hit;
    Object& struck = hit.collider->Self();
    Object& owner = AnchorObject();

    if (struck.Get<IRopeDragable>()) {
        actualRope->ShootMovingTarget(struck, movingTargetOffset, ropeExpandTime, ropeStaraighteningTime,
                                      false);
        LookAtTargetPoint();
        ShowHideWeapon(false);
        BeginDrag();
        return true;
    }
    if (struck.HasTag(tags::Buildings)) {
        Log::Debug("Here");
        actualRope->ShootMovingTarget(struck, movingTargetOffset, ropeExpandTime, ropeStaraighteningTime,
                                      false);
        LookAtTargetPoint();
        ShowHideWeapon(false);
        target.point -= AnchorDrop;
        actualRope->ShootTarget(target.point + AnchorDrop, ropeExpandTime, ropeStaraighteningTime, false);
        BeginFlight();
        return true;
    }
    if (owner.HasTag(tags::TrafficCar) || owner.HasTag(tags::Police)) {
        if (Ref<Rigidbody> body = owner.Get<Rigidbody>()) body->SetConstraints(Freeze::None);
        ShowHideWeapon(false);
        Hook();
        BeginDrag();
        return true;
    }
    if (owner.HasTag(tags::Enemy) || owner.HasTag(tags::NPC)) {
        if (owner.HasTag(tags::NPC)) Log::Debug("Here in the npc");
        Hook();
        ShowHideWeapon(false);
        BeginDrag();
        return true;
    }
    return false;
}

void RopeClimbingAbility::Hook() {
    target.point -= AnchorDrop;
    Object& struck = target.collider->Self();
    movingTargetOffset = target.point - struck.Position() + AnchorDrop;
    actualRope->ShootMovingTarget(struck, movingTargetOffset, ropeExpandTime, ropeStaraighteningTime, false);
}

void RopeClimbingAbility::BeginDrag() {
    if (ropeState != RopeShootState::Default) return;
    startTime = Time::Now();
    ropeState = RopeShootState::DragStarting;
    playerController->mAnimator->CrossFade("rope_drag", StateFade);
    PlayRopeSound();
}

void RopeClimbingAbility::DragStep() {
    if (Time::Now() - startTime <= dragDelay) return;
    actualRope->state = State::dragDecreasing;
    actualRope->startTime = Time::Now();
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    if (!target.collider) return ShowHideWeapon(true);

    // Only cars and people come flying; a police car, or anything else that was hooked, stays put.
    Object& owner = AnchorObject();
    Ref<Rigidbody> body = owner.Get<Rigidbody>();
    if (owner.HasTag(tags::TrafficCar)) {
        if (body) Pull(*body);
    } else if (owner.HasTag(tags::Enemy) || owner.HasTag(tags::NPC)) {
        if (Ref<Health> health = owner.Get<Health>()) {
            health->ApplyDamage(PullDamage, false);
            if (body) Pull(*body);
        }
    }
    ShowHideWeapon(true);
}

void RopeClimbingAbility::Pull(Rigidbody& body) {
    body.SetKinematic(false);
    const float side = Random::Chance(0.5f) ? PullSideOffset : -PullSideOffset;
    const Vec3 landing = Position() + Vec3(side, 0, 0);
    body.SetVelocity(-forceToPull * Normalized(body.Self().Position() - landing));
}

void RopeClimbingAbility::PlayRopeSound() {
    if (Ref<AudioSource> sound = actualRope->Get<AudioSource>()) sound->Play();
}

}  // namespace Zorvik
