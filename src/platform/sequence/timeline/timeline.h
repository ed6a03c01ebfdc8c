// What happens when in a cut scene. Content writes it, in seconds, and a `TimelineDirector` plays it.
//
//     scene.Add<TimelineDirector>().Script
//         .Shot(camera, {{0, {0, 9, -20}, gate}, {4, {3, 2, -6}, gate}})
//         .Move(van, {{1, {-30, 0, 0}, {0, 90, 0}}, {3, {0, 0, 0}, {0, 90, 0}, Ease::Out}})
//         .Show(blast, 3, 5)
//         .At(3, animator, &Animator::SetTrigger, "Flinch")
//         .During(0, 5, siren, &AudioSource::Play, &AudioSource::Stop)
//         .Clips<SubtitleBehaviour>(subtitles, &SubtitleTrack::Mix, {{0.5f, 3, {"They are here."}}});
//
// Calls are given as to an `Event`, and what has gone since is passed over. Only `At` is lost when play is
// cut short, so whatever must be undone belongs in `Show` or `During`.
#pragma once

#include <memory>

#include "platform/math/curve.h"
#include "platform/sequence/timeline/clip_track.h"
#include "platform/sequence/timeline/motion_track.h"
#include "platform/sequence/timeline/span_track.h"

class Timeline {
    // Picks the one without parameters from overloads such as a sound's `Play`.
    template <class Owner>
    using Plain = void (Owner::*)();

public:
    // Shows the object in that span, and in any others given for it, and hides it outside them and when play
    // is over. Build it hidden.
    Timeline& Show(Object& object, float from, float to = Infinity);
    // An object may have several runs of keys. It waits at the start of its first, and at the end of each.
    Timeline& Move(Object& object, std::vector<MoveKey> keys);
    // Moves a camera, real or virtual, and shows it from the first key to the last. One camera can take every
    // shot: it cuts from each to the next.
    Timeline& Shot(Object& camera, std::vector<ShotKey> keys);

    // A cue: called as play passes that time, after the tracks, and in the order written when due together.
    template <class Owner, class Call = Plain<Owner>, class... Values>
    Timeline& At(float time, Owner& owner, Call call, Values... values) {
        AddCue(time).Bind(owner, call, values...);
        return *this;
    }

    // Calls `begin` on entering the span and `end` on leaving it, by whatever way.
    template <class Owner, class Begin = Plain<Owner>, class End = Plain<Owner>>
    Timeline& During(float from, float to, Owner& owner, Begin begin, End end) {
        SpanTrack& track = AddTrack<SpanTrack>(false);
        track.OnBegin.Bind(owner, begin);
        track.OnEnd.Bind(owner, end);
        return AddSpan(track, from, to);
    }

    // Hands the curve's value to `set` in every frame: a fade, a zoom. It does not lengthen the timeline.
    template <class Owner, class Set>
    Timeline& Animate(Owner& owner, Set set, Curve curve) {
        AddCurve(std::move(curve)).Bind(owner, set);
        return *this;
    }

    // Hands the clips, with their weights, to `mix` in every frame.
    template <class Data, class Owner, class Mix>
    Timeline& Clips(Owner& owner, Mix mix, TimelineClips<Data> clips) {
        for (const TimelineClip<Data>& clip : clips) LastUntil(clip.to);
        AddTrack<ClipTrack<Data>>(std::move(clips)).OnMix.Bind(owner, mix);
        return *this;
    }

    // Tracks are evaluated in the order in which they were added.
    template <std::derived_from<TimelineTrack> Track, class... Args>
    Track& AddTrack(Args&&... args) {
        return static_cast<Track&>(
            *tracks.emplace_back(std::make_unique<Track>(std::forward<Args>(args)...)));
    }

    // It lasts until the latest time written in it, or this one.
    Timeline& LastUntil(float time);
    float Duration() const { return duration; }

private:
    friend class TimelineDirector;

    struct Cue {
        float time;
        Event<> call;
    };

    // An object has one track of each kind at most, or they would fight over it.
    struct Actor {
        Ref<Object> object;
        SpanTrack* activity = nullptr;
        MotionTrack* motion = nullptr;
    };

    Actor& ActorFor(Object& object);
    Event<>& AddCue(float time);
    Event<float>& AddCurve(Curve curve);
    Timeline& AddSpan(SpanTrack& track, float from, float to);
    template <class Key>
    bool AddRun(Object& object, const std::vector<Key>& keys);

    std::vector<std::unique_ptr<TimelineTrack>> tracks;
    std::vector<Cue> cues;  // by time
    std::vector<Actor> actors;
    float duration = 0;
};
