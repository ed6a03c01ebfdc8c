/*
 * Keeps delayed calls in one queue and runs those whose time has come. An entry lives as long as
 * its `owner` is set: cancelling or spending a call just empties that, and `RunDue` sweeps such
 * entries out after its calls have run. Calls can thus schedule and cancel others freely while the
 * queue is being worked through.
 */
#include "platform/scene/timed_calls.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/guarded.h"
#include "platform/base/per_run.h"
#include "platform/base/time.h"

namespace timed_calls {
namespace {

struct TimedCall {
    Ref<Tracked> owner;  // emptied when the call is spent or cancelled
    MethodKey key;
    double due;
    std::optional<float> interval;
    std::function<void()> call;

    bool Matches(const Tracked& wanted, std::optional<MethodKey> wantedKey) const {
        return owner.Ptr() == &wanted && (!wantedKey || key == *wantedKey);
    }
};

// In the order scheduled. Boxed, because a running call may schedule more.
using Queue = std::vector<std::unique_ptr<TimedCall>>;

void Run(TimedCall& timed) {
    // Looked up again here, because an earlier call of the same batch may have cancelled this one.
    const Tracked* owner = timed.owner.Ptr();
    if (!owner) return;
    if (timed.interval) {
        // Counted from the due time, not from now, to keep the rhythm: with an interval of 0.5, a
        // call due at 2.0 that runs at 2.1 is next due at 2.5.
        timed.due += *timed.interval;
    } else {
        // Spent before it runs, so `IsPending` no longer counts it from within the call.
        timed.owner = nullptr;
    }
    Guarded(owner, timed.call);
}

}  // namespace

void Schedule(Tracked& owner, MethodKey key, float delay, std::optional<float> interval,
              std::function<void()> call) {
    PerRun<Queue>().emplace_back(new TimedCall{owner, key, Time::Now() + delay, interval, std::move(call)});
}

void Cancel(const Tracked& owner, std::optional<MethodKey> key) {
    for (auto& timed : PerRun<Queue>()) {
        if (timed->Matches(owner, key)) timed->owner = nullptr;
    }
}

bool IsPending(const Tracked& owner, std::optional<MethodKey> key) {
    return std::ranges::any_of(PerRun<Queue>(),
                               [&](const auto& timed) { return timed->Matches(owner, key); });
}

int PendingCount() {
    return static_cast<int>(std::ranges::count_if(
        PerRun<Queue>(), [](const auto& timed) { return static_cast<bool>(timed->owner); }));
}

void RunDue() {
    Queue& queue = PerRun<Queue>();
    // Picked out before any of them runs, so new calls wait for the next `RunDue`.
    std::vector<TimedCall*> due;
    for (auto& timed : queue) {
        // A repeat that has fallen behind must not catch up during a pause.
        const bool paused = timed->interval && Time::Delta() == 0;
        if (!paused && Time::Reached(timed->due)) due.push_back(timed.get());
    }
    std::ranges::stable_sort(due, {}, &TimedCall::due);
    for (TimedCall* timed : due) Run(*timed);
    std::erase_if(queue, [](const auto& timed) { return !timed->owner; });
}

}  // namespace timed_calls
