/*
 * Gives the runtime its hold on the run's `Soundscape`. `Open` sets the mixer, which stays null
 * when there is nothing to play on; `Update` then still moves the sounds on, unheard.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/soundscape.h"

namespace audio_system {

void Open(AudioOutput output) { audio::Soundscape::Get().mixer = audio::Mixer::Open(output); }

void Update() { audio::Soundscape::Get().Update(); }

void SetMinimised(bool minimised) {
    audio::Soundscape& soundscape = audio::Soundscape::Get();
    soundscape.minimised = minimised;
    // With no sounds to follow, every voice that is playing gets gain 0.
    if (minimised && soundscape.mixer) soundscape.mixer->Follow({}, 0);
}

std::vector<Vec2> TakeMix() {
    const auto& mixer = audio::Soundscape::Get().mixer;
    return mixer ? mixer->TakeMix() : std::vector<Vec2>();
}

int SoundCount() {
    const audio::Soundscape& soundscape = audio::Soundscape::Get();
    return soundscape.sources.Count() + soundscape.LooseCount();
}

}  // namespace audio_system
