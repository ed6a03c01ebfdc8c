// The desktop store's answers to review requests.
#include "platform/services/review/review_store.h"
#include "support/platform_test.h"

namespace {

using ReviewService = PlatformTest;

TEST_F(ReviewService, ARequestIsAnsweredOnALaterFrameAndItsHandleLaunchesOnce) {
    ReviewManager store;
    const ReviewOperationPtr request = store.RequestReviewFlow();
    // Not even a store that could reply at once may do so within the call, so callers can rely on
    // waiting.
    EXPECT_FALSE(request->IsDone());
    Step();
    // Asserted, because the lines below dereference the info.
    ASSERT_TRUE(request->IsDone());
    ASSERT_EQ(request->Error(), ReviewError::None);
    ASSERT_TRUE(request->Info());

    const ReviewOperationPtr launch = store.LaunchReviewFlow(*request->Info());
    // Launched in the same frame from the same info: the first launch uses the handle up at once,
    // not when it is answered.
    const ReviewOperationPtr again = store.LaunchReviewFlow(*request->Info());
    Step();
    EXPECT_EQ(launch->Error(), ReviewError::None);
    EXPECT_EQ(again->Error(), ReviewError::InvalidHandle);
}

TEST_F(ReviewService, ARefusingStoreGivesNoHandle) {
    review_system::Open(std::make_unique<DesktopReviewStore>(ReviewRefusals{.requests = true}));
    // The manager is a temporary and gone before the answer comes; the operation must complete
    // without it.
    const ReviewOperationPtr request = ReviewManager().RequestReviewFlow();
    Step();
    EXPECT_EQ(request->Error(), ReviewError::Refused);
    EXPECT_FALSE(request->Info());
}

}  // namespace
