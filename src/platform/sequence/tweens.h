// Changes a value smoothly over some seconds. Rules and widgets start one and mostly forget it.
//
//     Tweens::Move(camera, facePosition, 0.2f).InRealTime().Then(*this, &Shop::Arrived);
//     Tweens::To(bar, &Bar::Fill, &Bar::SetFill, 0.8f, 0.3f);
//
// The first argument is the tween's target. A tween dies with its target, but goes on while that is hidden.
// It starts from the value that it finds at its first step. Several on one value run side by side, and the
// newest writes last.
#pragma once

#include <type_traits>

#include "platform/sequence/tween_runner.h"

class Object;

namespace Tweens {

TweenHandle Move(Object& object, Vec3 position, float seconds);
TweenHandle MoveLocal(Object& object, Vec3 position, float seconds);
// Leaves x and z to whatever else moves them.
TweenHandle MoveLocalY(Object& object, float y, float seconds);
TweenHandle Scale(Object& object, Vec3 scale, float seconds);

// These take the shorter way round.
TweenHandle Rotate(Object& object, Quat rotation, float seconds);
TweenHandle RotateLocal(Object& object, Quat rotation, float seconds);
TweenHandle LookAt(Object& object, Vec3 point, float seconds);
// By that much about its own axes, which may be more than a whole turn.
TweenHandle Turn(Object& object, Vec3 degrees, float seconds);

// Any number, vector, rotation or colour. `get` and `set` are members of the target, or callables that take
// it first.
template <class Target, class Get, class Set>
TweenHandle To(Target& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, Target&>> to,
               float seconds) {
    return tween_runner::Start(target, seconds, [=, &target] {
        return [=, &target, from = std::invoke(get, target)](float factor) {
            std::invoke(set, target, Mix(from, to, factor));
        };
    });
}

// A field: `Tweens::To(*this, &Turntable::spin, 0, 10)`.
template <class Target, class Value, class Class>
TweenHandle To(Target& target, Value Class::*field, std::type_identity_t<Value> to, float seconds) {
    return To(
        target, field, [field](Target& owner, Value value) { owner.*field = value; }, to, seconds);
}

// From a given value: `Tweens::Between(panel, &Panel::SetAlpha, 0.f, 1.f, 0.2f)`.
template <class Target, class Set, class Value>
TweenHandle Between(Target& target, Set set, Value from, Value to, float seconds) {
    return To(
        target, [from](Target&) { return from; }, set, to, seconds);
}

// Changes nothing. A delayed call that, unlike `CallAfter`, can take values and run in real time:
// `Tweens::Wait(*this, 4).InRealTime().Then(*this, &Guide::ShowStep, 0)`.
TweenHandle Wait(Tracked& target, float seconds);

// Every tween of that target. An object and each of its components are different targets.
void Kill(const Tracked& target);

}  // namespace Tweens
