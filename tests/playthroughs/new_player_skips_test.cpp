// The new player's road taking every skip that it offers, and each stage's skip under every mode of the
// remote record, with adverts and without.
#include "support/new_player.h"

namespace {

using testing::IsSupersetOf;

class NewPlayerSkipping : public NewPlayer {
protected:
    static const char* FlagOf(Stage stage) {
        return stage == Stage::Intro  ? keys::IntroSeen
               : stage == Stage::Yard ? keys::TutorialSceneDone
                                      : keys::UnlockedCharacter;
    }

    // Whether the road has gone on past the stage.
    bool Passed(Stage stage) {
        if (stage == Stage::Intro) return InMenu();
        if (stage == Stage::Yard) return Scenes::CurrentName() == scene_names::GamePlayMain;
        return Heard("Panther_Unlocked");
    }

    // A new player on the way to the stage: by the launch for the intro, by the menu for the yard, and for
    // the panther from a save that is at the end of the second quest.
    void Reach(Stage stage, const std::string& record, AdvertProvider with) {
        if (stage == Stage::Panther) {
            game.reset();
            settings_store::Open(dataFolder.Path());
            Settings::DeleteAll();
            for (const char* done : {keys::IntroSeen, keys::TutorialSceneDone, keys::GamePlayFirstRun,
                                     keys::ShopGuideDone, keys::UserConsent})
                Settings::SetInt(done, 1);
            Settings::SetInt(keys::CurrentQuest, SecondQuest);
            settings_store::SaveNow();
            adverts = with;
            Start(record, with, scene_names::GamePlayMain);
            GameManager::Instance->CompleteQuest();
            ASSERT_TRUE(PlayUntil([] { return PantherArriving(); }, 1min)) << "no panther";
            return;
        }
        StartAfresh(record, with);
        AnswerConsent();
        SitThroughSplash();
        if (stage == Stage::Intro) return;
        SkipIntro();
        PassMenu();
        PassShop();
        PassModes();
        if (Scenes::CurrentName() == scene_names::TutorialScene) TapWhenOffered("StartTutorial", 30s);
    }

    static constexpr int SecondQuest = 1;

