/*
 * Works through a list of ad units, moving to the next at each failure until one loads or the list
 * ends. `LoadAd` and `Failed` call each other for this, sharing `AdCount` as the position.
 */
#include "frontend/adverts/advert_kind.h"

#include "frontend/adverts/ads_manager_wrapper.h"
#include "platform/services/adverts/adverts.h"

void AdvertKind::LoadAd() {
    DropAd();
    if (AdUnitID.empty()) return Failed();
    AdLoading = true;
    LogWithUnit(lines.loading);
    AdView = Adverts::Load(RequestFor(AdUnitID.at(AdCount)));
    AdView->OnLoaded.Add(*this, &AdvertKind::Loaded);
    AdView->OnFailed.Add(*this, &AdvertKind::Failed);
    AdView->OnClosed.Add(*this, &AdvertKind::AfterClose);
}

void AdvertKind::Log(const std::string& line) { AdsManagerWrapper::Instance->Log(line); }

bool AdvertKind::HoldsAdOrLoads() {
    if (HoldsLoadedAd()) return true;
    if (!AdLoading) LoadAd();
    return false;
}

void AdvertKind::LoadFromFirstUnit() {
    AdCount = 0;
    LoadAd();
}

// Unhooking comes before the release, so a late event from a dropped advert cannot move the count
// on.
void AdvertKind::DropAd() {
    if (!AdView) return;
    if (format == AdvertFormat::Banner || format == AdvertFormat::Interstitial) AdView->Destroy();
    // The others stay up if they are showing, and `OnRewarded` stays hooked so that they still pay.
    for (Event<>* event : {&AdView->OnLoaded, &AdView->OnFailed, &AdView->OnClosed}) event->RemoveAll(*this);
    AdView.reset();
}

void AdvertKind::Loaded() {
    LogWithUnit(lines.loaded);
    AfterLoad();
}

void AdvertKind::Failed() {
    // With three units the index runs 0, 1, 2; the third failure makes it 3, which ends the round.
    // An empty list ends at once.
    if (++AdCount < std::ssize(AdUnitID)) return LoadAd();
    Log(lines.failed);
    AdCount = 0;
    AdLoading = false;
    AfterLastFailure();
}

void AdvertKind::LogWithUnit(const std::string& line) const {
    if (!line.empty()) Log(line + std::to_string(AdCount));
}
