#include "platform/audio/playback.h"

#include "platform/base/per_run.h"
#include "platform/base/time.h"

namespace {

constexpr float HighestPitch = 4;

struct Ids {
    uint64_t last = 0;
};

}  // namespace

Playback Playback::Begin(AudioClip clip, double position) {
    return {.id = ++PerRun<Ids>().last, .firstFrame = Time::Frame(), .clip = clip, .position = position};
}

void Playback::Advance() {
    // Nothing is heard until the end of the frame in which it began.
    if (Time::Frame() != firstFrame) position += Time::RealDelta() * pitch;
    if (loop) position = std::fmod(position, clip.Length());
}

float UsableVolume(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0; }
float UsablePitch(float pitch) { return pitch > 0 ? std::min(pitch, HighestPitch) : 0; }
