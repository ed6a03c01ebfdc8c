// A second holder of a remote record, for trying one out: no rule reads it. The newest one stays.
#pragma once

#include "core/remote/server_game_data.h"
#include "platform/scene/component.h"

class DataManager : public Component {
public:
    static inline Ref<DataManager> Instance;

    ServerGameData _ServerGameData;

    void SetDataFromServer(const std::string& text) { _ServerGameData.TakeFromJson(text); }

private:
    void OnCreate() override;
};
