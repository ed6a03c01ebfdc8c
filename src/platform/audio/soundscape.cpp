/*
 * Holds the run's sounds and works out each frame what the listener hears. `Update` first moves
 * the playbacks on and drops those that are over, then `Listen` turns the rest into gains and
 * directions for the mixer. Positions advance whether or not there is a mixer, so a sound that was
 * silenced for a while is picked up where it would have been.
 */
#include "platform/audio/soundscape.h"

#include "platform/base/time.h"

namespace audio {
namespace {

// Anything quieter is not worth a voice.
constexpr float FaintestGain = 0.001f;

// Halves as the distance doubles, bent down so that it really ends at the edge.
float Falloff(float distance, Earshot earshot) {
    // These two checks also keep the lines below from dividing by zero, at distance 0 or when both
    // distances are equal.
    if (distance <= earshot.minDistance) return 1;
    if (distance >= earshot.maxDistance) return 0;
    const float towardsEdge = InverseLerp(earshot.minDistance, earshot.maxDistance, distance);
    // With the default 8 and 70, a sound at 39 m is halfway to the edge: 8 / 39 * (1 - 0.25) is
    // about 0.15.
    return earshot.minDistance / distance * (1 - towardsEdge * towardsEdge);
}

}  // namespace

void Soundscape::PlayLoose(AudioClip clip, float loudness, float pitch, std::optional<Place> place) {
    // At pitch 0 the sound would never get to its end and never leave the list.
    if (!clip || UsablePitch(pitch) == 0) return;
    Playback& playback = looseSounds.emplace_back(Playback::Begin(clip), place).playback;
    playback.volume = UsableVolume(loudness);
    playback.pitch = UsablePitch(pitch);
}

void Soundscape::Update() {
    const bool still = paused || Time::IsHeld();
    if (!still) Advance();
    // An empty list makes the voices rest. While paused or held the positions stand still as well;
    // while minimised they go on.
    if (mixer) mixer->Follow(still || minimised ? std::vector<HeardSound>() : Listen(), Time::RealDelta());
}

void Soundscape::Advance() {
    sources.ForEach([](AudioSource& source) {
        if (!source.paused) source.Advance();
    });
    for (LooseSound& sound : looseSounds) sound.playback.Advance();
    std::erase_if(looseSounds, [](const LooseSound& sound) { return sound.playback.IsOver(); });
}

std::vector<HeardSound> Soundscape::Listen() {
    const Pose ears = listeners.empty() ? Pose() : listeners.back()->Self().WorldPose();
    std::vector<HeardSound> heard;
    const auto hear = [&](const Playback& playback, float gain, const std::optional<Place>& place) {
        HeardSound sound{playback, gain * playback.volume};
        if (place) {
            // Turns the offset into the ears' own space, where the voices expect it.
            const Vec3 offset = Inverse(ears.rotation) * (place->point - ears.position);
            sound.gain *= Falloff(Length(offset), place->earshot);
            sound.direction = Normalized(offset);
        }
        if (sound.gain >= FaintestGain && playback.pitch > 0) heard.push_back(sound);
    };

    sources.ForEach([&](const AudioSource& source) {
        if (source.Mute || !source.IsPlaying()) return;
        // `Gain` can lift a low volume but not past 1: 0.4 * 2 gives 0.8, and 0.8 * 2 gives 1.
        const float gain =
            UsableVolume(source.Volume * source.Gain) * (source.IgnoreListenerVolume ? 1 : volume);
        std::optional<Place> place;
        if (source.Placed) place = Place{source.Position(), *source.Placed};
        if (source.main) hear(*source.main, gain, place);
        for (const Playback& shot : source.oneShots) hear(shot, gain, place);
    });
    for (const LooseSound& sound : looseSounds) hear(sound.playback, volume, sound.place);
    return heard;
}

}  // namespace audio
