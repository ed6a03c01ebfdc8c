/*
 * Plays the start of the game, from the consent screen to the menu or the city, and checks the
 * timing, stored settings, events, adverts and services on the way. Tests call Launch, some with a
 * JSON record written by WithRecord, then tap and wait while SecondsUntil measures the steps
 * between scenes. Settings last from one launch to the next within a test, so the order of
 * launches, writes and deletions decides what a later launch sees.
 */
#include <fstream>
#include <set>

#include "app/scene_list.h"
#include "content/links.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_and_captions.h"
#include "core/flow/global_game_manager.h"
#include "core/flow/global_timer.h"
#include "core/launch/internet_checker.h"
#include "core/launch/user_consent_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/adverts/app_open.h"
#include "frontend/shop/kavrin_shop.h"
#include "platform/base/time.h"
#include "platform/ui/button.h"
#include "support/game_test.h"
#include "support/web_server.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

// An asynchronous load, and a frame or two of slack.
constexpr double LoadSeconds = 10.0 / 60;
constexpr double Slack = 0.05;

class Launching : public GameTest {
protected:
    // In real time, and not counting the load itself.
    double SecondsUntil(const std::string& scene) {
        // The count starts at the call, so call this right after the tap or scene change to be
        // timed. If the scene never comes, the check fails but the test goes on with a number near
        // 30. A scene already current gives about -0.17.
        const double start = Time::RealNow();
        EXPECT_TRUE(WaitUntil([&] { return Scenes::CurrentName() == scene; }, 30s)) << scene;
        return Time::RealNow() - start - LoadSeconds;
    }

    void Reach(const std::string& scene) { SecondsUntil(scene); }

    Options WithRecord(const std::string& json) {
        const auto file = dataFolder.Path() / "record.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Launch gets its path. A second call replaces the first record, as both go to one name.
        std::ofstream(file) << json;
        return {.remoteConfig = file};
    }

    template <class... Services>
    static std::vector<size_t> CountsOf() {
        return {FindAllComponents<Services>().size()...};
    }

    static void ExpectOneOfEachService() {
        // The extra brackets keep the macro from splitting its argument at the commas between the
        // types. A count of 0 means a service is lost, 2 that it exists twice.
        EXPECT_THAT((CountsOf<FbAnalytics, AdsManagerWrapper, InternetChecker, GlobalGameManager,
                              soundAndCaptionHandler, MorvaneDataManager, GlobalTimer, KavrinShop>()),
                    testing::Each(1));
        EXPECT_TRUE(FbAnalytics::Instance().firebaseInitialized);
        EXPECT_TRUE(AdsManagerWrapper::Instance->InitSucceded);
        EXPECT_TRUE(KavrinShop::Instance && KavrinShop::Instance->Self().IsActive()) << "the shop is up";
    }
};

TEST_F(Launching, AcceptingLeadsByTheSplashToTheIntroAndOnToPlay) {
    Launch();
    Wait(20s);
    Tap("OnClickYes");
    EXPECT_FALSE(Touchable("OnClickNo"));
    EXPECT_NEAR(SecondsUntil("Splash_test"), 5, Slack);
    EXPECT_NEAR(SecondsUntil("Cutscene 149"), 13, Slack);
    EXPECT_EQ(Stored(keys::UserConsent), 1);
    ExpectOneOfEachService();
    EXPECT_THAT(game->TakeEvents(),
                ElementsAre("login", "Loading_Consent", "SplashScreen", "Start_MainCutScen_LirraRobot"));

    // The intro offers its free skip a few seconds in.
    TapPast("SkipWithoutAd");
    Reach("MainMenu");
    // A new player's open world starts in the training yard, which its free skip leaves for the city.
    TapPast("Play");
    TapPast(KavrinShop::Instance->shopUI.continueButton->Self().Name());
    TapPast("OpenWorld");
    TapPast("NextButton");
    TapPast("StartTutorial");
    TapPast("SkipTutorialFree");
    EXPECT_EQ(Scenes::CurrentName(), "TutorialScene");
    Reach("GamePlayMain");
    // The first visit gives the controls to the city's tour first, then to the agent's call, and after the
    // agent's scene to the player.
    ASSERT_TRUE(WaitUntil([this] { return Touchable("Answer").has_value(); }, 30s));
    Tap("Answer");
    EXPECT_TRUE(WaitUntil([this] { return Touchable("Jump").has_value(); }, 30s));
    ExpectOneOfEachService();
}

