// A house advert while it is on the screen. The house network makes one for each show, and content gives it
// its looks. Under a full-screen one the game is held, as it is on a phone.
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/services/adverts/advert.h"

class HouseCard : public Component {
public:
    // Of real time.
    static constexpr float SecondsToEarn = 3;

    HouseCard(AdvertPtr advert, int number) : Number(number), advert(std::move(advert)) {}

    // How many cards came before it, so that content can vary them.
    const int Number;
    // Of a rewarded one: the seconds left, in every frame until the reward is earned.
    Event<float> OnCountdown;
    Event<> OnEarned;

    const AdvertRequest& Request() const { return advert->Request; }
    void CloseAdvert();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountDown();
    void TakeDown();

    AdvertPtr advert;
};

// Where cards are made: they are children of its object, which should outlive scenes.
class HouseStudio : public Component {
public:
    explicit HouseStudio(std::function<void(HouseCard&)> dress) : Dress(std::move(dress)) {}

    // Adds the widgets. Those of a full-screen card must cover all others.
    const std::function<void(HouseCard&)> Dress;
};
