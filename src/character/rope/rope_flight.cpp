// Flying on the rope to a wall, and clinging to it or giving up.
#include "character/hub/robot_controller.h"
#include "character/rope/rope.h"
#include "character/rope/rope_climbing_ability.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

namespace {
constexpr float ArrivalCastRadius = 0.6f;
constexpr float ArrivalCastHeight = 1.5f;
constexpr float ArrivalCastReach = 4;
}  // namespace

void RopeClimbingAbility::BeginFlight() {
    // Only a rope still at Default may start a flight, so a second call cannot restart the wait.
    if (ropeState != RopeShootState::Default) return;
    ropeState = RopeShootState::FlyStarting;
    Body().SetGravity(false);
    startTime = Time::Now();
    PlayRopeSound();
    playerController->mAnimator->CrossFade("rope_Flying", StateFade);
    isFlying = true;
}

void RopeClimbingAbility::FlyStartStep() {
    if (Time::Now() - startTime <= flyStartDelay) return;
    Body().SetVelocity(Vec3(0));
    Body().Self().SetRotation(LookRotation(targetDirection()));
    Body().AddForce(targetDirection() * ropeStartForce, ForceMode::Impulse);
    ropeState = RopeShootState::Flying;
}

void RopeClimbingAbility::FlyingStep() {
    Rig().LookAt(target.point);
    // Replaces the velocity at each step, so the impulse from FlyStartStep does not add to it;
    // with ropeForce 500 and a 0.02 s step the speed is 10 m/s.
    Body().SetVelocity(targetDirection() * ropeForce * Time::Delta());

    const Ray cast{Rig().Position() + axis::Up * ArrivalCastHeight, Rig().Forward()};
    // Whatever the mask hits within reach ends the flight, even if it is not the anchored
    // building.
    if (auto hit = Physics::SphereCast(cast, ArrivalCastRadius, ArrivalCastReach, {.mask = ropeLayerMask})) {
        // Moves the anchor to the surface reached, which is where FinishFlying puts the rig.
        target.point = hit->point;
        target.normal = hit->normal;
        Body().SetVelocity(Vec3(0));
        // A vertical wall's normal gives 0, below 0.5, and is clung to; a flat roof's gives 1 and
        // cancels.
        if (IsClimbAngle(hit->normal)) {
            FinishFlying();
        } else {
            CancelFlying();
        }
    }
    if (playerController->isClimbing) {
        EndRope();
        actualRope->Disable();
    }
}

// The rope's part is over, whatever comes next.
void RopeClimbingAbility::EndRope() {
    isFlying = false;
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

// Gravity stays off from BeginFlight, so the hero does not slide down the wall.
void RopeClimbingAbility::FinishFlying() {
    EndRope();
    Body().SetVelocity(Vec3(0));
    Body().SetAngularVelocity(Vec3(0));
    actualRope->Disable();
    Rig().SetPosition(target.point);
    Rig().SetRotation(LookRotation(-target.normal, axis::Up));
    isClimbing = true;
}

void RopeClimbingAbility::CancelFlying() {
    const Vec3 facing = Flat(Rig().Forward());
    // Looking straight up or down leaves no level direction, so the rotation is kept.
    if (facing != Vec3(0)) Self().SetRotation(LookRotation(facing));
    playerController->mAnimator->SetTrigger("ropeFlyCancel");
    Body().SetGravity(true);
    EndRope();
    actualRope->Disable();
    ShowHideWeapon(true);
}

}  // namespace Zorvik