TEST_F(Launching, DecliningLeadsStraightToTheIntroWithEveryServiceAlive) {
    Launch(WithRecord(R"({"SecretModeTimer": 75})"));
    Wait(1s);
    Tap("OnClickNo");
    EXPECT_NEAR(SecondsUntil("Cutscene 149"), 3, Slack);
    ExpectOneOfEachService();
    EXPECT_EQ(Settings::GetInt(keys::UserConsent, -1), 0);
    // 75 seconds is 01:15, and only one second of it is gone, though more than four have passed
    // since the launch.
    EXPECT_EQ(GlobalTimer::Instance->RemainingText(), "01:14");
}

TEST_F(Launching, AnIntroWatchedToItsEndIsNotPlayedAgain) {
    Launch();
    Tap("OnClickYes");
    Reach("Cutscene 149");
    // Half a second of the first loading picture, 40 s of film, 4 s of the second picture, and the loader's 3
    // s.
    const double start = Time::RealNow();
    ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "MainMenu"; }, 60s));
    EXPECT_NEAR(Time::RealNow() - start - LoadSeconds, 47.5, Slack);
    EXPECT_EQ(Stored(keys::IntroSeen), 1);

    Launch();
    Reach("Splash_test");
    EXPECT_NEAR(SecondsUntil("MainMenu"), 13, Slack);
}

TEST_F(Launching, ASecondLaunchAsksNothingAndKeepsTheAnswer) {
    for (const auto& [button, answer] : {std::pair("OnClickNo", 0), {"OnClickYes", 1}}) {
        Launch();
        Tap(button);
        Settings::SetInt(keys::IntroSeen, 1);

        Launch();
        EXPECT_FALSE(Touchable(button));
        EXPECT_NEAR(SecondsUntil("Splash_test"), 5, Slack);
        EXPECT_NEAR(SecondsUntil("MainMenu"), 13, Slack);
        EXPECT_EQ(Settings::GetInt(keys::UserConsent, -1), answer);
        // Another version asks again.
        Settings::SetString(keys::Version, "0.9");
    }
}

TEST_F(Launching, TheRecordComesFromAWebServerInTimeForTheTimer) {
    const WebServer server(WebServer::Answer(R"({"SecretModeTimer": 125, "PlayerHealth": 40})"));
    Launch({.remoteConfig = server.Address()});
    Tap("OnClickYes");
    Reach("Cutscene 149");
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(RemoteData().PlayerHealth, 40);
    EXPECT_EQ(RemoteData().firstCallTime, 15);
    // 125 s less 12 is 113 s, or 01:53; the text has only to be among the widgets seen.
    EXPECT_THAT(game->SeenWidgets(), Contains(testing::Field(&Driver::SeenWidget::text, "01:53")));
}

TEST_F(Launching, TheLinksOpenTheirPages) {
    Launch();
    std::set<std::string> opened;
    Web::OnLinkOpened().Add(FbAnalytics::Instance(),
                            [&](const std::string& address) { opened.insert(address); });
    // A link is only a part of its text, so feel for it.
    const auto widgets = game->SeenWidgets();
    const auto text = std::ranges::find_if(
        widgets, [](const auto& each) { return each.text.find("Privacy Policy") != each.text.npos; });
    ASSERT_NE(text, widgets.end());
    // Taps a grid from the text's top left corner, 24 apart across and 12 down, starting 6 in. A
    // text of 240 by 48 gets 10 columns and 4 rows, so 40 taps. The set counts repeated hits on
    // one link once.
    for (float y = 6; y < text->size.y; y += 12) {
        for (float x = 6; x < text->size.x; x += 24) {
            const Vec2 point = text->center - text->size / 2.f + Vec2(x, y);
            game->Touch(0, TouchPhase::Down, point);
            game->Touch(0, TouchPhase::Up, point);
            game->Step();
        }
    }
    Tap("MoreGames");
    EXPECT_THAT(opened,
                testing::UnorderedElementsAre(links::TermsOfUse, links::PrivacyPolicy, links::MoreGames));
    EXPECT_EQ(Stored(keys::TermsShown), 0);
}