    // A new start on an empty data folder.
    void StartAfresh(const std::string& record, AdvertProvider with) {
        // What the last game stored goes with it.
        if (game) Settings::DeleteAll();
        adverts = with;
        Start(record, with);
    }
};

// From the consent to the board's guide, taking each skip as soon as it is offered.
TEST_F(NewPlayerSkipping, TheWholeRoadTakingEverySkip) {
    skipping = true;
    // The bot can lose its way in the second quest's delivery; in this city it finds it.
    seed = 3;
    Start();
    AnswerConsent();
    SitThroughSplash();
    const double introStart = Time::RealNow();
    SkipIntro();
    EXPECT_LT(Time::RealNow() - introStart, 15) << "the intro is longer than its skip";
    EXPECT_EQ(Stored(keys::IntroSeen), 1);
    PassMenu();
    PassShop();
    PassModes();
    ASSERT_EQ(Scenes::CurrentName(), scene_names::TutorialScene);
    SkipYard();
    ASSERT_TRUE(WaitClosingAdverts([] { return Scenes::CurrentName() == scene_names::GamePlayMain; }, 30s));
    EXPECT_EQ(Stored(keys::TutorialSceneDone), 1);
    WatchTour();
    TakeGift();
    BuyTheGuidedGun();
    PlayQuest(0);
    PlayQuest(1);
    MeetPanther();
    FollowBoardGuide();
}

// Each row is one stage under one remote mode: the control that it offers and when, what a tap on it brings
// (an offer of a video, or the video itself, or the skip at once), and where the road stands afterwards.
TEST_F(NewPlayerSkipping, EachStagesSkipUnderEveryRemoteModeWithAndWithoutAdverts) {
    struct Case {
        Stage stage;
        std::string record;
        AdvertProvider adverts;
        // Nothing when the mode offers no skip.
        const char* shown;
        Duration after;
        // What the tap brings first: the offer's watch button, or the advert's own; nothing for a free skip.
        const char* then;
        // Whether the stage has been passed, the stage's stored flag, and the scene that the road is in.
        bool skipped;
        int flag;
        const char* scene;
    };
    constexpr auto House = AdvertProvider::House, None = AdvertProvider::None;
    const char *Menu = scene_names::MainMenu, *Yard = scene_names::TutorialScene,
               *City = scene_names::GamePlayMain;
    const Case cases[] = {
        {Stage::Intro, R"({"MCSRewardAdOnOff": 2})", House, "SkipWithoutAd", 5s, nullptr, true, 1, Menu},
        {Stage::Intro, R"({"MCSRewardAdOnOff": 2})", None, "SkipWithoutAd", 5s, nullptr, true, 1, Menu},
        {Stage::Intro, R"({"MCSRewardAdOnOff": 1, "MCSSkipTime": 4})", House, "SkipButton", 4s, "WatchVideo",
         true, 1, Menu},
        // Without a video the offer closes, and the intro goes on where it stopped.
        {Stage::Intro, R"({"MCSRewardAdOnOff": 1, "MCSSkipTime": 4})", None, "SkipButton", 4s, "WatchVideo",
         false, 0, scene_names::Intro},
        {Stage::Intro, R"({"MCSRewardAdOnOff": 1, "MCSSkipTime": 4, "MCSPorB": 1})", None, "DirectSkipButton",
         4s, nullptr, true, 1, Menu},
        // No intro at all, and nothing stored of it.
        {Stage::Intro, R"({"MCSRewardAdOnOff": 3})", House, nullptr, 0s, nullptr, true, 0, Menu},
        {Stage::Yard, R"({"TTRewardAdOnOff": 2})", House, "SkipTutorialFree", 0s, nullptr, true, 1, City},
        {Stage::Yard, R"({"TTRewardAdOnOff": 1, "TTSkipTime": 4})", House, "TapToSkip", 4s, "WatchVideoSkip",
         true, 1, City},
        {Stage::Yard, R"({"TTRewardAdOnOff": 1, "TTSkipTime": 4, "TTPorB": 1})", House, "SkipTutorial", 4s,
         "WatchVideoSkip", true, 1, City},
        {Stage::Yard, R"({"TTRewardAdOnOff": 1, "TTSkipTime": 4, "TTPorB": 1})", None, "SkipTutorial", 4s,
         "WatchVideoSkip", false, 0, Yard},
        // The yard is passed by: the modes lead straight into the city, which marks it done.
        {Stage::Yard, R"({"TTRewardAdOnOff": 3})", House, nullptr, 0s, nullptr, true, 1, City},
        {Stage::Panther, R"({"PantherCSOnOff": 2})", House, "SkipPantherFree", 0s, nullptr, true, 1, City},
        {Stage::Panther, R"({"PantherCSOnOff": 1, "PantherCSSkipTime": 4})", House, "skipPanterCutsenBtn", 4s,
         "WatchPantherVideo", true, 1, City},
        {Stage::Panther, R"({"PantherCSOnOff": 1, "PantherCSSkipTime": 4})", None, "skipPanterCutsenBtn", 4s,
         "WatchPantherVideo", false, 1, City},
        {Stage::Panther, R"({"PantherCSOnOff": 1, "PantherCSSkipTime": 4, "PanterQCSPorB": 1})", House,
         "SkipPantherAdvert", 4s, "Earned", true, 1, City},
        // Without a skip the scene plays to its end, and the guide follows.
        {Stage::Panther, R"({"PantherCSOnOff": 3})", House, nullptr, 0s, nullptr, false, 1, City},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(NameOf(each.stage)) + " " + each.record +
                     (each.adverts == None ? " without adverts" : ""));
        ASSERT_NO_FATAL_FAILURE(Reach(each.stage, each.record, each.adverts));
        if (each.shown) {
            if (each.after > 1s) {
                Wait(each.after - 1s);
                EXPECT_FALSE(Touchable(each.shown)) << each.shown << " before its time";
            }
            // The yard's controls come a few seconds after its start.
            const Duration within = each.stage == Stage::Yard ? 4s : 2s;
            ASSERT_TRUE(WaitClosingAdverts([&] { return Touchable(each.shown).has_value(); }, within))
                << each.shown;
            Tap(each.shown);
        }
        if (each.then) {
            // An advert pays a few seconds in.
            ASSERT_TRUE(WaitUntil([&] { return Touchable(each.then).has_value(); }, 5s)) << each.then;
            if (each.then == std::string("Earned")) {
                Tap(each.then);
            } else {
                EXPECT_EQ(Time::Scale(), 0) << "the offer holds the game";
                WatchTheAdvertOffered(each.then, {"CloseNotAvailable", "BackToCutscen", "BackToPanther"});
            }
        }
        // A skip hands over at once to the panther's guide, and to the next scene after its loading
        // picture; a stage not skipped is still playing by then.
        const Duration handOver = each.stage == Stage::Panther ? 2s : 8s;
        EXPECT_EQ(WaitClosingAdverts([&] { return Passed(each.stage); }, handOver), each.skipped);
        EXPECT_EQ(Time::Scale(), 1) << "the game goes on";
        EXPECT_EQ(Scenes::CurrentName(), each.scene);
        EXPECT_EQ(Stored(FlagOf(each.stage)), each.flag);
    }
}

}  // namespace
