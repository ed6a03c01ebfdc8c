/*
 * Reads two remote switches at each call: the first shows or hides the smart banner, the second
 * can only add the rectangle.
 */
#include "core/flow/banner_rule.h"

#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"

void ApplyBannerRule() {
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    if (RemoteData().TopMediumReactBanner == 1) {
        adverts.ShowSmartBanner();
    } else {
        adverts.HideBanner();
    }
    if (RemoteData().React_OnOFF == 1) adverts.ShowRectBanner1();
}
