// The stamina bar and its out-of-stamina panel, which exist only while the remote switch `Stamina` is 1. The
// hero's `FreeMovementAbility` spends and shows stamina through it; the panel stops the game and offers a
// rewarded advert that refills it. The panel's buttons call `Watch_RewardedAd` and `PanelOff`.
#pragma once

#include "platform/scene/component.h"

class Image;

namespace Zorvik {
class FreeMovementAbility;
}

class StaminaHandler : public Component {
public:
    static inline Ref<StaminaHandler> Instance;

    // The bar's fill; an animator on the same object blinks it while stamina is low.
    Ref<Image> UIImage;
    Ref<Object> Panel;
    Ref<Zorvik::FreeMovementAbility> Tpi;
    Ref<Object> StaminaBar;
    // The hint shown on the second time the hero runs out.
    Ref<Object> StaminaBarThumb;

    // Whether sprinting spends stamina: the remote switch is on and there is a handler.
    static bool IsOn();

    void UpdateStaminaUI(float Am);
    // Switches the bar's blinking.
    void SetBlinking(bool blinking);
    // Stops the game on the panel; only while the remote switch is on.
    void PanelOn();
    void PanelOff();
    void Watch_RewardedAd();
    void CompletedAd();

private:
    void OnCreate() override;
};
