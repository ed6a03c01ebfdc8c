/*
 * Moves the time of each enabled director on once a frame, evaluates its tracks there and then
 * raises the cues that are due. Call-backs may seek or stop the director in the middle of this.
 * Such jumps go through `MoveTo`, which counts them, and the loops compare the count so as not to
 * go on with a time that is out of date.
 */
#include "platform/sequence/timeline/timeline_director.h"

#include "platform/base/per_run.h"
#include "platform/scene/roster.h"

namespace {

Roster<TimelineDirector>& Directors() { return PerRun<Roster<TimelineDirector>>(); }

}  // namespace

void TimelineDirector::Play() {
    if (!IsRunning()) return;
    // The state is already `Playing` when `Seek` runs, so `Seek` does not turn it into a pause.
    if (std::exchange(state, State::Playing) == State::Stopped) Seek(0);
}

void TimelineDirector::Pause() {
    if (IsPlaying()) state = State::Paused;
}

void TimelineDirector::Stop() {
    if (state == State::Stopped) return;
    // Everything is let go before the event, so a listener may call `Play` again.
    Release();
    OnStopped.Raise(*this);
}

void TimelineDirector::Seek(float seconds) {
    if (!IsRunning()) return;
    if (state == State::Stopped) state = State::Paused;
    MoveTo(Clamp(seconds, 0, Duration()));
    EvaluateTracks();
}

void TimelineDirector::AdvanceAll() {
    Directors().ForEach([](TimelineDirector& director) { director.Advance(); });
}

// Nothing is evaluated before the first advance: the rules that the tracks call are not created yet.
void TimelineDirector::OnEnable() {
    Directors().Add(*this);
    if (PlayOnEnable) state = State::Playing;
}

void TimelineDirector::OnDisable() {
    Directors().Remove(*this);
    if (state != State::Stopped) Release();
}

void TimelineDirector::Advance() {
    if (!IsPlaying()) return;
    const float step = Time::Delta(Clock) * std::max(Speed, 0.f);
    // How far the step goes past the end: from 9.98 of 10, a step of 0.05 leaves 0.03 for the next
    // round of a loop.
    const double overrun = time + step - Duration();
    time = std::min<double>(time + step, Duration());
    // Cues come before the ending, so one at the very end is still called. A step of 0 refreshes
    // the tracks but calls no cue and ends nothing.
    if (!EvaluateTracks() || step == 0 || !CallDueCues() || overrun + Time::Tolerance < 0) return;
    if (AtEnd == Ending::Stop) Stop();
    if (AtEnd == Ending::Loop) {
        MoveTo(0);
        // Set after `MoveTo(0)` and not through it, so that cues between 0 and the overrun stay
        // due.
        time = std::max(overrun, 0.0);
    }
}

void TimelineDirector::MoveTo(double seconds) {
    ++jumps;
    time = seconds;
    // A cue at exactly the time sought is still to come.
    nextCue = std::ranges::lower_bound(Script.cues, time, {}, &Timeline::Cue::time) - Script.cues.begin();
}

bool TimelineDirector::EvaluateTracks() {
    // A hair short of the end, so that what lasts to the end is still there in the last picture.
    const float shown = std::min(static_cast<float>(time + Time::Tolerance), std::nextafter(Duration(), 0.f));
    const int jumpsBefore = jumps;
    for (size_t i = 0; i < Script.tracks.size() && jumps == jumpsBefore; ++i) {
        Guarded(this, [&] { Script.tracks[i]->Evaluate(shown); });
    }
    return jumps == jumpsBefore;
}

// False when a cue has paused, stopped or moved it.
bool TimelineDirector::CallDueCues() {
    const int jumpsBefore = jumps;
    const auto undisturbed = [&] { return IsPlaying() && jumps == jumpsBefore; };
    while (undisturbed() && nextCue < Script.cues.size() &&
           Script.cues[nextCue].time <= time + Time::Tolerance) {
        // Counted on before the call, since a cue that seeks sets `nextCue` itself.
        Script.cues[nextCue++].call.Raise();
    }
    return undisturbed();
}

void TimelineDirector::Release() {
    state = State::Stopped;
    MoveTo(0);
    // If a track's release starts play again, the remaining tracks belong to the new play and are
    // left alone.
    for (size_t i = 0; i < Script.tracks.size() && state == State::Stopped; ++i) {
        Guarded(this, [&] { Script.tracks[i]->Release(); });
    }
}
