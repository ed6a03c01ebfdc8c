// Coins and XP for a rewarded advert, in play: the heads-up display's coins and XP buttons ask it, through
// its offer dialogs or straight away. Each reward pays 1000; a coin reward tells the coin counters.
//
//     RewardManager::instance->AddCoinsRequest();  // the offer first
//     RewardManager::instance->AddCoins();         // the advert at once
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Text;

class RewardManager : public Component {
public:
    static constexpr int CoinsReward = 1000, XPReward = 1000;

    static inline Ref<RewardManager> instance;
    // After an advert paid coins. Listeners come and go with their enabling.
    static inline Event<> CoinsXpUpadateEvent;

    Ref<Object> CoinsDialogBox, XPDialogBox;
    Ref<Object> VideoNotAvailableDialogBox;
    // The reward given, with its words.
    Ref<Object> RewardBox;
    Ref<Text> RewardBoxText;
    std::string CoinsKey = "Coins", XPKey = "XP";

    void AddCoinsRequest();
    void AddXPRequest();
    // No advert to show: nothing happens, and an open offer stays.
    void AddCoins();
    void AddXP();
    void AddCoinsByVideo();
    void AddXPByVideo();
    // The counters follow the event instead.
    void UpdateEconomy() {}

private:
    void OnCreate() override;
};
