// The small components around the shop: the buttons that open it from anywhere, and the first-open choice of
// the robot's own skin.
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
