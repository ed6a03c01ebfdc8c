#include "platform/audio/audio_source.h"

#include "platform/audio/soundscape.h"

AudioSource& AudioSource::LoopWhileEnabled() {
    Loop = true;
    PlayOnEnable = true;
    if (!HasMain()) Play();
    return *this;
}

void AudioSource::Play() {
    if (!IsRunning() || !Clip) return;
    main = Playback::Begin(Clip);
    paused = false;
}

void AudioSource::Play(AudioClip clip) {
    Clip = clip;
    Play();
}

void AudioSource::PlayOneShot(AudioClip clip, float volume) {
    // At pitch 0 it would never end.
    if (!IsRunning() || !clip || UsablePitch(Pitch) == 0) return;
    Playback& shot = oneShots.emplace_back(Playback::Begin(clip));
    shot.volume = UsableVolume(volume);
    shot.pitch = UsablePitch(Pitch);
}

void AudioSource::Stop() {
    main.reset();
    oneShots.clear();
    paused = false;
}

void AudioSource::SetPlayTime(float seconds) {
    if (HasMain()) main = Playback::Begin(Clip, seconds > 0 ? std::min(seconds, Clip.Length()) : 0);
}

void AudioSource::OnEnable() {
    Soundscape::Get().sources.Add(*this);
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Soundscape::Get().sources.Remove(*this);
    Stop();
}

void AudioSource::Advance() {
    if (main) {
        main->pitch = UsablePitch(Pitch);
        main->loop = Loop;
        main->Advance();
        if (!HasMain() || main->IsOver()) main.reset();
    }
    for (Playback& shot : oneShots) shot.Advance();
    std::erase_if(oneShots, std::mem_fn(&Playback::IsOver));
}
