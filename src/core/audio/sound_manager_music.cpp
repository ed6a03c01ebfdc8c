// The sound manager's music: the jingles after a quest, and the changes from one piece to another.
#include "core/audio/sound_manager.h"
#include "platform/audio/audio_source.h"

namespace {

constexpr float MissionAccomplishedSeconds = 4;
constexpr float NextQuestSeconds = 1.7f;
constexpr float CarMusicVolume = 0.5f;

// The volume is set first, because the source starts to play as soon as its object is shown.
void PlayAtFullVolume(Object& jingle) {
    jingle.Get<AudioSource>()->Volume = 1;
    jingle.Show();
}

}  // namespace

// Starts the chain: Victory after 4 seconds, _NextQuestComingSound after CompletionSoundTIme more,
// and EnableBgM 1.7 seconds later, which shows the BGM hidden here.
void SoundManager::MissionAccomplished() {
    // Leaving before BGM is hidden lets the music play on when there is no jingle.
    if (!MissionAccomplishedSound) return;
    PlayAtFullVolume(*MissionAccomplishedSound);
    BGM->Hide();
    CallAfter(MissionAccomplishedSeconds, &SoundManager::Victory);
}

void SoundManager::Victory() {
    if (!VictorySound) return;
    MissionAccomplishedSound->Hide();
    PlayAtFullVolume(*VictorySound);
    NExtQuestComing();
}

void SoundManager::NExtQuestComing() { CallAfter(CompletionSoundTIme, &SoundManager::_NextQuestComingSound); }

void SoundManager::_NextQuestComingSound() {
    if (!NextQuestComingSound) return;
    VictorySound->Hide();
    // A guide may have shown it and left it so.
    NextQuestComingSound->Restart();
    CallAfter(NextQuestSeconds, &SoundManager::EnableBgM);
}

void SoundManager::EnableBgM() {
    NextQuestComingSound->Hide();
    BGM->Show();
}

void SoundManager::PlaySadBGM() {
    BGM->Hide();
    SadBGM->Show();
}

// Changes the source of BGM itself, so the song and its volume stay there until something sets
// them again.
void SoundManager::PlayCarMusic(AudioClip song) {
    AudioSource& source = *BGM->Get<AudioSource>();
    source.Volume = CarMusicVolume;
    source.Play(song);
}

// GameplayMusicPlay is the way back from this.
void SoundManager::BossMusicPlay() {
    BossEntryMusic->Show();
    GameplayMusic->Hide();
}

void SoundManager::GameplayMusicPlay() {
    BossEntryMusic->Hide();
    GameplayMusic->Show();
    // This may be the same source as BGM's, with a car song's clip and volume still on it, so both
    // are set anew.
    AudioSource& source = *GameplayMusic->Get<AudioSource>();
    source.Volume = GameplayMusicVolume;
    source.Play(Gamplaysound_s);
}
