/*
 * Passes a tap on to the reward manager, with one setting choosing coins or XP and the other
 * choosing the dialog or the direct call.
 */
#include "frontend/economy/coins_xp_button.h"

#include "frontend/economy/reward_manager.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

void CoinsXpButton::OnStart() {
    if (const Ref<Button> button = Self().Get<Button>()) button->OnClick.Add(*this, &CoinsXpButton::Clicked);
}

void CoinsXpButton::Clicked() {
    RewardManager* rewards = RewardManager::instance.Ptr();
    // The manager is looked up at each tap, and without one the tap does nothing.
    if (!rewards) return;
    const bool coins = ThisButtonUsefor == Buttonis::Coin;
    if (isShowBox) {
        coins ? rewards->AddCoinsRequest() : rewards->AddXPRequest();
    } else {
        coins ? rewards->AddCoins() : rewards->AddXP();
    }
}
