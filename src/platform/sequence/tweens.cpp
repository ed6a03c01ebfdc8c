/*
 * Starts tweens on an object's transform, mostly by giving `To` a getter and a setter. `LookAt`
 * and `Turn` pass their own openers to the runner, because they work out the rotation themselves.
 * The captured references to the object rely on the runner, which calls neither opener nor writer
 * once the target is gone.
 */
#include "platform/sequence/tweens.h"

#include "platform/scene/object.h"

namespace Tweens {

TweenHandle Move(Object& object, Vec3 position, float seconds) {
    return To(object, &Object::Position, &Object::SetPosition, position, seconds);
}

TweenHandle MoveLocal(Object& object, Vec3 position, float seconds) {
    return To(object, &Object::LocalPosition, &Object::SetLocalPosition, position, seconds);
}

TweenHandle MoveLocalY(Object& object, float y, float seconds) {
    const auto get = [](Object& moved) { return moved.LocalPosition().y; };
    const auto set = [](Object& moved, float height) {
        moved.SetLocalPosition({moved.LocalPosition().x, height, moved.LocalPosition().z});
    };
    return To(object, get, set, y, seconds);
}

TweenHandle Scale(Object& object, Vec3 scale, float seconds) {
    return To(object, &Object::LocalScale, &Object::SetLocalScale, scale, seconds);
}

TweenHandle Rotate(Object& object, Quat rotation, float seconds) {
    return To(object, &Object::Rotation, &Object::SetRotation, rotation, seconds);
}

TweenHandle RotateLocal(Object& object, Quat rotation, float seconds) {
    return To(object, &Object::LocalRotation, &Object::SetLocalRotation, rotation, seconds);
}

TweenHandle LookAt(Object& object, Vec3 point, float seconds) {
    return tween_runner::Start(object, seconds, [&object, point] {
        // Worked out once, at the first step: if the object moves during the tween, the final
        // rotation is not corrected.
        const Vec3 direction = Normalized(point - object.Position());
        const Quat from = object.Rotation();
        // With the point at the object's own place there is no direction to face, so it keeps its
        // rotation.
        const Quat to = direction == Vec3(0) ? from : LookRotation(direction);
        return [&object, from, to](float factor) { object.SetRotation(Mix(from, to, factor)); };
    });
}

TweenHandle Turn(Object& object, Vec3 degrees, float seconds) {
    return tween_runner::Start(object, seconds, [&object, degrees] {
        return [&object, degrees, from = object.LocalRotation()](float factor) {
            // The angle is scaled, not the rotation mixed: halfway through 720 degrees is 360,
            // while mixing would see no turn at all. Multiplying on the right turns it about its
            // own axes.
            object.SetLocalRotation(from * Euler(degrees * factor));
        };
    });
}

TweenHandle Wait(Tracked& target, float seconds) {
    // The writer does nothing but must exist, since the runner calls it at each step.
    return tween_runner::Start(target, seconds, [] { return [](float) {}; });
}

void Kill(const Tracked& target) { tween_runner::KillAll(target); }

}  // namespace Tweens
