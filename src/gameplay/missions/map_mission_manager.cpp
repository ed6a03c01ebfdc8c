#include "gameplay/missions/map_mission_manager.h"

#include "platform/scene/spawn.h"

void MapMissionManager::OnCreate() {
    if (instance && instance.Ptr() != this) {
        Self().Hide();
        Destroy(Self());
        return;
    }
    instance = this;
}
