// In the main menu: its camera is off while the shop shows the hero, and back from the shop brings it, and
// the game's time, back.
#pragma once

#include "platform/scene/component.h"

class Camera;

class HandleMainMenuEventsOnShopOpened : public Component {
public:
    Ref<Camera> camToDisable;

    void ShopOpened(bool isShopEnabled);
    void GoToMainMenu();

private:
    void OnEnable() override;
    void OnDisable() override;
};
