/*
 * Gives callers an unfinished operation, hands it to the current store, and runs the queued
 * answers that finish it. Store and queue belong to the run, not to `ReviewManager`, so separate
 * managers share them.
 */
#include "platform/services/review/review.h"

#include <utility>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/services/review/review_store.h"

namespace {

struct ReviewService {
    std::unique_ptr<ReviewStore> store = std::make_unique<DesktopReviewStore>();
    std::vector<std::function<void()>> answers;
};

ReviewService& Service() { return PerRun<ReviewService>(); }

}  // namespace

void ReviewOperation::Finish(ReviewError result, std::optional<ReviewInfo> handle) {
    done = true;
    error = result;
    // A handle passed along with an error is dropped. A successful launch passes none, so its
    // `Info` is empty too.
    info = result == ReviewError::None ? handle : std::nullopt;
}

ReviewOperationPtr ReviewManager::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewOperation>();
    review_system::Store().Request(operation);
    return operation;
}

ReviewOperationPtr ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    auto operation = std::make_shared<ReviewOperation>();
    review_system::Store().Launch(operation, info);
    return operation;
}

namespace review_system {

void Open(std::unique_ptr<ReviewStore> store) { Service().store = std::move(store); }

ReviewStore& Store() { return *Service().store; }

void AnswerLater(std::function<void()> answer) { Service().answers.push_back(std::move(answer)); }

void DeliverAnswers() {
    // Taking the whole queue first lets an answer queue another without disturbing this loop; that
    // one waits for the next delivery.
    for (const auto& answer : std::exchange(Service().answers, {})) answer();
}

}  // namespace review_system
