/*
 * Keeps the started tweens in a queue and steps each one once a frame. An empty target marks a
 * tween as over, whether it was killed, failed to write or ran out. Marked tweens are erased only
 * after the loop, so call-backs may end any of them while the queue is being walked.
 */
#include "platform/sequence/tween_runner.h"

#include "platform/base/per_run.h"

namespace tween_runner {
namespace {

// In the order started. Boxed, because a call-back may start more.
using Queue = std::vector<std::unique_ptr<RunningTween>>;

bool HasRunOut(const RunningTween& tween) {
    // This also keeps `Progress` from dividing by zero, and ends an endless tween of no length at
    // its first step.
    if (tween.seconds <= 0) return true;
    return tween.plays != TweenHandle::Forever &&
           tween.elapsed + Time::Tolerance >= tween.seconds * tween.plays;
}

float Progress(const RunningTween& tween) {
    // Two yoyo plays end back at 0, three at 1.
    if (HasRunOut(tween)) return tween.yoyo && tween.plays % 2 == 0 ? 0 : 1;
    // Reduced to one there and back while still a double, so long loops stay precise: 7 seconds of
    // a 2 second tween are 3.5 plays, which become 1.5.
    const auto plays = static_cast<float>(std::fmod(std::max(tween.elapsed, 0.0) / tween.seconds, 2));
    return tween.yoyo ? PingPong(plays, 1) : Repeat(plays, 1);
}

// False when the game's getter or setter threw; it would only throw again in every frame.
bool Write(RunningTween& tween) {
    bool written = false;
    Guarded(tween.target.Ptr(), [&] {
        if (!tween.write) tween.write = tween.open();
        tween.write(Eased(tween.ease, Progress(tween)));
        written = true;
    });
    return written;
}

void Advance(RunningTween& tween) {
    const float delta = Time::Delta(tween.base);
    if (!tween.target || delta == 0) return;
    tween.elapsed += delta;
    if (tween.elapsed + Time::Tolerance < 0) return;
    if (!Write(tween)) tween.target = nullptr;
    // The setter may itself have killed the tween or destroyed its target, and then completion is
    // not raised.
    if (!tween.target || !HasRunOut(tween)) return;
    tween.target = nullptr;
    tween.completed.Raise();
}

}  // namespace

TweenHandle Start(Tracked& target, float seconds, TweenOpener open) {
    RunningTween& tween = *PerRun<Queue>().emplace_back(std::make_unique<RunningTween>());
    tween.target = target;
    tween.seconds = seconds;
    tween.open = std::move(open);
    return TweenHandle(tween);
}

void KillAll(const Tracked& target) {
    for (auto& tween : PerRun<Queue>()) {
        if (tween->target.Ptr() == &target) tween->target = nullptr;
    }
}

void Advance() {
    Queue& queue = PerRun<Queue>();
    for (size_t i = 0, count = queue.size(); i < count; ++i) Advance(*queue[i]);
    std::erase_if(queue, [](const auto& tween) { return !tween->target; });
}

}  // namespace tween_runner
