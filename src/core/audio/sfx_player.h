// The sounds of the robot's special attacks, for its combo controller.
#pragma once

#include "platform/audio/audio_source.h"

class SFXPlayer : public Component {
public:
    // The newest.
    static inline Ref<SFXPlayer> Instance;

    Ref<AudioSource> AudioPlayer;
    AudioClip LightningAttackSound;
    AudioClip GroundSmashSound;

    void PlayLightningAttackSound() { AudioPlayer->PlayOneShot(LightningAttackSound); }
    void PlayGroundSmashSound() { AudioPlayer->PlayOneShot(GroundSmashSound); }

private:
    void OnCreate() override { Instance = this; }
};
