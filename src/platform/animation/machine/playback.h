// One run through one state: its time, its blend and how far it has faded in. For `LayerPlayer`.
#pragma once

#include <array>

#include "platform/animation/machine/parameters.h"
#include "platform/animation/motion.h"

namespace animation {

// Something to tell the game. The state machines only write these down, so no game code runs inside them.
struct Notice {
    enum class Kind { Enter, Update, Move, Exit, Event };

    Kind kind;
    size_t index;  // of the state, or of the event
    float time = 0;
    const EventArgument* argument = nullptr;
};

using Notices = std::vector<Notice>;

class Playback {
public:
    Playback(const AnimatorController& controller, size_t stateIndex, float startAt, float fadeSeconds);

    void Advance(float seconds, const Parameters& parameters);
    // Both are about the last `Advance`.
    void NoteEvents(Notices& notices) const;
    Clip::Stride Stride() const;

    size_t StateIndex() const { return stateIndex; }
    const State& Played() const { return *state; }
    double Time() const { return time; }
    bool IsOver() const { return !state->loops && time >= 1; }
    // Of each of the state's clips; they add up to 1.
    float Weight(size_t clip) const { return weights[clip]; }
    // How much it covers of what played before it, 0..1.
    float Cover() const { return fadeSeconds > 0 ? SmoothStep(age / fadeSeconds) : 1; }

private:
    void Weigh(const Parameters& parameters);
    float LapsPerSecond(const Parameters& parameters) const;
    bool Passed(double moment) const;

    const State* state;
    size_t stateIndex;
    std::array<float, Motion::MostClips> weights{1};
    double time;  // normalised
    double previousTime;
    float fadeSeconds;
    float age = 0;
    bool advanced = false;
    bool inFirstStep = true;
};

}  // namespace animation
