/*
 * Does nothing unless both managers exist; then one remote value shows or hides the smart banner
 * and another can add the rectangle.
 */
#include "gameplay/tutorial/before_play_banners.h"

#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"

void ApplyBeforePlayBanners() {
    AdsManagerWrapper* adverts = AdsManagerWrapper::Instance.Ptr();
    if (!adverts || !MorvaneDataManager::Instance) return;
    if (RemoteData().TopMediumReact_Bfor_GamPlay == 1) {
        adverts->ShowSmartBanner();
    } else {
        adverts->HideBanner();
    }
    if (RemoteData().React_OnOFF == 1) adverts->ShowRectBanner1();
}
