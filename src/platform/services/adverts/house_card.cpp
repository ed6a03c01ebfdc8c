/*
 * Runs a house card from its appearance to its removal. A full-screen card holds the frame clock
 * while it is enabled, and a rewarded one also counts down before it reports the reward. Closing
 * and the advert's own destruction both end in `TakeDown`.
 */
#include "platform/services/adverts/house_card.h"

#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/scene/spawn.h"

void HouseCard::OnEnable() {
    advert->OnDestroyed.Add(*this, &HouseCard::TakeDown);
    if (!Request().FillsScreen()) return;
    frame_clock::SetHeld(true);
    // Being covered does not take a control from the finger that is already on it.
    input_queue::AddReleaseOfAll();
    if (Request().Rewards()) StartRoutine(CountDown());
}

void HouseCard::OnDisable() {
    // The same test as in `OnEnable`, so that a small card does not end a hold that a full-screen
    // one set.
    if (Request().FillsScreen()) frame_clock::SetHeld(false);
}

void HouseCard::CloseAdvert() {
    advert->Report(Advert::News::Closed);
    TakeDown();
}

Routine HouseCard::CountDown() {
    // Measured in real time, since `OnEnable` has already held the frame clock.
    const double earnedAt = Time::RealNow() + SecondsToEarn;
    while (!Time::Reached(earnedAt, Time::Base::Real)) {
        OnCountdown.Raise(static_cast<float>(earnedAt - Time::RealNow() - Time::Tolerance));
        co_await NextFrame();
    }
    advert->Report(Advert::News::Rewarded);
    OnEarned.Raise();
}

void HouseCard::TakeDown() {
    Hide();
    Destroy(Self());
}
