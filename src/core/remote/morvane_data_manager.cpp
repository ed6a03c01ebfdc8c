/*
 * Fetches the remote text once and applies it to the record by one of two paths. OnStart leaves
 * the wait to a routine, while FetchAtOnce waits briefly and applies only if the fetch is over by
 * then. Both end in ApplyFetched, which falls back on the record's own JSON. BeginFetch must run
 * first, because IsFetching reads the optional that it fills.
 */
#include "core/remote/morvane_data_manager.h"

#include "core/analytics/fb_analytics.h"
#include "core/quality/device_memory.h"
#include "platform/base/log.h"
#include "platform/services/web/web.h"
#include "platform/storage/settings.h"

MorvaneDataManager::MorvaneDataManager() : isLowQualityMobile(device_memory::IsShortOfSystemMemory()) {}

void MorvaneDataManager::FetchAtOnce() {
    BeginFetch();
    downloads::AwaitQuickAnswers();
    downloads::Deliver();
    if (!IsFetching()) ApplyFetched();
}

void MorvaneDataManager::OnEnable() { KeepFirst(Instance, *this); }

void MorvaneDataManager::OnStart() {
    BeginFetch();
    FbAnalytics& analytics = FbAnalytics::Instance();
    if (analytics.firebaseInitialized && !applied) StartRoutine(ApplyWhenFetched());
    analytics.LogEvent("SplashScreen");
}

void MorvaneDataManager::BeginFetch() {
    // A null download fills the optional too, so a later call does not ask again.
    if (!fetchTask) fetchTask = Web::FetchRemoteSettings();
}

Routine MorvaneDataManager::ApplyWhenFetched() {
    do {
        co_await EndOfFrame();
    } while (IsFetching());
    ApplyFetched();
}

void MorvaneDataManager::ApplyFetched() {
    const DownloadPtr& fetch = *fetchTask;
    if (fetch && !fetch->Succeeded())
        Log::Warning("the remote settings were not fetched: {}", fetch->failure);
    FireBaseDataString = fetch && fetch->Succeeded() ? fetch->text : _ServerGameData.ToJson();
    Settings::SetString(FireBaseConfigData, FireBaseDataString);
    ApplyChanges();
    applied = true;
}
