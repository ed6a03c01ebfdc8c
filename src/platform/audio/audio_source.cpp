/*
 * Turns a source's settings into playbacks, which the soundscape moves on once a frame through
 * `Advance` while the source is enabled and not paused. Starting or seeking makes a new playback
 * with a new id, and that tells the mixer to start a voice afresh.
 */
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
    main = audio::Playback::Begin(Clip);
    paused = false;
}

void AudioSource::Play(AudioClip clip) {
    Clip = clip;
    Play();
}

void AudioSource::PlayOneShot(AudioClip clip, float volume) {
    // At pitch 0 it would never end.
    if (!IsRunning() || paused || !clip || audio::UsablePitch(Pitch) == 0) return;
    audio::Playback& shot = oneShots.emplace_back(audio::Playback::Begin(clip));
    shot.volume = audio::UsableVolume(volume);
    shot.pitch = audio::UsablePitch(Pitch);
}

void AudioSource::Stop() {
    main.reset();
    oneShots.clear();
    paused = false;
}

void AudioSource::SetPlayTime(float seconds) {
    // Negative and NaN times become 0, and later ones stop at the clip's end.
    if (HasMain()) main = audio::Playback::Begin(Clip, seconds > 0 ? std::min(seconds, Clip.Length()) : 0);
}

void AudioSource::OnEnable() {
    audio::Soundscape::Get().sources.Add(*this);
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    audio::Soundscape::Get().sources.Remove(*this);
    Stop();
}

void AudioSource::Advance() {
    if (main) {
        // Read again each frame, so changes reach a main clip that is already playing.
        main->pitch = audio::UsablePitch(Pitch);
        main->loop = Loop;
        main->Advance();
        // `HasMain` fails once `Clip` has been set to another, which is how that stops the old
        // one.
        if (!HasMain() || main->IsOver()) main.reset();
    }
    for (audio::Playback& shot : oneShots) shot.Advance();
    std::erase_if(oneShots, std::mem_fn(&audio::Playback::IsOver));
}
