/*
 * Independent components that pose their own object from another one's position or pose, and a
 * chain of pieces that is aligned on request.
 */
#include "core/motion/orbiting.h"

#include "combat/aim/aim_lock_controller.h"
#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/scene/object.h"

namespace {

// Where the orbit starts: just behind the player's own position.
constexpr Vec3 OrbitStart{0, 0, .5f};

}  // namespace

void RotateAroundObjec::OnStart() {
    if (!target) return;
    // Stored once for the first look; the circling reads the target's current position instead.
    point = target->Position();
    Self().LookAt(point);
}

void RotateAroundObjec::OnUpdate() {
    if (target) Self().TurnAround(target->Position(), axis::Up, speedMod * Time::Delta());
}

void Orbit::OnStart() {
    if (player) offset = player->Position() + OrbitStart;
}

void Orbit::OnLateUpdate() {
    if (!player) return;
    // The turned vector is stored back, so turns add up while its length stays the same. At the
    // default speed an axis value of 10 swings it by 27 degrees.
    offset = AngleAxis(Controls::Axis("Mouse X") * turnSpeed, axis::Up) * offset;
    Self().SetPosition(player->Position() + offset);
    Self().LookAt(player->Position());
}

void localLookAt::OnUpdate() {
    AimLockController* aim = AimLockController::instance.Ptr();
    const Ref<Object> locked = aim ? aim->CurrentLockedTarget : Ref<Object>();
    // The object faced is the locked target's first child, not the target itself. Without one the
    // rotation is cleared, but Point keeps the last mark.
    Ref<Object> mark = locked ? locked->Child(0) : Ref<Object>();
    if (mark) {
        Point = mark;
        Self().LookAt(mark->Position());
    } else {
        Self().SetRotation(NoRotation);
    }
}

void ObjectPositionOnEnable::OnEnable() {
    if (ReferenceTransform) Self().SetWorldPose(ReferenceTransform->WorldPose());
}

void PrefabContainer::UpdateRotation() {
    if (Prefabs.size() < 2) return;
    // Goes front to back, as each pass replaces the rotation that the pass before handed on. Only
    // the last piece keeps what it was handed: of three, the third ends up turned like the second.
    for (size_t i = 1; i < Prefabs.size(); ++i) {
        Object& previous = *Prefabs[i - 1];
        Object& next = *Prefabs[i];
        previous.LookAt(next.Position());
        next.SetRotation(previous.Rotation());
    }
}
