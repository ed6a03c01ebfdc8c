// The game code that listens to one animator: its state call-backs and whoever is bound to its events.
#pragma once

#include "platform/animation/machine/playback.h"
#include "platform/base/event.h"

namespace animation {

class Audience {
public:
    Audience(Animator& animator, const AnimatorController& controller);

    // Somebody has thought of this event, whether or not anything gets bound to it.
    Event<const EventArgument&>& Claim(size_t event);
    void ReportUnclaimed() const;

    // Delivers either the notices of a move or all the others. `ExitAll` cuts it short.
    void Deliver(const Notices& notices, bool moves);
    void ExitAll();

private:
    struct Seat {
        std::unique_ptr<StateCallBack> callBack;
        // Set between its enter and its exit.
        std::optional<StateInfo> inside;
    };

    struct Listeners {
        Event<const EventArgument&> event;
        bool claimed = false;
    };

    void Tell(Seat& seat, Notice::Kind kind, StateInfo info);

    Animator& animator;
    const AnimatorController& controller;
    std::vector<Seat> seats;
    std::vector<Listeners> events;
    bool interrupted = false;
};

}  // namespace animation
