// The banner that the menu, the yard and the city raise at the top takes the middle of the top edge, over
// whatever lies there: none of their counts, bars and buttons may lie under it, from 4:3 to 21:9.
#include "frontend/adverts/ads_manager_wrapper.h"
#include "platform/render/screen.h"
#include "platform/scene/find.h"
#include "platform/ui/widgets.h"
#include "support/new_player.h"

namespace {

class BannerRoom : public NewPlayer {
protected:
    // Each text and control drawn before the banner, and so under it, lies clear of it; but not what fills
    // the screen, as the look pad, which lies under everything. The way here may have closed the banner, as
    // a player may: it comes back as the rules raise it.
    void ExpectNothingUnderTheBanner(const std::string& where) {
        if (!FindNamed("Strip")) AdsManagerWrapper::Instance->ShowSmartBanner();
        for (int width : {960, 1280, 1680}) {
            Screen::SetSize({width, 720});
            game->Step();
            const Ref<Object> strip = FindNamed("Strip");
            ASSERT_TRUE(strip) << "no banner in the " << where;
            const Rect banner = Widget::Of(*strip).ScreenRect();
            for (const ListedWidget& widget : Widgets::List()) {
                if (widget.path.find("/Strip/") != std::string::npos) break;
                const Rect covered = widget.screenRect.Overlap(banner);
                if (covered == banner) continue;
                EXPECT_TRUE(covered.IsEmpty())
                    << widget.path << " lies under the banner in the " << where << " at " << width << " wide";
            }
        }
        Screen::SetSize({1280, 720});
        game->Step();
    }
};

TEST_F(BannerRoom, LeavesInSightWhatTheMenuItsShowroomsTheShopTheModesAndTheYardShow) {
    Start();
    AnswerConsent();
    SitThroughSplash();
    SkipIntro();
    ExpectAt(Stage::Menu);
    TapWhenOffered("Claim", 10s);
    TapWhenOffered("ClosePanel", 10s);
    TapWhenOffered("DailyReward/Panel/Header/Close", 10s);
    ExpectNothingUnderTheBanner("menu");
    Tap("Vehicles");
    ExpectNothingUnderTheBanner("showroom");
    Stroke("Escape");

    PassMenu();
    ExpectAt(Stage::Shop);
    ASSERT_TRUE(WaitClosingAdverts([&] { return !Touchable("CloseAdvert"); }, 10s));
    ExpectNothingUnderTheBanner("shop");
    PassShop();
    ExpectAt(Stage::Modes);
    ExpectNothingUnderTheBanner("mode selection");

    PassModes();
    ExpectAt(Stage::Yard);
    TapWhenOffered("StartTutorial", 30s);
    ASSERT_TRUE(
        WaitClosingAdverts([&] { return Lesson() == 0 && Shown("TutorialHeadingText").has_value(); }, 10s));
    ExpectNothingUnderTheBanner("yard");
}

TEST_F(BannerRoom, LeavesInSightWhatTheCityShows) {
    Launch({.scene = "GamePlayMain"});
    HoldCalls();
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    adverts.initialize(true);
    ASSERT_TRUE(WaitUntil([&] { return adverts.InitSucceded; }, 30s));
    adverts.ShowSmartBanner();
    Wait(1s);
    ExpectNothingUnderTheBanner("city");
}

}  // namespace
