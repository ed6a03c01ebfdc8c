/*
 * A star tap and a close both bring the banner back and end the quest, but of the two only the tap
 * schedules the routine that asks the store for its review. That routine polls each store
 * operation once a frame and stores the rated flag between the two, so a launch that fails still
 * counts as rated.
 */
#include "frontend/rating/rate_us_now.h"

#include <fmt/core.h>

#include "core/analytics/fb_analytics.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ad_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/storage/settings.h"

namespace {

void EndQuest() {
    if (GameManager::Instance) GameManager::Instance->DeactivateQuest();
}

void HidePanel() {
    if (AdManager::Instance) AdManager::Instance->rateus->Hide();
}

}  // namespace

// Every star goes on to the store: the store, not the count, decides what the player is asked.
void RateUsNow::InAppReviewRequest(int star) {
    if (CloseStarPanel) CloseStarPanel->Hide();
    offstars = true;
    // The second bound keeps a count above the list's size in range; a count of 3 lights places 0,
    // 1 and 2.
    for (int lit = 0; lit < star && lit < static_cast<int>(Stars.size()); ++lit) Stars[lit]->Show();
    offstars = false;
    Log::Debug("RATT");
    CallAfter(ReviewDelay, &RateUsNow::delay);
    FbAnalytics::Instance().LogEvent(fmt::format("RateUs{}", star));
    EndQuest();
    AdsManagerWrapper::Instance->ShowSmartBanner();
}

void RateUsNow::close() {
    Time::SetScale(1);
    for (const Ref<Object>& lit : Stars) lit->Hide();
    EndQuest();
    HidePanel();
    AdsManagerWrapper::Instance->ShowSmartBanner();
}

// A refusal leaves the panel up, and unrated, so that a later quest's end offers it again.
Routine RateUsNow::RequestReview() {
    Time::SetScale(1);
    _reviewManager.emplace();
    const ReviewOperationPtr request = _reviewManager->RequestReviewFlow();
    while (!request->IsDone()) co_await NextFrame();
    if (request->Error() != ReviewError::None) co_return;

    _playReviewInfo = request->Info();
    HidePanel();
    Settings::SetInt(keys::Rated, 1);
    FbAnalytics::Instance().LogEvent("GoogleRatingShow");
    const ReviewOperationPtr launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    while (!launch->IsDone()) co_await NextFrame();
    _playReviewInfo.reset();
    if (launch->Error() != ReviewError::None) co_return;
    // Reached only when the launch succeeded too, so this flag asks for more than the rated one.
    Settings::SetInt(keys::StoreReviewShown, 1);
    EndQuest();
}
