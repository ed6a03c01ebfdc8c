// The way to the analytics service. It gets ready a frame after it starts, and drops what is sent before.
//
//     FbAnalytics::Instance().LogEvent("PlayerDead");
#pragma once

#include "core/singletons/singleton.h"
#include "platform/services/analytics.h"

class FbAnalytics : public Hollet::Singleton<FbAnalytics> {
public:
    Analytics::Status dependencyStatus = Analytics::Status::Unavailable;
    bool firebaseInitialized = false;

    // For a start that cannot wait for the usual frame.
    void GetReady();

    void LogEvent(const std::string& name) const;
    // Sent whether it is ready or not.
    void LogEvent(const std::string& name, const std::string& parameter, int value) const;

    void AnalyticsLogin() const { LogEvent("login"); }
    // Samples, for trying the service out.
    void AnalyticsProgress() const { LogEvent("progress", "percent", 40); }
    void AnalyticsScore() const { LogEvent("post_score", "score", 100); }
    void AnalyticsGroupJoin() const { LogEvent("group_join", "group", 1); }
    void AnalyticsLevelUp() const { LogEvent("level_up", "level", 2); }
    void ResetAnalyticsData() const { Analytics::ResetData(); }
    // Silent: the analytics file is its log.
    void DebugLog(const std::string& /*line*/) const {}

private:
    void OnStart() override { StartRoutine(GetReadySoon()); }
    Routine GetReadySoon();
};

// Lets content send an event from a button or an animation.
class myFirebaseEvent : public Component {
public:
    void myEvent(const std::string& name) { FbAnalytics::Instance().LogEvent(name); }
};
