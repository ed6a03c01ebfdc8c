// The sounds of a body that moves. Content binds them to its clips' events.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class AudioSource;

class CharacterSoundController : public Component {
public:
    Ref<AudioSource> AudioPlayer;
    AudioClip FootSound;

    // Each step at a slightly different pitch.
    void PlayFootSound();
};

class BirdWingSound : public Component {
public:
    void WingsSoundEvent();
};

// Lets content start and stop `aSource`, or anything else, as the tornado comes and goes.
class TornadoSound : public Component {
public:
    Event<> whenEnable;
    Event<> whenDisable;
    Ref<AudioSource> aSource;

private:
    void OnEnable() override { whenEnable.Raise(); }
    void OnDisable() override { whenDisable.Raise(); }
};
