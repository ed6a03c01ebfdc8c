// The advert break, the end of a quest's advert pause, and the shared offer dialogs.
#include "core/flow/global_timer.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/adverts/reward_screens_fixture.h"
#include "frontend/adverts/rewarded_inter_panel.h"
#include "frontend/shop/kavrin_shop.h"

namespace {

// Drives the break through the fixture's Ads() and reads the outcome from the windows, the time
// scale and the stored settings. Each test calls Begin or BeginWithAdverts first, because the
// screens are added there.
class AdBreak : public RewardScreensTest {
protected:
    // With house adverts, which are ready a moment after the city starts.
    void BeginWithAdverts() {
        Begin({.adverts = AdvertProvider::House});
        // A failed ASSERT in a helper leaves just the helper: the calling test is marked as failed
        // but still runs on.
        ASSERT_TRUE(WaitForAdverts());
    }

    // Checks before it steps, so it returns in the very frame the advert is ready. After ten
    // seconds' worth of frames it gives up with false.
    bool WaitForAdverts() {
        for (int frame = 0; frame < 10 * FramesPerSecond; ++frame) {
            if (AdsManagerWrapper::Instance->IsInterstitialAvailable()) return true;
            Step();
        }
        return false;
    }
};

TEST_F(AdBreak, WithAnAdvertItEndsByItselfAndTheQuestMovesOn) {
    BeginWithAdverts();
    AtAQuestsEnd();
    KVShop::ShopUI& shop = KVShop::KavrinShop::Instance->shopUI;
    // An empty list would let the loop at the end pass without checking anything.
    ASSERT_FALSE(shop.othershopRelatedObjects.empty());
    shop.EnableShopObjects(true);
    Ads().CheckAdTime();
    EXPECT_EQ(Ads().timeText->GetText(), "SHOWING AD");
    EXPECT_TRUE(Shown(Ads().WaitingForAdWindow));
    // The two waits bracket the end of the break: play is still stopped at 1.2 s and runs again by
    // 1.35 s, with no tap in between.
    Wait(1.2s);
    EXPECT_EQ(Time::Scale(), 0);
    Wait(0.15s);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shown(Ads().WaitingForAdWindow));
    EXPECT_EQ(Stored(keys::CurrentQuest), 1);
    for (const Ref<Object>& preview : shop.othershopRelatedObjects) {
        EXPECT_FALSE(preview->IsActive()) << "the shop's preview goes with the break: " << preview->Name();
    }
}

TEST_F(AdBreak, WithoutAnAdvertTheWindowHoldsPlayUntilItsButton) {
    Begin();
    AtAQuestsEnd();
    // The delay is one second, so at 1.1 s the waiting window is up, and by 1.6 s the notice has
    // replaced it.
    GlobalTimer::Instance->CallAdWithDelay(1);
    Wait(1.1s);
    EXPECT_TRUE(Shown(Ads().WaitingForAdWindow));
    Wait(0.5s);
    EXPECT_TRUE(Shown(Ads().NoAdToDisplayWindow));
    EXPECT_FALSE(Shown(Ads().WaitingForAdWindow));
    // Far longer than a break with an advert lasts, to show that no timer closes the notice.
    Wait(5s);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("NoAdsToDisplayBack");
    EXPECT_FALSE(Shown(Ads().NoAdToDisplayWindow));
    EXPECT_EQ(Time::Scale(), 1);
    // The quest's end was pending here too, but leaving by the button frees play without moving
    // the story on.
    EXPECT_EQ(Stored(keys::CurrentQuest), 0);
}

TEST_F(AdBreak, EachEndFlipsTheAlternation) {
    Begin();
    // The member is the opposite of the stored number: after the first call 1 is stored and
    // AlternateAd is false, after the second 0 and true.
    for (const int stored : {1, 0, 1}) {
        Ads().TapToContinue();
        Step();
        EXPECT_EQ(Stored(keys::AlternateAd), stored);
        EXPECT_EQ(Ads().AlternateAd, stored == 0);
    }
}

