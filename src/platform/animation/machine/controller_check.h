// Finds the mistakes in a controller that content has written. For `ControllerBuilder`.
#pragma once

struct AnimatorController;

namespace animation {

// Logs each mistake, and takes out what an animator could not play. Throws if a layer has no state at all.
void CheckAndPrune(AnimatorController& controller);

}  // namespace animation
