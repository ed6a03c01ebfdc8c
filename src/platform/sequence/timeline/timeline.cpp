/*
 * Turns the calls of a script into tracks and timed cues for a director to play. Calls that name
 * an object go through `ActorFor`, so later ones add spans or runs to the tracks it already has.
 * Spans, runs and cues also pass their times to `LastUntil`, which stretches the duration.
 */
#include "platform/sequence/timeline/timeline.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace {

struct CurveTrack : TimelineTrack {
    explicit CurveTrack(Curve curve) : curve(std::move(curve)) {}
    void Evaluate(float time) override { set.Raise(curve(time)); }

    Curve curve;
    Event<float> set;
};

}  // namespace

Timeline& Timeline::Show(Object& object, float from, float to) {
    Actor& actor = ActorFor(object);
    if (!actor.activity) {
        // Unknown rather than off: an object built visible with a span from 3 is still hidden at
        // time 0.
        actor.activity = &AddTrack<SpanTrack>(std::nullopt);
        actor.activity->OnBegin.Bind(object, &Object::Show);
        actor.activity->OnEnd.Bind(object, &Object::Hide);
    }
    return AddSpan(*actor.activity, from, to);
}

Timeline& Timeline::Move(Object& object, std::vector<MoveKey> keys) {
    AddRun(object, keys);
    return *this;
}

Timeline& Timeline::Shot(Object& camera, std::vector<ShotKey> keys) {
    // The motion track of a new camera is added first, so the camera is placed before it is shown.
    return AddRun(camera, keys) ? Show(camera, keys.front().time, keys.back().time) : *this;
}

Timeline& Timeline::LastUntil(float time) {
    // An open end of `Infinity` must not become the duration: a span from 3 without an end
    // lengthens it to 3.
    if (std::isfinite(time)) duration = std::max(duration, time);
    return *this;
}

Timeline::Actor& Timeline::ActorFor(Object& object) {
    const auto found = std::ranges::find(actors, Ref<Object>(object), &Actor::object);
    return found != actors.end() ? *found : actors.emplace_back(Actor{object});
}

Event<>& Timeline::AddCue(float time) {
    LastUntil(time);
    // The reference lasts only until the next cue is inserted, so bind to it at once.
    return cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), Cue{time})->call;
}

Event<float>& Timeline::AddCurve(Curve curve) { return AddTrack<CurveTrack>(std::move(curve)).set; }

Timeline& Timeline::AddSpan(SpanTrack& track, float from, float to) {
    if (from >= to) Log::Error("a timeline's span from {} to {} is empty", from, to);
    track.AddSpan(from, to);
    return LastUntil(from).LastUntil(to);
}

template <class Key>
bool Timeline::AddRun(Object& object, const std::vector<Key>& keys) {
    // Equal times pass, and make a cut: with keys at 1, 2, 2 and 3, the second key at 2 takes over
    // at 2.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
        Log::Error("{}: its timeline keys are missing or out of order", object.Path());
        return false;
    }
    Actor& actor = ActorFor(object);
    if (!actor.motion) actor.motion = &AddTrack<MotionTrack>(object);
    actor.motion->AddRun(keys);
    LastUntil(keys.back().time);
    return true;
}
