// The mission board on the big map: each story quest has an icon there and can be started at once instead of
// waiting for its call. The heads-up coin counter asks it whether coins may be stored: only while a board
// runs the scene and no quest is being given up.
//
//     if (MapMissionManager::instance && !MapMissionManager::instance->isAbortQuest) Store();
#pragma once

#include "platform/scene/component.h"

class MapMissionManager : public Component {
public:
    // The first made; a later one destroys its own object.
    static inline Ref<MapMissionManager> instance;

    // The mission that the board's guide selects.
    int Tutorial_select_quest = 2;
    // The story quest to go back to when a mission from the board ends.
    int CurrentNormalQuestNo = 0;
    int CurrentMapQuest = 0;
    // A mission from the board is running.
    bool MapQuestActive = false;
    // A quest is being given up; the manager clears it when the next quest is set up.
    bool isAbortQuest = false;

private:
    void OnCreate() override;
};
