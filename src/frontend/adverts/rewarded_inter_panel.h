// The five seconds' notice that the facade gives before a rewarded interstitial, with the chance to decline.
#pragma once

#include "frontend/adverts/completion.h"
#include "platform/scene/component.h"

class Text;

class RewardedInterPanel : public Component {
public:
    static constexpr int NoticeSeconds = 5;

    Ref<Text> msg;
    Ref<Text> RewardMsg;
    // Seconds left.
    int i = NoticeSeconds;
    Completion Reward;
    // Declining shows a plain interstitial.
    bool NothankAd = true;

    void Nothanks();

    void OnEnable() override;

private:
    Routine CountDown();
    void Close();
};
