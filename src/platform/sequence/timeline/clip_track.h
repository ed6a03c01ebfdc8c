// A track of the game's own: clips that carry any data and fade in and out, and a mixer that is handed all
// their weights in every frame. Subtitles are one. `Timeline::Clips` makes it.
#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/math/scalar.h"
#include "platform/sequence/timeline/timeline_track.h"

template <class Data>
struct TimelineClip {
    float from;
    float to;
    Data data;
    // 0 outside the clip, rising to 1 inside it. The track fills it in.
    float weight = 0;
};

template <class Data>
using TimelineClips = std::vector<TimelineClip<Data>>;

template <class Data>
class ClipTrack : public TimelineTrack {
public:
    // Seconds, at an end that no other clip overlaps. Clips that overlap cross-fade for the whole overlap.
    static constexpr float Fade = 0.25f;

    // In order of time.
    explicit ClipTrack(TimelineClips<Data> clips) : clips(std::move(clips)) {}

    void Evaluate(float time) override {
        for (size_t i = 0; i < clips.size(); ++i) {
            const float rising = (time - clips[i].from) / FadeBefore(i);
            const float falling = (clips[i].to - time) / FadeBefore(i + 1);
            clips[i].weight = Clamp01(std::min(rising, falling));
        }
        OnMix.Raise(clips);
    }

    // The mixer hears once more, with every weight 0.
    void Release() override { Evaluate(-Infinity); }

    Event<const TimelineClips<Data>&> OnMix;

private:
    float FadeBefore(size_t clip) const {
        const float overlap = clip > 0 && clip < clips.size() ? clips[clip - 1].to - clips[clip].from : 0;
        return overlap > 0 ? overlap : Fade;
    }

    TimelineClips<Data> clips;
};
