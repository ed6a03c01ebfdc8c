/*
 * Runs the store's review flow as a routine, polling both requests once a frame; a failed first
 * request ends it before anything is launched.
 */
#include "frontend/rating/rate_us_manager.h"

Routine RateUsManager::Review() {
    _reviewManager.emplace();
    const ReviewOperationPtr request = _reviewManager->RequestReviewFlow();
    while (!request->IsDone()) co_await NextFrame();
    if (request->Error() != ReviewError::None) co_return;
    _playReviewInfo = request->Info();
    const ReviewOperationPtr launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    while (!launch->IsDone()) co_await NextFrame();
    _playReviewInfo.reset();
}