TEST_F(Launching, AfterDecliningTheAppOpenAdvertFollowsTheSessionRule) {
    struct Case {
        int switchedOn, rule;
        bool inFirstSession, later;
    };
    for (const Case each :
         {Case{0, 0, false, false}, {1, 0, true, true}, {1, 1, false, true}, {1, 2, true, false}}) {
        // Two launches on the same settings: the first session, then a later one. With the switch
        // on, rule 1 expects no advert and then one, rule 2 the reverse.
        for (const bool expected : {each.inFirstSession, each.later}) {
            Launch(
                WithRecord(fmt::format(R"({{"AO": {}, "AppOpenSession": {}}})", each.switchedOn, each.rule)));
            Tap("OnClickNo");
            Reach("Cutscene 149");
            EXPECT_EQ(Touchable("CloseAdvert").has_value(), expected) << each.rule;
            ExpectOneOfEachService();
            // Brings the consent back for the next launch's tap, while the other settings stay, so
            // that launch still counts as a later session.
            Settings::Delete(keys::TermsShown);
        }
        Settings::DeleteAll();
    }
}

TEST_F(Launching, TheSplashWaitsForItsAppOpenAdvertUnlessThereIsNoFill) {
    Options options = WithRecord(R"({"AO": 1, "AppOpenSession": 1})");
    Launch(options);
    Tap("OnClickYes");
    Reach("Splash_test");
    // 12.4 s is just short of the 13 s that the splash takes without an advert, and the next wait
    // ends at 17.4 s. An advert still open then shows that the splash is held until it is closed.
    Wait(12.4s);
    EXPECT_FALSE(Touchable("CloseAdvert"));
    Wait(5s);
    Tap("CloseAdvert");
    EXPECT_NEAR(SecondsUntil("Cutscene 149"), 0.5, Slack);

    options.adverts = AdvertProvider::None;
    // No consent is tapped here, as the first launch stored the answer. The film comes again
    // because it was not watched to its end.
    Launch(options);
    Reach("Splash_test");
    EXPECT_NEAR(SecondsUntil("Cutscene 149"), 13, Slack);
}

TEST_F(Launching, TheAdvertOnReturningIsArmedOnlyByBothSwitches) {
    for (const auto& [json, armed] : {std::pair(R"({"AO": 1})", false),
                                      {R"({"AppOpenFromBackground": 1})", false},
                                      {R"({"AO": 1, "AppOpenFromBackground": 1})", true}}) {
        Options options = WithRecord(json);
        options.scene = "MainMenu";
        Launch(options);
        Wait(1s);
        // The load and the return to the game are called by hand, the load first so that an advert
        // can be ready for the return.
        UserConsentManager::SetBackgroundAppOpenLoad();
        AdsManagerWrapper::Instance->_appOpen->OnApplicationPause(false);
        Wait(0.5s);
        EXPECT_EQ(Touchable("CloseAdvert").has_value(), armed) << json;
    }
}

TEST_F(Launching, AChosenSceneStartsAtOnceWithTheServicesTheRecordAndNoReset) {
    Options options = WithRecord(R"({"SecretModeTimer": 3725})");
    // This launch comes first; the other version and the coins are then written over what it
    // stored. A normal start on another version wipes the save, so 7 coins after each launch below
    // show that a chosen scene skips the reset.
    Launch();
    Settings::SetString(keys::Version, "0.9");
    Settings::SetInt(keys::Coins, 7);
    for (const SceneEntry& scene : GameScenes()) {
        // An entry may go by several names: the last is asked for, and the first must be the
        // current scene. With a single name both are the same.
        options.scene = scene.names.back();
        Launch(options);
        EXPECT_EQ(Scenes::CurrentName(), scene.names.front());
        // 3725 s is 1 h 2 min 5 s; one second on, the text gives minutes and seconds and drops the
        // hour.
        EXPECT_EQ(GlobalTimer::Instance->RemainingText(), "02:04");
        Wait(3s);
        ExpectOneOfEachService();
        EXPECT_EQ(Stored(keys::Coins), 7);
    }
}

}  // namespace
