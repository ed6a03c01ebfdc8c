// Names a tween that `Tweens` has started: to adjust it straight away, or to kill it later. It need not be
// kept, and once the tween is over it does nothing.
#pragma once

#include "platform/base/event.h"
#include "platform/sequence/ease.h"

struct RunningTween;

class TweenHandle {
public:
    static constexpr int Forever = -1;

    TweenHandle() = default;
    explicit TweenHandle(Ref<RunningTween> tween) : tween(tween) {}

    // `Ease::Out` unless set.
    TweenHandle With(Ease ease) const;
    TweenHandle Delayed(float seconds) const;
    // Runs while the game is paused.
    TweenHandle InRealTime() const;
    // Plays that many times in all, each from the start.
    TweenHandle Loop(int times = Forever) const;
    // Plays that many times in all, every second one backwards: 2 is there and back.
    TweenHandle Yoyo(int times = Forever) const;

    // Called, as a listener of an `Event` is, when the tween has run to its end; not when it is killed.
    template <class Owner, class Call, class... Values>
    TweenHandle Then(Owner& owner, Call call, Values... values) const {
        if (IsRunning()) Completion().Add(owner, call, values...);
        return *this;
    }

    // Also during its delay.
    bool IsRunning() const;
    // Leaves the value where it is.
    void Kill() const;

private:
    template <class Change>
    TweenHandle Adjust(Change change) const;
    Event<>& Completion() const;

    Ref<RunningTween> tween;
};
