// The rating panel after a quest's advert pause, with the desktop store agreeing or refusing.
#include "frontend/rating/rate_us_now.h"

#include <algorithm>

#include "core/settings/keys.h"
#include "frontend/adverts/reward_screens_fixture.h"
#include "platform/services/review/review_store.h"

namespace {

using testing::Contains;
using testing::Not;

class RatingPanel : public RewardScreensTest {
protected:
    // By default the store refuses nothing. Quest 0 is set as the one that asks for a rating
    // before its end is played, and TapToContinue then brings up the panel.
    void OpenPanel(ReviewRefusals refusals = {}) {
        Begin();
        review_system::Open(std::make_unique<DesktopReviewStore>(refusals));
        Remote().QuestNoForRateUs = 0;
        AtAQuestsEnd();
        Ads().TapToContinue();
        Step();
    }

    // Counts the star objects that are visible, so a tap on the third star should give 3.
    static int LitStars() {
        const auto& stars = Ads().Self().Get<RateUsNow>()->Stars;
        return static_cast<int>(std::count_if(stars.begin(), stars.end(), Shown));
    }
};

TEST_F(RatingPanel, AStarLightsUpToItEndsTheQuestAndAsksTheStoreLater) {
    OpenPanel();
    Tap("Star3");
    EXPECT_EQ(LitStars(), 3);
    EXPECT_THAT(events, Contains("RateUs3"));
    // The quest moves on from 0 to 1 with the tap itself, without waiting for the store.
    EXPECT_EQ(Stored(keys::CurrentQuest), 1);
    EXPECT_EQ(Time::Scale(), 1);

    // 1.9 and then 0.2 seconds stand on either side of a two-second delay: nothing is stored
    // before it, and everything by 2.1.
    Wait(1.9s);
    EXPECT_EQ(Stored(keys::Rated), 0);
    EXPECT_TRUE(Shown(Ads().rateus));
    Wait(0.2s);
    EXPECT_EQ(Stored(keys::Rated), 1);
    EXPECT_EQ(Stored(keys::StoreReviewShown), 1);
    EXPECT_FALSE(Shown(Ads().rateus));
    EXPECT_THAT(events, Contains("GoogleRatingShow"));
    // The launch ends the quest again, which has already ended.
    EXPECT_EQ(Stored(keys::CurrentQuest), 1);

    // Rated once, never asked again.
    Ads().TapToContinue();
    EXPECT_FALSE(Shown(Ads().rateus));
}

TEST_F(RatingPanel, ARefusedRequestLeavesItUnratedAndClosable) {
    OpenPanel({.requests = true});
    Tap("Star5");
    // Well past the two-second delay, so the request has been made and refused by now, and is not
    // merely still to come.
    Wait(3s);
    EXPECT_EQ(Stored(keys::Rated), 0);
    EXPECT_TRUE(Shown(Ads().rateus));
    EXPECT_THAT(events, Not(Contains("GoogleRatingShow")));

    Tap("close");
    EXPECT_FALSE(Shown(Ads().rateus));
    // Closing puts out the five stars that the tap lit, so the panel opens unlit next time.
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(Time::Scale(), 1);

    // So the next quest's end offers it again.
    Ads().TapToContinue();
    EXPECT_TRUE(Shown(Ads().rateus));
}

TEST_F(RatingPanel, ARefusedLaunchStoresOnlyThatTheRequestWasMade) {
    // Here the request succeeds and only the launch after it fails. Rated is therefore stored
    // while StoreReviewShown is not, which shows that the two are written at different stages.
    OpenPanel({.launches = true});
    Tap("Star1");
    Wait(2.5s);
    EXPECT_EQ(Stored(keys::Rated), 1);
    EXPECT_EQ(Stored(keys::StoreReviewShown), 0);
}

}  // namespace
