// Holds the remote record. Content gives it the defaults, and it fetches new values once in each launch. The
// launch chain switches it on before any scene that reads it.
#pragma once

#include <optional>

#include "core/remote/server_game_data.h"
#include "core/settings/career_levels.h"
#include "core/settings/keys.h"
#include "platform/scene/component.h"
#include "platform/services/web/download.h"

class MorvaneDataManager : public Component, public CareerLevels {
public:
    static inline Ref<MorvaneDataManager> Instance;

    MorvaneDataManager();

    ServerGameData _ServerGameData;
    // The text that was fetched, or the defaults' when none was.
    std::string FireBaseDataString;
    // The key that a copy of it is stored under.
    std::string FireBaseConfigData = keys::RemoteRecord;
    // Traffic, crowds and distances are cut down when this is set.
    bool isLowQualityMobile;
    // 1 once the app-open advert has been armed for returns from the background.
    int LoadAppOpen = 0;

    void ApplyChanges() { SetDataFromServer(FireBaseDataString); }
    void SetDataFromServer(const std::string& text) { _ServerGameData.TakeFromJson(text); }

    // For a start that leaves no time for the fetch: waits a moment for it, and applies it.
    void FetchAtOnce();

private:
    void OnEnable() override;
    void OnStart() override;

    void BeginFetch();
    bool IsFetching() const { return *fetchTask && !(*fetchTask)->done; }
    Routine ApplyWhenFetched();
    void ApplyFetched();

    // Once begun; null when there is nowhere to fetch from.
    std::optional<DownloadPtr> fetchTask;
    bool applied = false;
};

// The record in force. Read it when a value is needed and do not keep the value, since a fetch may change it.
inline const ServerGameData& RemoteData() { return MorvaneDataManager::Instance->_ServerGameData; }
