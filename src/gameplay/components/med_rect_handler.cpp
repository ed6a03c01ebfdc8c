/*
 * Swaps adverts as its object is enabled, and on destruction hides or shows them as its flags ask.
 */
#include "gameplay/components/med_rect_handler.h"

#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"

void MedRectHandler::OnEnable() {
    if (!showRect) return;
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    adverts.HideBanner();
    // The banner stays hidden even if this value is not 1.
    if (RemoteData().React_OnOFF == 1) adverts.ShowRectBanner1();
}

// The adverts last longer than any scene.
void MedRectHandler::OnDestroy() {
    if (!AdsManagerWrapper::Instance) return;
    if (HideRect) AdsManagerWrapper::Instance->HiderectBanner();
    if (showAdaptive) AdsManagerWrapper::Instance->ShowSmartBanner();
}
