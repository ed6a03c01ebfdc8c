#include "platform/audio/audio.h"

#include "platform/audio/soundscape.h"

namespace Audio {

float Volume() { return Soundscape::Get().volume; }
void SetVolume(float volume) { Soundscape::Get().volume = UsableVolume(volume); }

bool IsPaused() { return Soundscape::Get().paused; }
void SetPaused(bool paused) { Soundscape::Get().paused = paused; }

void Play(AudioClip clip, float volume, float pitch) { Soundscape::Get().PlayLoose(clip, volume, pitch, {}); }

void PlayAt(AudioClip clip, Vec3 point, float volume, Earshot earshot) {
    Soundscape::Get().PlayLoose(clip, volume, 1, Soundscape::Place{point, earshot});
}

}  // namespace Audio
