/*
 * Passes each call straight on to the current run's `Soundscape`, which holds all the state; a new
 * listener volume is clamped to 0..1 on the way in. Loose sounds join its list here and first
 * reach the mixer at its next `Update`.
 */
#include "platform/audio/audio.h"

#include "platform/audio/soundscape.h"

namespace Audio {

float Volume() { return audio::Soundscape::Get().volume; }
void SetVolume(float volume) { audio::Soundscape::Get().volume = audio::UsableVolume(volume); }

bool IsPaused() { return audio::Soundscape::Get().paused; }
void SetPaused(bool paused) { audio::Soundscape::Get().paused = paused; }

void Play(AudioClip clip, float volume, float pitch) {
    audio::Soundscape::Get().PlayLoose(clip, volume, pitch, {});
}

void PlayAt(AudioClip clip, Vec3 point, float volume, Earshot earshot) {
    audio::Soundscape::Get().PlayLoose(clip, volume, 1, audio::Soundscape::Place{point, earshot});
}

}  // namespace Audio
