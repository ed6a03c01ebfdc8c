// Speaks a line every few seconds of game time: in order, despite its name, and then round again.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource;

class RandomVoiceOversPlayer : public Component {
public:
    Ref<AudioSource> m_AudioSource;
    std::vector<AudioClip> VoiceOvers;
    // Seconds before the first line, and from each to the next.
    float TimeDelay = 0;
    // The line that comes next. Its turn passes even when the source is hidden.
    int Counter = 0;

private:
    void OnStart() override;

    void SpeakNext();
};
