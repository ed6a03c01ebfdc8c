// Keeps the started tweens and advances them. For `Tweens` and the runtime only.
#pragma once

#include "platform/base/time.h"
#include "platform/sequence/tween_handle.h"

// Writes the value at a point along the way: 0 is the start, 1 the end.
using TweenWriter = std::function<void(float)>;
// Called when the delay is over, so that it can read the value to start from.
using TweenOpener = std::function<TweenWriter()>;

struct RunningTween : Tracked {
    Ref<Tracked> target;  // emptied when the tween is over
    float seconds = 0;
    TweenOpener open;
    TweenWriter write;
    Ease ease = Ease::Out;
    Time::Base base = Time::Base::Game;
    int plays = 1;
    bool yoyo = false;
    double elapsed = 0;  // negative during the delay
    Event<> completed;
};

namespace tween_runner {

TweenHandle Start(Tracked& target, float seconds, TweenOpener open);
void KillAll(const Tracked& target);

// In the order started. A tween that a call-back starts waits for the next frame.
void Advance();

}  // namespace tween_runner
