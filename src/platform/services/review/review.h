// The store's in-app review, for the rating prompt. A request asks the store for a review flow; launching
// that flow lets the store show its review dialog, or not, as it sees fit. Each operation finishes on the
// main loop, at the start of a later frame, so a rule waits for it frame by frame:
//
//     const ReviewOperationPtr request = ReviewManager().RequestReviewFlow();
//     while (!request->IsDone()) co_await NextFrame();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

enum class ReviewError { None, Refused, InvalidHandle };

// What a successful request hands over, to launch with.
struct ReviewInfo {
    int64_t id = 0;
};

class ReviewOperation {
public:
    bool IsDone() const { return done; }
    // Only once it is done.
    ReviewError Error() const { return error; }
    // Of a request that ended without error.
    const std::optional<ReviewInfo>& Info() const { return info; }

    // For the store.
    void Finish(ReviewError result, std::optional<ReviewInfo> handle = {});

private:
    bool done = false;
    ReviewError error = ReviewError::None;
    std::optional<ReviewInfo> info;
};

using ReviewOperationPtr = std::shared_ptr<ReviewOperation>;

// The service. It is cheap to make one for each use.
class ReviewManager {
public:
    ReviewOperationPtr RequestReviewFlow();
    ReviewOperationPtr LaunchReviewFlow(const ReviewInfo& info);
};
