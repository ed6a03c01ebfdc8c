// The queue behind `Component::CallAfter` and delayed destruction. It runs in game time.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/method_key.h"
#include "platform/base/ref.h"

namespace timed_calls {

// The call dies with `owner`. With an `interval` it repeats, once a frame at most.
void Schedule(Tracked& owner, MethodKey key, float delay, std::optional<float> interval,
              std::function<void()> call);
// Without a key, all of the owner's calls.
void Cancel(const Tracked& owner, std::optional<MethodKey> key);
bool IsPending(const Tracked& owner, std::optional<MethodKey> key);
// Of every owner.
int PendingCount();

// Earliest first, and in the order scheduled when due together. What these calls schedule waits a frame.
void RunDue();

}  // namespace timed_calls
