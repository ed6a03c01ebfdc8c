// The small components around the shop: the buttons that open it from anywhere, the first-open choice of the
// robot's own skin, and the game's time, which stands still while the shop is open.
//
//     shopButton.Self().Add<OpenShopButton>();  // on the heads-up display
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

// On a button. A click opens the shop where one listens, and in the city steps the play aside for it.
class OpenShopButton : public Component {
public:
    static inline Event<> buttonClickedEvent;

private:
    void OnStart() override;
    void Clicked();
};

// On the shop's screen. The first time that it shows after a start, the robot's skin 0 is chosen and worn.
class MainScroll : public Component {
public:
    void DefultPlayer();

private:
    void OnEnable() override;
};

// On the shop's object: time stops while the shop is open, and runs again when it closes.
class UpdateGameplayEventOnShopEnabled : public Component {
public:
    void ShopEnabled(bool enabled);

private:
    void OnEnable() override;
    void OnDisable() override;
};
