#include "core/audio/sound_manager.h"

#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/spawn.h"

void SoundManager::OnCreate() {
    if (!Instance) {
        Instance = this;
        return;
    }
    // Hidden at once, so that its music is never heard and its `SFXPlayer` never takes over.
    Hide();
    Destroy(Self());
}

void SoundManager::PlayMaleDialog() { PlayEffect(Random::Pick(MaleDialogs)); }
void SoundManager::PlayFemaleDialog() { PlayEffect(Random::Pick(FemaleDialogs)); }

void SoundManager::PlayDieSound() {
    if (!GameManager::Instance) PlayEffect(DieSound);
}

void SoundManager::PlayCoinCounter(bool counting) {
    if (!counting) {
        AudioPlayer->Clip = {};
    } else if (AudioPlayer->Clip != Countersound || !AudioPlayer->IsPlaying()) {
        // Started afresh every frame, it would only buzz.
        AudioPlayer->Play(Countersound);
    }
}

void SoundManager::PlayEffect(AudioClip clip) { AudioPlayer->PlayOneShot(clip); }
void SoundManager::PlayMovement(AudioClip clip) { PlayerRunAudiosource->PlayOneShot(clip); }
