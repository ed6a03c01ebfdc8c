/*
 * Plays steps through the component's own source, and wing beats through the scene's sound manager
 * if there is one.
 */
#include "core/audio/character_sounds.h"

#include "core/audio/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"

namespace {
constexpr float LowestStepPitch = 0.8f;
constexpr float HighestStepPitch = 1.2f;
}  // namespace

void CharacterSoundController::PlayFootSound() {
    AudioPlayer->Pitch = Random::Range(LowestStepPitch, HighestStepPitch);
    AudioPlayer->PlayOneShot(FootSound);
    // Put back so that other sounds from this source keep their normal pitch.
    AudioPlayer->Pitch = 1;
}

void BirdWingSound::WingsSoundEvent() {
    if (SoundManager::Instance) SoundManager::Instance->Play_wings_Sound();
}
