/*
 * Ties a banner's life to its place on the screen: a show records the place and starts a load, the
 * finished load puts it up, and `Vacate` clears the place and tells the listeners.
 */
#include "frontend/adverts/banner_ad.h"

BannerAd::BannerAd(const std::string& name)
    : AdvertKind(AdvertFormat::Banner, {name + " Loading with ID Number", name + " Loaded with ID Number",
                                        name + " Failed to Load"}) {}

void BannerAd::ShowAd(AdvertPosition position, AdvertSize size) {
    if (AdLoading) return;
    // `RequestFor` reads both, so they are set before the load starts.
    BannerPos = position;
    BannerSize = size;
    AdHideCalled = false;
    LoadFromFirstUnit();
}

void BannerAd::HideAd() {
    AdHideCalled = true;
    AdLoading = false;
    DropAd();
}

AdvertRequest BannerAd::RequestFor(const std::string& unit) const {
    return {AdvertFormat::Banner, unit, BannerSize, BannerPos};
}

void BannerAd::AfterLoad() {
    if (AdHideCalled || !AdView->Show()) Vacate();
}

void BannerAd::Vacate() {
    // Hiding clears `AdLoading`, so a listener may call `ShowAd` at once and not be turned away.
    HideAd();
    OnVacated.Raise();
}
