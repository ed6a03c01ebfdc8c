/*
 * Starts an endless routine on enabling that shows the next picture every 0.2 seconds and wraps at
 * the end.
 */
#include "frontend/menu/lirra_run_sprite_animation.h"

#include "platform/ui/image.h"

namespace {

constexpr float FrameSeconds = .2f;

}  // namespace

void LirraRunSpriteAnimation::OnEnable() { StartRoutine(Flip()); }

Routine LirraRunSpriteAnimation::Flip() {
    while (true) {
        co_await Seconds(FrameSeconds);
        // The wait comes before this check, since an empty list would otherwise loop without ever
        // yielding.
        if (AnimationSprits.empty()) continue;
        if (count >= static_cast<int>(AnimationSprits.size())) count = 0;
        if (image) image->SetSprite(AnimationSprits[count]);
        ++count;
    }
}
