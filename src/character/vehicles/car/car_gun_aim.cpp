/*
 * Each late update flattens the car's forward into one heading shared by the guns, then turns them
 * one by one, either along it or onto the target that the aim controller holds locked.
 */
#include "character/vehicles/car/car_gun_aim.h"

#include "combat/aim/aim_lock_controller.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"

void CarGunAim::OnLateUpdate() {
    Vec3 heading = Self().Forward();
    heading.y = 0;
    if (Length(heading) < .01f) return;
    heading = Normalized(heading);
    const Ref<AimLockController>& aim = AimLockController::instance;
    const Ref<Object> locked = aim ? aim->CurrentLockedTarget : nullptr;
    for (const Ref<Object>& gun : guns) {
        if (!gun) continue;
        if (locked) {
            const Vec3 way = locked->Position() + axis::Up * aimHeight - gun->Position();
            const float distance = Length(way);
            // The .5 m floor keeps the division by distance away from zero. At .85 a target may
            // stand about 31.8 degrees off the flat heading, and its height counts towards that
            // angle.
            if (distance > .5f && distance < reach && Dot(way / distance, heading) > widestTurn) {
                gun->SetRotation(LookRotation(way / distance));
                continue;
            }
        }
        gun->SetRotation(LookRotation(heading));
    }
}
