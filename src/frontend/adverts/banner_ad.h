// A banner, for the facade. Showing one loads it, and hiding it destroys it.
#pragma once

#include "frontend/adverts/advert_kind.h"

class BannerAd : public AdvertKind {
public:
    // The advert log calls it by `name`, which is its object's.
    explicit BannerAd(const std::string& name);

    AdvertSize BannerSize = AdvertSize::Smart;
    AdvertPosition BannerPos = AdvertPosition::Top;
    bool AdHideCalled = false;
    // Its place is empty though nobody hid it: no unit filled, or the player closed it.
    Event<> OnVacated;

    // Does nothing while one is loading or on the screen.
    void ShowAd(AdvertPosition position, AdvertSize size);
    void HideAd();

private:
    AdvertRequest RequestFor(const std::string& unit) const override;
    void AfterLoad() override;
    void AfterLastFailure() override { Vacate(); }
    void AfterClose() override { Vacate(); }
    void Vacate();
};
