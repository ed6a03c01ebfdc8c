// The advert that greets the player: at launch, through the facade, and on each return from the background
// once the launch rules have subscribed it.
#pragma once

#include "frontend/adverts/advert_kind.h"

class AppOpen : public AdvertKind {
public:
    AppOpen();

    // Subscribes at creation, and loads a new advert after each show. Without it the old one is kept.
    bool OnFocus = false;

    bool IsAdAvailable() const { return HoldsLoadedAd(); }
    void ShowAd();
    void SubscribeEvent() { subscribed = true; }
    void UnsubscribeEvent() { subscribed = false; }

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    bool subscribed = false;
};
