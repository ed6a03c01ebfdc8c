/*
 * Silences the game by the listener's volume, which several components here share and the last to
 * write decides, or by the volumes of single sources.
 */
#include "core/audio/muting.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/ui/text.h"

void MusicOnOf::MuteAudio(bool soundOn) {
    Audio::SetVolume(soundOn ? 1 : 0);
    soundText->SetText(soundOn ? "Sound On" : "Muted");
    soundText->SetColor(soundOn ? OnColor : MutedColor);
    OnImage->SetActive(soundOn);
    OffImage->SetActive(!soundOn);
}

void BgScoreOverride::OnEnable() { Audio::SetVolume(0); }
void BgScoreOverride::OnDisable() { Audio::SetVolume(1); }

void LoadingMusic::OnEnable() {
    // The search may find this object's own source too, so its volume is set to 1 only after the
    // loop has silenced the list.
    au = FindAllComponents<AudioSource>();
    for (const Ref<AudioSource>& source : au) source->Volume = 0;
    AudioSource& own = *Get<AudioSource>();
    own.Volume = 1;
    own.Play();
}

void LoadingMusic::OnDisable() {
    for (const Ref<AudioSource>& source : au) {
        // A source may have gone since the list was made, so each reference is tested first.
        if (source && source->Self().IsActive()) source->Volume = 1;
    }
}

void MasterSound::OnCreate() { Get<AudioSource>()->IgnoreListenerVolume = true; }

void ignoreAudioPlayer::OnEnable() { Get<AudioSource>()->IgnoreListenerVolume = true; }
void ignoreAudioPlayer::OnDisable() { Get<AudioSource>()->IgnoreListenerVolume = false; }
