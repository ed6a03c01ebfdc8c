// How far one playing of a clip has got. This, on the game's real-time clock, is the truth about what plays;
// a device only follows it, so a run is the same heard or not. Private to the sound system.
#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace audio {

struct Playback {
    static Playback Begin(AudioClip clip, double position = 0);

    // Moves on by this frame's length.
    void Advance();
    bool IsOver() const { return position >= clip.Length(); }

    uint64_t id = 0;  // a new one tells the device to start afresh
    AudioClip clip;
    double position = 0;  // seconds into the clip
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool begun = false;
};

// Within what can be played; what is not a number becomes 0.
float UsableVolume(float volume);
float UsablePitch(float pitch);

}  // namespace audio
