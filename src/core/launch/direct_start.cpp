/*
 * Publishes itself first, then readies analytics, the remote record, the badge and the adverts,
 * whose instances must exist by then.
 */
#include "core/launch/direct_start.h"

#include "core/analytics/fb_analytics.h"
#include "core/flow/global_timer.h"
#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"

void DirectStart::OnCreate() {
    Instance = this;
    FbAnalytics::Instance().GetReady();
    MorvaneDataManager::Instance->FetchAtOnce();
    GlobalTimer::Instance->PlaceBadge();
    AdsManagerWrapper::Instance->initialize(true);
}
