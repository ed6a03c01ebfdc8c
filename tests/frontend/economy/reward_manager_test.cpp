// Coins and XP for an advert in the city, from the heads-up buttons through the offer to the reward.
#include "frontend/economy/reward_manager.h"

#include "content/screens/economy/economy_screens.h"
#include "content/screens/theme.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/adverts/reward_screens_fixture.h"

namespace {

// A component, so that the event has an owner to tie the listener to. It counts instead of setting
// a flag, so a second raise for one payment would show.
struct Tally : Component {
    int raised = 0;
    void Count() { ++raised; }
};

class CoinOffers : public RewardScreensTest {
protected:
    // Call this first in each test: it builds the offers and sets the tally that the checks read.
    // The provider decides whether a video can be had at all.
    void BeginWith(AdvertProvider adverts) {
        Begin({.adverts = adverts});
        KeepKillCoins();
        AddCoinOffers(theme::AddCanvas("Hud", theme::Tier::Hud), {});
        tally = AddObject("Tally").Add<Tally>();
        RewardManager::CoinsXpUpadateEvent.Add(*tally, &Tally::Count);
        Wait(1s);
    }

    // The house advert pays once it has run for three seconds and is closed.
    void WatchTheAdvert() {
        Tap("WatchVideo");
        Wait(3.1s);
        Tap("CloseAdvert");
        Step();
    }

    // Valid only after BeginWith, since the shared instance is dereferenced here.
    static RewardManager& Rewards() { return *RewardManager::instance; }

    Ref<Tally> tally;
};

TEST_F(CoinOffers, CoinsPayAndTellTheCountersOnceXPPaysQuietly) {
    BeginWith(AdvertProvider::House);
    Tap("MoreCoins");
    EXPECT_TRUE(Shown(Rewards().CoinsDialogBox));
    WatchTheAdvert();
    EXPECT_EQ(Stored(keys::Coins), 1000);
    EXPECT_EQ(tally->raised, 1);
    // The heads-up counter must be given the new total as its goal, as well as the total being
    // stored.
    EXPECT_EQ(Manager().hudPanelHandler->coinsTo, 1000);
    EXPECT_FALSE(Shown(Rewards().CoinsDialogBox));
    EXPECT_TRUE(Shown(Rewards().RewardBox));
    EXPECT_EQ(Rewards().RewardBoxText->GetText(), "You have been awarded 1000 Coins!");
    Tap("Great");

    Tap("MoreXP");
    EXPECT_TRUE(Shown(Rewards().XPDialogBox));
    WatchTheAdvert();
    EXPECT_EQ(Stored(keys::XP), 1000);
    // XP goes to its own key: Coins keeps the first payment, and the tally stays at 1 because XP
    // does not raise the coin event.
    EXPECT_EQ(Stored(keys::Coins), 1000);
    EXPECT_EQ(tally->raised, 1);
    EXPECT_FALSE(Shown(Rewards().XPDialogBox));
    EXPECT_EQ(Rewards().RewardBoxText->GetText(), "You have been awarded 1000 XP!");
}

TEST_F(CoinOffers, WithoutAnAdvertNothingIsPaidAndTheOfferStays) {
    BeginWith(AdvertProvider::None);
    Tap("MoreCoins");
    Tap("WatchVideo");
    // Longer than the three seconds a house advert runs, so a payment that came late would still
    // be caught.
    Wait(4s);
    EXPECT_EQ(Stored(keys::Coins), 0);
    EXPECT_EQ(tally->raised, 0);
    EXPECT_TRUE(Shown(Rewards().CoinsDialogBox));
    EXPECT_FALSE(Shown(Rewards().RewardBox));
}

}  // namespace
