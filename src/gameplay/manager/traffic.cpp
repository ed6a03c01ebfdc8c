// The city's traffic and walkers, switched on in stages after play resumes or restarts.
#include "core/remote/morvane_data_manager.h"
#include "gameplay/manager/game_manager.h"
#include "platform/device/device.h"
#include "platform/scene/object.h"

bool GameManager::HasMemoryForTraffic() { return Device::Info().systemMemoryMb > TrafficMemoryMb; }

void GameManager::SHowTrafic() { StartRoutine(Traffic_on()); }

// Game time: the stages stall while the game is paused.
Routine GameManager::Traffic_on() {
    if (!TrafficSystem || !MorvaneDataManager::Instance || RemoteData().Traffic_OnOFF != 1) co_return;
    if (!HasMemoryForTraffic()) {
        TrafficSystem->Hide();
        co_return;
    }
    co_await Seconds(TrafficFirstWait);
    TrafficSystem->Show();
    for (int stage = 0; stage < 2; ++stage) {
        co_await Seconds(TrafficStageWait);
        if (Ref<Object> part = TrafficSystem->Child(stage)) part->Show();
    }
}
