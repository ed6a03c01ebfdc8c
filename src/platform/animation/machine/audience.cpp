/*
 * Turns the notices that playback left in a list into calls on game code. An event's index picks
 * its listeners, and a state's index leads through its `callBacks` to the seats. State calls pass
 * through `Tell`, which records who is inside a state, so that `ExitAll` can close just those
 * still open.
 */
#include "platform/animation/machine/audience.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"

namespace animation {

Audience::Audience(Animator& animator, const AnimatorController& controller)
    : animator(animator), controller(controller), events(controller.eventNames.Size()) {
    // In the order of the factories, because a state's `callBacks` index this list.
    for (const auto& make : controller.callBackFactories) seats.push_back({make()});
}

Event<const EventArgument&>& Audience::Claim(size_t event) {
    events[event].claimed = true;
    return events[event].event;
}

void Audience::ReportUnclaimed() const {
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].claimed) continue;
        Log::Error("{}: event '{}' is neither bound nor ignored", animator.Describe(),
                   controller.eventNames[i]);
    }
}

void Audience::Deliver(const Notices& notices, bool moves) {
    interrupted = false;
    for (const Notice& notice : notices) {
        // A listener may itself have brought about `ExitAll`; what is left of the list would then
        // reach call-backs that have already exited.
        if (interrupted) return;
        if (moves != (notice.kind == Notice::Kind::Move)) continue;
        if (notice.kind == Notice::Kind::Event) {
            events[notice.index].event.Raise(*notice.argument);
            continue;
        }
        for (size_t seat : controller.states[notice.index].callBacks) {
            if (!interrupted)
                Tell(seats[seat], notice.kind, {controller.stateNames[notice.index], notice.time});
        }
    }
}

void Audience::ExitAll() {
    interrupted = true;
    for (Seat& seat : seats) {
        if (seat.inside) Tell(seat, Notice::Kind::Exit, *seat.inside);
    }
}

void Audience::Tell(Seat& seat, Notice::Kind kind, StateInfo info) {
    // Written before the call, so that an `ExitAll` from within `OnStateExit` does not exit this
    // seat twice, and one from within `OnStateEnter` does exit it.
    seat.inside = kind == Notice::Kind::Exit ? std::nullopt : std::optional(info);
    Guarded(&animator, [&] {
        switch (kind) {
            case Notice::Kind::Enter: return seat.callBack->OnStateEnter(animator, info);
            case Notice::Kind::Update: return seat.callBack->OnStateUpdate(animator, info);
            case Notice::Kind::Move: return seat.callBack->OnStateMove(animator, info);
            default: return seat.callBack->OnStateExit(animator, info);
        }
    });
}

}  // namespace animation
