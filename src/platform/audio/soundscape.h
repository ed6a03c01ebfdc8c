// Everything that plays in a run, and how loud and from where each is heard. Private to the sound system.
#pragma once

#include <memory>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/output/mixer.h"
#include "platform/base/per_run.h"
#include "platform/scene/roster.h"

namespace audio {

class Soundscape {
public:
    struct Place {
        Vec3 point;
        Earshot earshot;
    };

    static Soundscape& Get() { return PerRun<Soundscape>(); }

    void PlayLoose(AudioClip clip, float volume, float pitch, std::optional<Place> place);
    void Update();
    int LooseCount() const { return static_cast<int>(looseSounds.size()); }

    Roster<AudioSource> sources;
    std::vector<const AudioListener*> listeners;  // in the order enabled
    std::unique_ptr<Mixer> mixer;                 // null when silent
    float volume = 1;
    bool paused = false;
    bool minimised = false;

private:
    // One without a source.
    struct LooseSound {
        Playback playback;
        std::optional<Place> place;
    };

    void Advance();
    std::vector<HeardSound> Listen();

    std::vector<LooseSound> looseSounds;
};

}  // namespace audio
