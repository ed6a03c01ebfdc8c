// The screens that stop play while they are open: the weapon inventory and the shop.
#include "core/helpers/object_list.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"

void GameManager::OpenInventory() {
    SetAllActive({InventoryInterface}, true);
    Time::SetScale(0);
}

void GameManager::CloseInventory() {
    SetAllActive({InventoryInterface}, false);
    Time::SetScale(1);
}

void GameManager::OpenShop_fun() {
    if (TrafficSystem && TrafficSystem->IsShown()) TrafficSystem->Hide();
    CallTimerStop = true;
    SetAllActive({UserInterface, MapCanvas, IndicatorCanvas}, false);
    PlayerCamera_OnOff(false);
}

// The shop may have spent or added coins, so the labels are read again.
void GameManager::CloseShop_fun() {
    if (TrafficSystem) TrafficSystem->SetActive(HasMemoryForTraffic());
    CallTimerStop = false;
    UpdateEconmyText();
    SetAllActive({UserInterface, MapCanvas, IndicatorCanvas}, true);
    PlayerCamera_OnOff(true);
}
