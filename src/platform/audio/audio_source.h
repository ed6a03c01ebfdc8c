// Plays clips from an object: one main clip, and any number of one-shots over it. Content sets it up and
// rules drive it. It falls silent, and cannot be played, while it is disabled or its object is hidden.
//
//     music.Add<AudioSource>("music_city").LoopWhileEnabled().Volume = 0.4f;
//     car.Add<AudioSource>("engine").LoopWhileEnabled().Placed = Earshot{5, 40};
#pragma once

#include <optional>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/playback.h"
#include "platform/scene/object.h"

namespace audio {
class Soundscape;
}

class AudioSource : public EngineComponent {
public:
    explicit AudioSource(AudioClip clip = {}) : Clip(clip) {}

    // Setting another stops the old one, and does not start the new.
    AudioClip Clip;
    // 0..1, of the one-shots too.
    float Volume = 1;
    // Multiplies `Volume`, up to 1 in all. Rules overwrite volumes, so content keeps its balance here.
    float Gain = 1;
    // Also the speed. A one-shot keeps the pitch that it began with.
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;
    bool IgnoreListenerVolume = false;
    // When set, it is heard from where its object is; otherwise flat, the same everywhere.
    std::optional<Earshot> Placed;

    // For music, engines and hums.
    AudioSource& LoopWhileEnabled();

    // From the start, also when it is already playing.
    void Play();
    // Sets `Clip` first.
    void Play(AudioClip clip);
    // Dropped while it is paused.
    void PlayOneShot(AudioClip clip, float volume = 1);
    // These three act on the one-shots too.
    void Stop();
    void Pause() { paused = paused || IsPlaying(); }
    void Resume() { paused = false; }

    // The main clip or a one-shot, audible or not. False while paused.
    bool IsPlaying() const { return !paused && (HasMain() || !oneShots.empty()); }
    // Seconds into the main clip; 0 when it is stopped.
    float PlayTime() const { return HasMain() ? static_cast<float>(main->position) : 0; }
    // Does nothing when it is stopped.
    void SetPlayTime(float seconds);

private:
    friend class audio::Soundscape;

    void OnEnable() override;
    void OnDisable() override;

    bool HasMain() const { return main && main->clip == Clip; }
    void Advance();

    std::optional<audio::Playback> main;
    std::vector<audio::Playback> oneShots;
    bool paused = false;
};
