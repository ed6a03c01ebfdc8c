// Makes a device play what the soundscape says is heard. It has a fixed number of voices: the faintest sounds
// go without, and take up from where they have got to when one comes free.
#pragma once

#include "platform/audio/output/sound_device.h"
#include "platform/audio/output/voice.h"

namespace audio {

class Mixer {
public:
    static constexpr size_t VoiceCount = 32;

    // Null when there is nothing to play on.
    static std::unique_ptr<Mixer> Open(AudioOutput output);
    explicit Mixer(std::unique_ptr<SoundDevice> device) : device(std::move(device)) {}

    // `sounds` is all that is to be heard for the next `seconds`.
    void Follow(std::vector<HeardSound> sounds, float seconds);
    std::vector<Vec2> TakeMix() { return device->TakeMix(); }

private:
    // Each needs those above it for as long as it lives.
    std::unique_ptr<SoundDevice> device;
    ClipBuffers buffers;
    std::array<Voice, VoiceCount> voices;
};

}  // namespace audio
