/*
 * Turns two remote settings into banner calls, and does nothing without an advert manager; the
 * rectangle's rule runs last, so it wins when both settings are 1.
 */
#include "gameplay/secret_mode/flow/street_banners.h"

#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"

namespace secret_mode {

void ApplyStreetBannerRule() {
    if (!AdsManagerWrapper::Instance) return;
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    if (RemoteData().TopMediumReactBanner == 1) {
        adverts.ShowSmartBanner();
    } else {
        adverts.HideBanner();
    }
    if (RemoteData().React_OnOFF == 1) {
        adverts.HideBanner();
        adverts.ShowRectBanner1();
    }
}

}  // namespace secret_mode
