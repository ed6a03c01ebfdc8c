// The runtime's side of sound.
#pragma once

#include <vector>

#include "platform/math/vector.h"

enum class AudioOutput {
    Silent,    // opens nothing and loads no samples
    Device,    // silent, with a warning, when the machine has none
    Loopback,  // mixes each frame's sound into memory, for `TakeMix`
};

namespace audio_system {

inline constexpr int MixRate = 44100;

void Open(AudioOutput output);
// Moves every sound on by a frame, and has the output follow.
void Update();
// Silences the output at once, since no frame may follow.
void SetMinimised(bool minimised);

// What the loopback output mixed since the last call: x is the left sample and y the right.
std::vector<Vec2> TakeMix();

// The sources that are enabled, and the sounds that play without one.
int SoundCount();

}  // namespace audio_system
