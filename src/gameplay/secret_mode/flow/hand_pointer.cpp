#include "gameplay/secret_mode/flow/hand_pointer.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"

namespace secret_mode {

void HandPointer::ActivateHandPointer() {
    HandActive = true;
    startTime = static_cast<float>(Time::Now()) + delayBeforeStart;
}

void HandPointer::DeActivateHandPointer() { HandActive = false; }

// One pulse runs `t` from 1 down to 0; an active hand starts the next as soon as one has ended.
void HandPointer::OnUpdate() {
    const bool started = Time::Now() > startTime;
    if (t > 0 && started) {
        sprite->SetEnabled(true);
        t -= Time::Delta() * speed;
        sprite->SetColor(Color{}.WithAlpha(alphaCurve(1 - t)));
    } else {
        sprite->SetEnabled(false);
    }
    if (HandActive && t <= 0 && started) {
        t = 1;
        if (!sfx.empty()) GlobalAudioPlayer::PlaySFX(sfx);
    }
}

}  // namespace secret_mode
