/*
 * Shows a held app-open advert whenever the app comes to the foreground while subscribed, and
 * after each attempt starts a load if `OnFocus` is set and none is under way.
 */
#include "frontend/adverts/app_open.h"

#include "platform/base/log.h"

AppOpen::AppOpen()
    : AdvertKind(AdvertFormat::AppOpen,
                 {"Open Ad Loading ID Number", "Open Ad Loaded ID Number", "App Open Failed to Load"}) {}

void AppOpen::ShowAd() {
    if (IsAdAvailable() && AdView->Show()) {
        Log("Open Ad Showed");
        // Cleared before the test below, so that a successful show leads straight to the next
        // load.
        AdLoading = false;
    }
    if (!AdLoading && OnFocus) LoadFromFirstUnit();
}

void AppOpen::OnCreate() {
    if (OnFocus) SubscribeEvent();
}

void AppOpen::OnApplicationPause(bool paused) {
    if (!subscribed) return;
    ::Log::Debug("App State is {}", paused ? "Background" : "Foreground");
    if (!paused) ShowAd();
}
