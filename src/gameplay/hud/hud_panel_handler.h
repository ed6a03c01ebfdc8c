// The coin counter, and the one place where gameplay rewards and shop prices change the stored "Coins". It
// stores at once and counts the label up over about two seconds of real time.
#pragma once

#include "platform/scene/component.h"

class Text;

class HudPanelHandler : public Component {
public:
    Ref<Text> coinTexts;
    // Shown when the stored total grows.
    Ref<Object> CashAdditionAnimation;
    // Stores without asking the map board: the main menu's handler.
    bool MainMenuS = false;
    bool canLerpScore = false;
    int currentCoins = 0, coinsTo = 0;
    float lerp = 0;
    float duration = 2;

    // `addition` is negative for a price.
    void refreshView(int addition, bool playCoinCounter);
    void hardRefresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};
