// Clinging to a wall: climbing with the stick, losing the wall, jumping off and climbing over the top.
#include "character/hub/robot_controller.h"
#include "character/rope/climbing_sensors.h"
#include "character/rope/rope_climbing_ability.h"
#include "character/rope/tweener.h"
#include "core/layers.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

namespace {
// Sprinting plays the climbing clips faster.
constexpr float SprintClimbBoost = 0.5f;
constexpr float WallCastRadius = 0.6f;
constexpr float WallCastHeight = 1.5f;
constexpr float WallCastReach = 3;
constexpr float ClimbOverSeconds = 0.2f;
// First straight up beside the wall, until the feet are as high as the top sensor, so that the body
// never cuts through the roof's edge on its way over.
constexpr float RiseSeconds = 0.15f;
// Metres beyond the top sensor, along the rig's forward, where the climb over ends: well onto the roof.
constexpr float ClimbOverReach = 10;
// Unless something stands on the roof nearer than that, such as a stair hut: the body, this round and
// this high above its feet, stops this far short of it.
constexpr float BodyRadius = 0.4f;
constexpr float BodyMiddle = 1;
constexpr float RoofClearance = 0.1f;
}  // namespace

void RopeClimbingAbility::ClimbStep() {
    if (sprintInput) vertical += SprintClimbBoost;

    const Ray cast{Rig().Position() + axis::Up * WallCastHeight, Rig().Forward()};
    if (auto hit = Physics::SphereCast(cast, WallCastRadius, WallCastReach, {.mask = ropeLayerMask})) {
        if (climbingDelay > 0) {
            Log::Debug("Here ");
            Rig().SetPosition(target.point);
        }
        Rig().SetRotation(LookRotation(-hit->normal));
    }

    if (!hasWall && climbingDelay < 0) {
        LetGoOfWall();
        Log::Debug("Has Not wall");
        return;
    }
    if (jumpInput) JumpOffWall();
}

void RopeClimbingAbility::PushOffWall(float force, bool turnAway) {
    isClimbing = false;
    Body().AddForce(-Rig().Forward() * force);
    if (turnAway) Tweener::Instance()->RotateTo(Rig(), LookRotation(-Rig().Forward()), TurnAwaySeconds);
    playerController->mAnimator->CrossFade("JumpFromWall", StateFade);
}

void RopeClimbingAbility::LetGoOfWall() {
    PushOffWall(ropeStartForce, false);
    Body().SetGravity(true);
}

void RopeClimbingAbility::JumpOffWall() {
    PushOffWall(ropeStartForce, true);
    Body().SetGravity(true);
    ShowHideWeapon(true);
}

void RopeClimbingAbility::ClimbOverTop() {
    isClimbing = false;
    playerController->mAnimator->SetTrigger(sprintInput ? "climbUpSprint" : "climbUpNormal");
    Body().SetGravity(true);
    Body().SetVelocity(Vec3(0));
    const Vec3 top = climbingSensor->TopPoint->LocalPosition();
    const Vec3 risen = Rig().Position() + axis::Up * (Self().PointToWorld(top).y - Rig().Position().y);
    // Level from there, whatever the rig's tilt on a leaning wall: a forward that dips would carry the feet
    // down through the roof, and the body would come to rest in it with nothing under the ground ray.
    const Vec3 ahead = Flat(Rig().Forward());
    const Vec3 onRoof = Flat(Self().PointToWorld(top)) + axis::Up * risen.y;
    const Vec3 over = ClearOfRoof(risen, onRoof + Normalized(ahead) * ClimbOverReach);
    Tweener::Instance()->MoveTo(Rig(), risen, RiseSeconds, [self = Ref<RopeClimbingAbility>(this), over] {
        if (!self) return;
        Tweener::Instance()->MoveTo(self->Rig(), over, ClimbOverSeconds, [self] {
            if (self) self->ShowHideWeapon(true);
        });
    });
}

// The end of the climb over, brought in front of whatever stands between the edge and it: a hut on the roof,
// or the world's unseen rim beyond a wall, which the move would otherwise pass through.
Vec3 RopeClimbingAbility::ClearOfRoof(Vec3 risen, Vec3 over) const {
    const Vec3 way = Flat(over - risen);
    const float reach = Length(way);
    if (reach <= 0) return over;
    const Ray path{risen + axis::Up * BodyMiddle, way / reach};
    const auto hit = Physics::SphereCast(path, BodyRadius, reach,
                                         {.mask = ropeLayerMask.With(layers::Edge), .triggers = false});
    if (!hit) return over;
    return risen + path.direction * std::max(hit->distance - RoofClearance, 0.f) +
           axis::Up * (over.y - risen.y);
}

}  // namespace Zorvik
