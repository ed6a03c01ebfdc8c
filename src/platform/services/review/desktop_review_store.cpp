/*
 * Answers review operations without a dialog, queueing each result for a later frame. `Request`
 * records a new id and `Launch` uses it up.
 */
#include "platform/services/review/review_store.h"

void DesktopReviewStore::Request(const ReviewOperationPtr& operation) {
    if (refusals.requests) {
        return review_system::AnswerLater([operation] { operation->Finish(ReviewError::Refused); });
    }
    const ReviewInfo info{++lastId};
    handedOut.insert(info.id);
    review_system::AnswerLater([operation, info] { operation->Finish(ReviewError::None, info); });
}

void DesktopReviewStore::Launch(const ReviewOperationPtr& operation, const ReviewInfo& info) {
    ReviewError result = ReviewError::None;
    // Ids begin at 1, so a default `ReviewInfo` with id 0 is invalid. A refused launch also uses
    // up its handle.
    if (!handedOut.erase(info.id)) {
        result = ReviewError::InvalidHandle;
    } else if (refusals.launches) {
        result = ReviewError::Refused;
    }
    review_system::AnswerLater([operation, result] { operation->Finish(result); });
}
