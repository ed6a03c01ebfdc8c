// The windows that pay for watching an advert, the short notice before a rewarded advert, and the older
// quest window that some scenes still carry.
#include <string>

#include "core/helpers/object_list.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/manager/quest_scene.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace {

using quest_scene::Remote;

constexpr int VideoCoins = 1000;
// Real seconds counted down on the notice before its advert.
constexpr int NoticeFrom = 3;
// Game time before the older window's win.
constexpr float WinDelay = 3;

}  // namespace

void GameManager::OpenRewardedVideoWindow() { SetAllActive({RewardedVideoQuestionWindow}, true); }

void GameManager::NoToRewardedVideo() { SetAllActive({RewardedVideoQuestionWindow}, false); }

void GameManager::YesToRewardedVideo() {
    if (AdsManagerWrapper::Instance)
        AdsManagerWrapper::Instance->ItemPickAdsCheck({*this, &GameManager::AddCoinsByVideo});
}

// The advert's reward: the coins go through the counter, as every other advert's coins do.
void GameManager::AddCoinsByVideo() {
    addcoins(VideoCoins);
    SetAllActive({RewardedVideoQuestionWindow}, false);
    SetAllActive({RewardedVideoSuccessWindow}, true);
}

void GameManager::BackFromRewardedSuccess() { SetAllActive({RewardedVideoSuccessWindow}, false); }

void GameManager::BackFromRewardedFailure() { SetAllActive({RewardedVideoFailureWindow}, false); }

void GameManager::ShowInterstialRewardedAd(Completion /*action*/) { SetAllActive({RewardBox}, true); }

void GameManager::ShowInterstialRewardedAdForSkin(Completion action) {
    if (Remote().GPQSkinUnlockRewardAdType != 1) return;
    SetAllActive({RewardedInterstialAdPanel}, true);
    StartRoutine(StartShowingAd1(action));
}

void GameManager::ShowInterstialRewardedAdForEvironmentthings(Completion action) {
    if (Remote().GPPickItemRewardAdType != 1) return;
    SetAllActive({RewardedInterstialAdPanel}, true);
    StartRoutine(StartShowingAd1(action));
}

// The player may close the notice while it counts; then no advert follows.
Routine GameManager::StartShowingAd1(Completion action) {
    startAd = true;
    for (int left = NoticeFrom; left > 0; --left) {
        if (RewardedInterstialAdPanelText) RewardedInterstialAdPanelText->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    SetAllActive({RewardedInterstialAdPanel}, false);
    if (startAd && AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowRewardedInterStitial(action);
}

void GameManager::DirectAds() {
    Time::SetScale(0);
    SetAllActive({RewardBox}, true);
}

void GameManager::CloseDirectAds() {
    startAd = false;
    SetAllActive({RewardedInterstialAdPanel}, false);
    SetAllActive({RewardBox}, false);
    Time::SetScale(1);
}

void GameManager::AcceptQuest() {
    SetAllActive({QuestWindow}, false);
    SetAllActive({AllControls}, true);
}

void GameManager::DeclineQuest() { SetAllActive({QuestWindow}, false); }

void GameManager::EndQuest() { CallAfter(WinDelay, &GameManager::WinQuest); }

void GameManager::WinQuest() {
    isDogsOn = false;
    StopEnemyDogs();
    SetAllActive({PassedScreen}, true);
}
