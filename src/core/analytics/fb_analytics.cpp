/*
 * Gets the analytics service ready once, a frame after the start or on a direct call, and passes
 * events on to it.
 */
#include "core/analytics/fb_analytics.h"

#include "platform/base/log.h"

void FbAnalytics::GetReady() {
    // The delayed call may come after a direct one, and then has nothing left to do.
    if (firebaseInitialized) return;
    dependencyStatus = Analytics::CheckAndRepair();
    if (dependencyStatus != Analytics::Status::Available) {
        return Log::Warning("analytics are unavailable: there is no data folder to write in");
    }
    Analytics::SetCollecting(true);
    // Must be set before the login event, which LogEvent would otherwise drop.
    firebaseInitialized = true;
    AnalyticsLogin();
}

void FbAnalytics::LogEvent(const std::string& name) const {
    if (firebaseInitialized) Analytics::Send(name);
}

void FbAnalytics::LogEvent(const std::string& name, const std::string& parameter, int value) const {
    Analytics::Send(name, {{parameter, value}});
}

Routine FbAnalytics::GetReadySoon() {
    co_await NextFrame();
    GetReady();
}
