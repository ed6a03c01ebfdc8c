// What a rewarded advert pays with: `ItemPickAdsCheck({*this, &Shop::Unlock})`. It is made like an event's
// listener, and like one does nothing once its owner is gone: a scene may end while its advert is up.
#pragma once

#include "platform/base/event.h"

class Completion {
public:
    Completion() = default;

    template <std::derived_from<Tracked> Owner, class Call, class... Values>
    Completion(Owner& owner, Call call, Values... values) {
        action.Add(owner, call, values...);
    }

    void operator()() const { action.Raise(); }

private:
    Event<> action;
};
