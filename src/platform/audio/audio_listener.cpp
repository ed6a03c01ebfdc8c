/*
 * Keeps the soundscape's list of enabled listeners, whose last entry is the one that hears.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/soundscape.h"

void AudioListener::OnEnable() { audio::Soundscape::Get().listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(audio::Soundscape::Get().listeners, this); }
