// An open OpenAL device with its context made current: the machine's own, or one that mixes into memory.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_system.h"

namespace audio {

class SoundDevice {
public:
    // Null for the silent output, and with a warning when the device cannot be opened.
    static std::unique_ptr<SoundDevice> Open(AudioOutput output);
    ~SoundDevice();

    // A real device mixes by itself; the loopback one mixes this much now.
    void Pass(float seconds);
    std::vector<Vec2> TakeMix();

private:
    struct Handles;

    SoundDevice();

    std::unique_ptr<Handles> handles;
    bool loopback = false;
    double owedFrames = 0;
    std::vector<Vec2> mix;
};

}  // namespace audio
