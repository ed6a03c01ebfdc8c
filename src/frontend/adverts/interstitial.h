// The full-screen advert that pays nothing. The facade has two.
#pragma once

#include "frontend/adverts/advert_kind.h"

// Puts up a full-screen advert when one is held, and does nothing visible otherwise; closing it
// starts the next load from the first unit, so that another can be ready for the next call.
class Interstitial : public AdvertKind {
public:
    Interstitial()
        : AdvertKind(AdvertFormat::Interstitial, {"Inter Loading with ID Number",
                                                  "Inter Loaded with ID Number", "Inter Failed to Load"}) {}

    bool isAdAvailable() { return HoldsAdOrLoads(); }

    void ShowAd() {
        Log("Inter Show Called");
        if (isAdAvailable()) AdView->Show();
    }

private:
    void AfterClose() override { LoadFromFirstUnit(); }
};
