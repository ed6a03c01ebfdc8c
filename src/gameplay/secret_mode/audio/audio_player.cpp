/*
 * Plays sounds and music by name from `AudioList`, scaled by the volumes taken from the game's
 * settings. Effects pass through `Ready`, which finds the item and holds back calls that come too
 * close together; music skips that test and loops on the player's own source. The functions in
 * `GlobalAudioPlayer` forward to the player that `OnCreate` registered, and do nothing when there
 * is none.
 */
#include "gameplay/secret_mode/audio/audio_player.h"

#include "gameplay/secret_mode/flow/level_init.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/math/random.h"

namespace secret_mode {
namespace {

// The fighters are about ten metres from the camera's ears: heard whole across the street.
constexpr Earshot StreetEarshot{15, 60};

}  // namespace

void AudioPlayer::OnCreate() {
    if (const GameSettings* settings = Resources::FindGameSettings()) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
    if (!source) source = Self().GetOrAdd<AudioSource>();
    GlobalAudioPlayer::audioPlayer = this;
}

// Returns null for an unknown name, an item without clips or a call that comes too soon. A success
// stamps the time, so the caller should play what it gets. With a gap of 0.1, a call 0.05 after
// the last is dropped without moving the stamp.
AudioItem* AudioPlayer::Ready(const std::string& name) {
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        // Real time: slow motion should not let a flurry of blows through.
        const float now = static_cast<float>(Time::RealNow());
        if (item.clip.empty() || now - item.lastTimePlayed < item.MinTimeBetweenCall) return nullptr;
        item.lastTimePlayed = now;
        return &item;
    }
    return nullptr;
}

void AudioPlayer::playSFX(const std::string& name) {
    if (AudioItem* item = Ready(name)) Audio::Play(Random::Pick(item->clip), item->volume * sfxVolume);
}

void AudioPlayer::playSFXAtPosition(const std::string& name, Vec3 position) {
    playSFXAtPosition(name, position, 1);
}

void AudioPlayer::playSFXAtPosition(const std::string& name, Vec3 position, float volume) {
    if (AudioItem* item = Ready(name)) {
        // The three volumes multiply: 0.8, 0.5 and 0.5 give 0.2.
        Audio::PlayAt(Random::Pick(item->clip), position, item->volume * sfxVolume * volume, StreetEarshot);
    }
}

void AudioPlayer::playMusic(const std::string& name) {
    if (!source) return;
    for (const AudioItem& item : AudioList) {
        // An item without clips is passed over, so a later one of the same name can still play;
        // `Ready` stops at the first match.
        if (item.name != name || item.clip.empty()) continue;
        source->Loop = true;
        source->Volume = item.volume * musicVolume;
        source->Play(item.clip.front());
        return;
    }
}

namespace GlobalAudioPlayer {

void PlaySFX(const std::string& name) {
    if (audioPlayer) audioPlayer->playSFX(name);
}

void PlaySFXAtPosition(const std::string& name, Vec3 position) {
    if (audioPlayer) audioPlayer->playSFXAtPosition(name, position);
}

void PlaySFXAtPosition(const std::string& name, Vec3 position, float volume) {
    if (audioPlayer) audioPlayer->playSFXAtPosition(name, position, volume);
}

void PlayMusic(const std::string& name) {
    if (audioPlayer) audioPlayer->playMusic(name);
}

}  // namespace GlobalAudioPlayer

}  // namespace secret_mode
