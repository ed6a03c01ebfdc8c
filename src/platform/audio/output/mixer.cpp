#include "platform/audio/output/mixer.h"

namespace audio {
namespace {

// A loop that drops out is missed more than one shot among thirty, however quietly the music plays.
constexpr float LoopImportance = 8;

float Importance(const HeardSound& sound) { return sound.gain * (sound.playback.loop ? LoopImportance : 1); }

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output) {
    auto device = SoundDevice::Open(output);
    return device ? std::make_unique<Mixer>(std::move(device)) : nullptr;
}

void Mixer::Follow(std::vector<HeardSound> sounds, float seconds) {
    if (sounds.size() > VoiceCount) {
        // Of equally loud ones the newest win: the others are into their tails.
        std::ranges::sort(sounds, std::greater(), [](const HeardSound& sound) {
            return std::pair(Importance(sound), sound.playback.id);
        });
        sounds.resize(VoiceCount);
    }

    for (Voice& voice : voices) {
        const auto own = std::ranges::find(sounds, voice.PlaybackId(),
                                           [](const HeardSound& sound) { return sound.playback.id; });
        if (own == sounds.end()) {
            voice.Rest(seconds);
        } else {
            voice.Follow(*own);
            sounds.erase(own);
        }
    }
    for (const HeardSound& sound : sounds) {
        const auto longestFree = std::ranges::max_element(voices, {}, [](const Voice& voice) {
            return std::pair(voice.PlaybackId() == 0, voice.IdleSeconds());
        });
        longestFree->Start(sound, buffers);
    }
    device->Pass(seconds);
}

}  // namespace audio
