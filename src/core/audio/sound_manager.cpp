#include "core/audio/sound_manager.h"

#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/spawn.h"
#include "world/enemies/enemy_health.h"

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

// In the open world only a dog's death is heard: the last enemy to start says whether it was one.
void SoundManager::PlayDieSound() {
    if (!GameManager::Instance) {
        PlayEffect(DieSound);
    } else if (EnemyHealth::instance && EnemyHealth::instance->isDogs_deathSound) {
        PlayEffect(DogsDieSound);
    }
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
