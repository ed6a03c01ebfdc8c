#include "platform/audio/playback.h"

#include "platform/base/per_run.h"
#include "platform/base/time.h"

namespace audio {
namespace {

constexpr float HighestPitch = 4;

struct Ids {
    uint64_t last = 0;
};

}  // namespace

Playback Playback::Begin(AudioClip clip, double position) {
    return {.id = ++PerRun<Ids>().last, .clip = clip, .position = position};
}

void Playback::Advance() {
    // Not the first time: the device has yet to hear of it, and would miss its attack.
    if (begun) position += Time::RealDelta() * pitch;
    begun = true;
    if (loop) position = std::fmod(position, clip.Length());
}

float UsableVolume(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0; }
float UsablePitch(float pitch) { return pitch > 0 ? std::min(pitch, HighestPitch) : 0; }

}  // namespace audio
