// The coin counter, and the one place where gameplay rewards and shop prices change the stored "Coins". It
// stores at once and counts the label up over about two seconds of real time, easing out; a price, or a gain
// of 5 or less, shows at once.
//
//     hud.refreshView(1200, true);  // a quest's reward
//     hud.refreshView(-5000, true); // a price
#pragma once

#include "platform/scene/component.h"

class Text;

class HudPanelHandler : public Component {
public:
    // Closer than this, the count snaps to the total.
    static constexpr int SnapCoins = 5;

    Ref<Text> coinTexts;
    // Shown when the stored total grows.
    Ref<Object> CashAdditionAnimation;
    // Stores without asking the map board: the main menu's handler.
    bool MainMenuS = false;
    bool canLerpScore = false;
    // Shown and target values.
    int currentCoins = 0, coinsTo = 0;
    // How far the count has come, 0..1.
    float lerp = 0;
    // Real seconds.
    float duration = 2;

    // `addition` is negative for a price. The total stops at the ends of `int`, never wraps round.
    // `playCoinCounter` changes nothing: the count is always heard.
    void refreshView(int addition, bool playCoinCounter);
    // The stored total may have changed behind the counter's back: show it, then settle on the target.
    void hardRefresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool MayStore() const;
    void CountUp();
    void Settle();

    int countedFrom = 0;
};
