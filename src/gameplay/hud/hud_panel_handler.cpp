#include "gameplay/hud/hud_panel_handler.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/audio/sound_manager.h"
#include "core/settings/keys.h"
#include "frontend/economy/reward_manager.h"
#include "gameplay/missions/map_mission_manager.h"
#include "platform/base/time.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace {

int Saturated(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Fast at first, slow at the end.
double EaseOut(double share) { return 1 - (1 - share) * (1 - share); }

void CoinSound(bool counting) {
    if (SoundManager::Instance) SoundManager::Instance->PlayCoinCounter(counting);
}

}  // namespace

void HudPanelHandler::OnEnable() {
    refreshView(0, false);
    RewardManager::CoinsXpUpadateEvent.Add(*this, &HudPanelHandler::hardRefresh);
}

void HudPanelHandler::OnDisable() {
    RewardManager::CoinsXpUpadateEvent.Remove(*this, &HudPanelHandler::hardRefresh);
}

// Outside the main menu, coins are only kept while a mission board runs the scene and no quest is being
// given up: the rewards of an abandoned quest are not the player's.
bool HudPanelHandler::MayStore() const {
    const Ref<MapMissionManager>& board = MapMissionManager::instance;
    return MainMenuS || (board && !board->isAbortQuest);
}

void HudPanelHandler::refreshView(int addition, bool /*playCoinCounter*/) {
    if (!MayStore()) return;
    const int before = Settings::GetInt(keys::Coins);
    currentCoins = countedFrom = before;
    canLerpScore = true;
    lerp = 0;
    coinsTo = Saturated(int64_t{before} + addition);
    // Written at once, whatever the label is doing; the frame's end puts it on disk.
    Settings::SetInt(keys::Coins, coinsTo);
    if (coinsTo > before && CashAdditionAnimation) CashAdditionAnimation->Show();
}

void HudPanelHandler::hardRefresh() {
    refreshView(0, false);
    canLerpScore = true;
    if (coinTexts) coinTexts->SetText(std::to_string(Settings::GetInt(keys::Coins)));
}

void HudPanelHandler::OnUpdate() {
    if (canLerpScore && int64_t{currentCoins} < int64_t{coinsTo} - SnapCoins) {
        CountUp();
    } else {
        Settle();
    }
}

// Real time, so that the count goes on under a paused game.
void HudPanelHandler::CountUp() {
    CoinSound(true);
    lerp = std::min(lerp + Time::RealDelta() / duration, 1.f);
    const double gained = static_cast<double>(int64_t{coinsTo} - countedFrom) * EaseOut(lerp);
    currentCoins = Saturated(countedFrom + static_cast<int64_t>(gained));
    if (coinTexts) coinTexts->SetText(std::to_string(currentCoins));
}

void HudPanelHandler::Settle() {
    if (coinTexts) coinTexts->SetText(std::to_string(coinsTo));
    canLerpScore = false;
    lerp = 0;
    CoinSound(false);
}
