// Sound as a whole, and sounds that need no source. For rules and widgets.
// Sound follows real time: it goes on while the time scale is 0.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/math/vector.h"

// How far a placed sound carries, in metres from the listener.
struct Earshot {
    float minDistance = 8;   // at full volume up to here
    float maxDistance = 70;  // silent from here on
};

namespace Audio {

// The listener's volume, 0..1. It scales every sound but those of sources that ignore it.
float Volume();
void SetVolume(float volume);

// Holds every sound where it is. They still count as playing.
bool IsPaused();
void SetPaused(bool paused);

// These play to their end, whatever is hidden, destroyed or loaded meanwhile.
void Play(AudioClip clip, float volume = 1, float pitch = 1);
void PlayAt(AudioClip clip, Vec3 point, float volume = 1, Earshot earshot = {});

}  // namespace Audio
