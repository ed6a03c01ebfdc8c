// Plays a timeline. Content fills its `Script`; rules mostly just show its object and wait for `OnStopped`.
//
// Skipping: after a `Seek` every track is as if play had reached that time, and the cues passed over are not
// called. When play ends, by whatever way, shown objects are hidden, open spans are closed and mixers get
// weights of 0; moved objects stay where they are, and the cues still to come are not called.
#pragma once

#include "platform/base/time.h"
#include "platform/scene/component.h"
#include "platform/sequence/timeline/timeline.h"

class TimelineDirector : public EngineComponent {
public:
    enum class Ending {
        Stop,
        Hold,  // stays on its last picture until it is stopped or hidden
        Loop
    };

    Timeline Script;
    bool PlayOnEnable = true;
    Ending AtEnd = Ending::Stop;
    float Speed = 1;  // not negative
    Time::Base Clock = Time::Base::Game;

    // It ran to its end, or `Stop` was called. Hiding or destroying a director ends play without this, so
    // that nothing follows on from a cut scene that goes with its scene.
    Event<TimelineDirector&> OnStopped;

    // From the start, or from where it was paused or sought. Does nothing while disabled or hidden.
    void Play();
    void Pause();
    void Stop();
    // A stopped director is left paused there. Does nothing while disabled or hidden.
    void Seek(float seconds);

    bool IsPlaying() const { return state == State::Playing; }
    float Elapsed() const { return static_cast<float>(time); }
    float Duration() const { return Script.Duration(); }

    // The runtime calls this once a frame.
    static void AdvanceAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Paused, Playing };

    void Advance();
    void MoveTo(double seconds);
    bool EvaluateTracks();
    bool CallDueCues();
    void Release();

    State state = State::Stopped;
    double time = 0;
    size_t nextCue = 0;
    // Counts seeks and stops, so that a frame's work ends when one of its own call-backs makes one.
    int jumps = 0;
};
