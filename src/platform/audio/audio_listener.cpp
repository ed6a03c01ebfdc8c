#include "platform/audio/audio_listener.h"

#include "platform/audio/soundscape.h"

void AudioListener::OnEnable() { Soundscape::Get().listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(Soundscape::Get().listeners, this); }
