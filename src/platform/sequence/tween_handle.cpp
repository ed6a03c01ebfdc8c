/*
 * Settings are written straight into the running tween through `Adjust`, which does nothing once
 * the tween or its target is gone.
 */
#include "platform/sequence/tween_handle.h"

#include "platform/sequence/tween_runner.h"

template <class Change>
TweenHandle TweenHandle::Adjust(Change change) const {
    if (IsRunning()) change(*tween);
    return *this;
}

TweenHandle TweenHandle::With(Ease ease) const {
    return Adjust([&](RunningTween& running) { running.ease = ease; });
}

TweenHandle TweenHandle::Delayed(float seconds) const {
    // The delay is negative elapsed time: 0.5 sets it to -0.5, and writing starts at about 0.
    return Adjust([&](RunningTween& running) { running.elapsed = -seconds; });
}

TweenHandle TweenHandle::InRealTime() const {
    return Adjust([](RunningTween& running) { running.base = Time::Base::Real; });
}

TweenHandle TweenHandle::Loop(int times) const {
    return Adjust([&](RunningTween& running) { running.plays = times; });
}

TweenHandle TweenHandle::Yoyo(int times) const {
    return Loop(times).Adjust([](RunningTween& running) { running.yoyo = true; });
}

bool TweenHandle::IsRunning() const { return tween && tween->target; }

void TweenHandle::Kill() const {
    // This only marks the tween as over; the runner erases it at the end of its next `Advance`.
    Adjust([](RunningTween& running) { running.target = nullptr; });
}

// The tween must exist, which `Then` checks first.
Event<>& TweenHandle::Completion() const { return tween->completed; }
