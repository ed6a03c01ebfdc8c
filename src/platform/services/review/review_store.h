// Who answers review requests. Only the review service calls it; the runtime delivers its answers.
#pragma once

#include <functional>
#include <memory>
#include <set>

#include "platform/services/review/review.h"

class ReviewStore {
public:
    virtual ~ReviewStore() = default;

    // Each finishes the operation, now or later.
    virtual void Request(const ReviewOperationPtr& operation) = 0;
    virtual void Launch(const ReviewOperationPtr& operation, const ReviewInfo& info) = 0;
};

// What a test may have the desktop store refuse.
struct ReviewRefusals {
    bool requests = false;
    bool launches = false;
};

// A desktop game has no store: requests succeed and launching shows nothing, each a frame later.
class DesktopReviewStore : public ReviewStore {
public:
    explicit DesktopReviewStore(ReviewRefusals refusals = {}) : refusals(refusals) {}

    void Request(const ReviewOperationPtr& operation) override;
    void Launch(const ReviewOperationPtr& operation, const ReviewInfo& info) override;

private:
    const ReviewRefusals refusals;
    // Handles handed out and not launched yet: each launches once.
    std::set<int64_t> handedOut;
    int64_t lastId = 0;
};

namespace review_system {

// Until a store is opened the desktop one answers.
void Open(std::unique_ptr<ReviewStore> store);
ReviewStore& Store();

void AnswerLater(std::function<void()> answer);
// First thing in a frame, so that no answer comes in the frame that asked.
void DeliverAnswers();

}  // namespace review_system
