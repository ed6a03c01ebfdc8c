/*
 * Maps progress in time to progress along the way, pinning both ends so that rounding cannot miss
 * them.
 */
#include "platform/sequence/ease.h"

namespace {

// Gives a peak of 1.1.
constexpr float OvershootPull = 1.7f;

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) return Clamp01(progress);
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return SmoothStep(progress);
        // Passes 1 once 1.7 * progress exceeds `left`, at about 0.37; at 0.6 it gives about 1.099.
        case Ease::Overshoot: return 1 - left * left * (left - OvershootPull * progress);
    }
    return progress;
}