TEST_F(AdBreak, TheRatingPanelComesFirstUntilThePlayerHasRated) {
    Begin();
    AtAQuestsEnd();
    Remote().QuestNoForRateUs = 0;
    Ads().TapToContinue();
    EXPECT_TRUE(Shown(Ads().rateus));
    EXPECT_EQ(Time::Scale(), 0);
    Step();
    EXPECT_EQ(Stored(keys::CurrentQuest), 0);

    // Nothing here sets the scale back, so the 1 expected below has to come from the second
    // TapToContinue, which differs by the stored rating.
    Ads().rateus->Hide();
    Settings::SetInt(keys::Rated, 1);
    Ads().TapToContinue();
    EXPECT_FALSE(Shown(Ads().rateus));
    EXPECT_EQ(Time::Scale(), 1);
}

// The value of `image` doubles as the index of its picture in RewardImagesShow.
struct PictureCase {
    RewardImage image;
    bool robot, lirra;  // the characters after it
    int open;           // the look shown, or -1
};

class OfferPicture : public RewardScreensTest, public testing::WithParamInterface<PictureCase> {
protected:
    // Inside the hidden dialog, so only their own switches count.
    static bool Switched(const Ref<Object>& object) { return object->IsShown(); }
};

TEST_P(OfferPicture, ShowsOnlyItsPictureAndTheRightCharacter) {
    const PictureCase& chosen = GetParam();
    Begin();
    // The characters as an earlier offer left them.
    Ads().RobotSkinCh->Show();
    Ads().LirraSkinCh->Hide();
    // These two calls leave a picture, a look and a character switched on, which the call under
    // test has to clear.
    Ads().RewardedImagesShow(RewardImage::LirraSkin);
    Ads().RewardedImagesShow(RewardImage::Skin);
    Ads().RewardedImagesShow(chosen.image);
    // One index walks both lists. For EnvCar `open` is -1, which no index equals, so every look
    // must be off.
    for (int i = 0; i < static_cast<int>(Ads().RewardImagesShow.size()); ++i) {
        EXPECT_EQ(Switched(Ads().RewardImagesShow[i]), i == static_cast<int>(chosen.image)) << i;
        EXPECT_EQ(Switched(Ads().SkinCh_Open[i]), i == chosen.open) << i;
    }
    EXPECT_EQ(Switched(Ads().RobotSkinCh), chosen.robot);
    EXPECT_EQ(Switched(Ads().LirraSkinCh), chosen.lirra);
}

INSTANTIATE_TEST_SUITE_P(Rewards, OfferPicture,
                         testing::Values(PictureCase{RewardImage::EnvCar, true, false, -1},
                                         PictureCase{RewardImage::LirraSkin, false, true, 2},
                                         PictureCase{RewardImage::Skin, true, false, 1}));

TEST_F(AdBreak, GoingBackFromAnOfferRestoresPlay) {
    Begin();
    // Stopped by hand first, or the scale of 1 at the end would prove nothing.
    Time::SetScale(0);
    Ads().CoinsDialogBox1->Show();
    Ads().RewardimageBox1->Show();
    Tap("WatchAdBoxBackBtn1");
    EXPECT_FALSE(Shown(Ads().CoinsDialogBox1));
    Ads().BacktoGameplay();
    EXPECT_FALSE(Ads().RewardimageBox1->Self().IsActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdBreak, DecliningTheRewardNoticeShowsAPlainAdvertOnlyWhenAsked) {
    BeginWithAdverts();
    RewardedInterPanel& notice = *AdsManagerWrapper::Instance->RewardPanel;
    // The plain case comes last because its advert stays up and holds the game.
    for (const bool plain : {false, true}) {
        notice.NothankAd = plain;
        notice.Show();
        // Lets the countdown move off its start, so that finding NoticeSeconds in `i` afterwards
        // shows a reset.
        Wait(1.5s);
        Tap("Nothanks");
        Step(2);
        EXPECT_FALSE(notice.Self().IsActive());
        EXPECT_EQ(notice.i, RewardedInterPanel::NoticeSeconds);
        EXPECT_EQ(Time::IsHeld(), plain);
    }
}

}  // namespace
