/*
 * Runs the whole game on the opening cutscene scene and checks how it can be skipped, left alone
 * or ended, and that each way reaches the menu. A test first calls Start, which writes the remote
 * record and the seen flag and launches a new game. It then lets time pass, taps widgets by name
 * and compares the widgets on screen, the stored settings, the reported events, the time scale and
 * the current scene. Taking the events also empties their list, so each check covers only what was
 * reported since the last take.
 */
#include "gameplay/cutscenes/main_cutscen_manager.h"

#include <fstream>

#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/services/adverts/house_card.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::Not;

// Written to the record as MCSSkipTime. The waits below are chosen around it: 1 s is inside the
// count, 4 s and more are past it.
constexpr int SkipSeconds = 3;

class Intro : public GameTest {
protected:
    // Can be called several times in one test, each call replacing the game of the call before.
    // The text in `more` goes into the JSON object as it is, just before the closing brace, so it
    // has to begin with a comma, as in `, "MCSEndInter": 1`.
    void Start(int mode, int offer, bool seen, AdvertProvider adverts = AdvertProvider::House,
               const std::string& more = "") {
        const auto file = dataFolder.Path() / "record.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Launch is given its path. Doubled braces are literal ones: mode 1 and
        // offer 0 give {"MCSRewardAdOnOff": 1, "MCSPorB": 0, "MCSSkipTime": 3}.
        std::ofstream(file) << fmt::format(
            R"({{"MCSRewardAdOnOff": {}, "MCSPorB": {}, "MCSSkipTime": {}{}}})", mode, offer, SkipSeconds,
            more);
        // The earlier game goes first, so that it is no longer running when its settings are
        // opened and wiped.
        game.reset();
        settings_store::Open(dataFolder.Path());
        Settings::DeleteAll();
        Settings::SetInt(keys::IntroSeen, seen ? 1 : 0);
        settings_store::SaveNow();
        Launch({.remoteConfig = file, .adverts = adverts, .scene = "Cutscene 149"});
        // Drops what the launch itself reported, so that later checks see only the events of the
        // cutscene.
        game->TakeEvents();
    }

    // Shown, whether it takes touches or not.
    bool Shown(const std::string& name) const {
        // Matches the widget itself or anything below it, so a parent counts as shown when just a
        // child of it is seen. The slash in front keeps names apart: "/SkipButton" is not found in
        // a path that ends with "/DirectSkipButton".
        return std::ranges::any_of(game->SeenWidgets(), [&](const auto& widget) {
            return widget.path.ends_with("/" + name) ||
                   widget.path.find("/" + name + "/") != std::string::npos;
        });
    }

    // The result follows the order of this list and leaves out what is not shown, so comparing it
    // with a case's names also proves that no other offer is up.
    std::vector<std::string> Offers() const {
        std::vector<std::string> shown;
        for (const char* name : {"timerTextBg", "SkipButton", "DirectSkipButton", "SkipWithoutAd"}) {
            if (Shown(name)) shown.push_back(name);
        }
        return shown;
    }

    // Switched off or not.
    static Object& Root(std::string_view name) {
        // The name has to be that of a root object in the loaded scene, because the result is
        // dereferenced at once. Inactive roots must be found too: the film is still asked for
        // after it has been switched off.
        const auto found =
            std::ranges::find_if(RootObjects(), [&](const Object* root) { return root->Name() == name; });
        return **found;
    }
    static MainCutscenManager& Manager() { return *Root("MainCutscenManager").Get<MainCutscenManager>(); }
    static TimelineDirector& Film() { return *Root("MainCutscen").Get<TimelineDirector>(); }

    // The second loading picture for 4 s, then the loader's 3 s, from the hand-over `since` ago.
    void ExpectTheMenuAfterTheLoadingPictures(Duration since = 0s) {
        // The pictures take 4 + 3 = 7 s. At 6.5 s the cutscene scene must still be current, and
        // the menu may then take up to 2 s more. A caller that has already waited 1 s passes it as
        // `since` and waits 5.5 s here.
        Wait(6.5s - since);
        EXPECT_EQ(Scenes::CurrentName(), "Cutscene 149");
        EXPECT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "MainMenu"; }, 2s));
    }
};

TEST_F(Intro, EachSkipModeOffersItsSkipAndLeadsToTheMenu) {
    enum class Tapped { Skips, OpensTheOffer };
    struct Case {
        int mode, offer;
        bool seen;
        std::vector<std::string> atFirst, afterTheCountdown;
        Tapped tap;
    };
    using Names = std::vector<std::string>;
    // Unseen, mode 1 counts down first and the offer decides which button follows, while mode 2
    // shows no count and ignores the offer. In mode 3 the loop goes on to the next round before it
    // reads the last two columns.
    const Case cases[] = {
        {1, 0, false, Names{"timerTextBg"}, Names{"SkipButton"}, Tapped::OpensTheOffer},
        {1, 1, false, Names{"timerTextBg"}, Names{"DirectSkipButton"}, Tapped::Skips},
        {2, 0, false, Names{}, Names{"SkipWithoutAd"}, Tapped::Skips},
        {2, 1, false, Names{}, Names{"SkipWithoutAd"}, Tapped::Skips},
        {3, 0, false, Names{}, Names{}, Tapped::Skips},
        {3, 1, false, Names{}, Names{}, Tapped::Skips},
        // Once it has been seen, the skip is free and there from the start.
        {1, 0, true, Names{"SkipButton"}, Names{"SkipButton"}, Tapped::Skips},
        {1, 1, true, Names{"SkipButton"}, Names{"SkipButton"}, Tapped::Skips},
        {2, 0, true, Names{"SkipButton"}, Names{"SkipButton"}, Tapped::Skips},
        {2, 1, true, Names{"SkipButton"}, Names{"SkipButton"}, Tapped::Skips},
        {3, 0, true, Names{}, Names{}, Tapped::Skips},
        {3, 1, true, Names{}, Names{}, Tapped::Skips},
    };
    for (const Case& each : cases) {
        // Having no advert provider may change only the case that opens the offer; the other rows
        // must behave alike with both.
        for (const AdvertProvider adverts : {AdvertProvider::House, AdvertProvider::None}) {
            SCOPED_TRACE(fmt::format("mode {}, offer {}, seen {}, adverts {}", each.mode, each.offer,
                                     each.seen, adverts == AdvertProvider::House ? "house" : "none"));
            Start(each.mode, each.offer, each.seen, adverts);
            Wait(1s);
            EXPECT_EQ(Offers(), each.atFirst);
            if (each.mode == 3) {
                // Nothing is played, and nothing says that it was seen.
                EXPECT_FALSE(Film().Self().IsActive());
                ExpectTheMenuAfterTheLoadingPictures(1s);
                // The seen flag keeps the value that Start gave it, while the tutorial flag is set
                // even though no film ran.
                EXPECT_EQ(Stored(keys::IntroSeen), each.seen ? 1 : 0);
                EXPECT_EQ(Stored(keys::TutorialPlayed), 1);
                continue;
            }
            EXPECT_TRUE(Film().IsPlaying());
            Wait(5s);
            // An assertion that stops the test, because the next line takes the front of this list
            // and would be undefined on an empty one.
            ASSERT_EQ(Offers(), each.afterTheCountdown);
            Tap(each.afterTheCountdown.front());

            if (each.tap == Tapped::OpensTheOffer) {
                // The film waits under the offer, and only the advert's reward skips it.
                EXPECT_TRUE(Touchable("WatchVideo"));
                EXPECT_EQ(Time::Scale(), 0);
                const float stoppedAt = Film().Elapsed();
                Tap("WatchVideo");
                // Without an advert the tap leads to a notice. Closing it must let the film run on
                // with nothing stored and no skip reported, so this round leaves before the checks
                // of a finished skip.
                if (adverts == AdvertProvider::None) {
                    Tap("CloseNotAvailable");
                    EXPECT_FALSE(Shown("WatchVideoPanal"));
                    EXPECT_EQ(Time::Scale(), 1);
                    Wait(1s);
                    EXPECT_GT(Film().Elapsed(), stoppedAt + .5f);
                    EXPECT_EQ(Stored(keys::IntroSeen), 0);
                    EXPECT_THAT(game->TakeEvents(), Not(Contains("CutSceneSkip")));
                    continue;
                }
                EXPECT_NEAR(Film().Elapsed(), stoppedAt, 1e-3);
                ASSERT_TRUE(WaitUntil([this] { return Touchable("CloseAdvert").has_value(); }, 1s));
                // The advert being up is not enough: the flag is stored only once the reward has
                // been earned.
                EXPECT_EQ(Stored(keys::IntroSeen), 0);
                // A little longer than the card needs to earn the reward. The close control is
                // tapped only if it is still there.
                Wait(std::chrono::duration<float>(HouseCard::SecondsToEarn + .2f));
                if (Touchable("CloseAdvert")) Tap("CloseAdvert");
            }
            // Reached by a direct skip and by a rewarded one alike; both must store the same flags
            // and report the same event.
            EXPECT_FALSE(Film().Self().IsActive());
            EXPECT_EQ(Stored(keys::IntroSeen), 1);
            EXPECT_EQ(Stored(keys::TutorialPlayed1), 1);
            EXPECT_EQ(Stored(keys::TutorialPlayed), 1);
            EXPECT_THAT(game->TakeEvents(), Contains("CutSceneSkip"));
            ExpectTheMenuAfterTheLoadingPictures();
        }
    }
}

TEST_F(Intro, TheOfferCanBeLeftForTheFilm) {
    Start(1, 0, false);
    Wait(6s);
    AudioSource& music = *Root("MainCutscen").Find("Music")->Get<AudioSource>();
    ASSERT_TRUE(music.IsPlaying());
    Tap("SkipButton");
    EXPECT_FALSE(music.IsPlaying()) << "the music waits with the picture";
    Tap("CloseWatchVideo");
    EXPECT_FALSE(Shown("WatchVideoPanal"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(music.IsPlaying());
    // It may be opened again.
    Tap("SkipButton");
    EXPECT_TRUE(Touchable("WatchVideo"));
}

TEST_F(Intro, TheCountdownsShowTheSecondsLeft) {
    Start(1, 0, false);
    Wait(1s);
    // One second into the count of 3, the label reads 2.
    EXPECT_THAT(game->SeenWidgets(), Contains(testing::Field(&Driver::SeenWidget::text, "2")));
    Wait(3s);
    EXPECT_THAT(game->TakeEvents(), Contains("maincutsen_skipTimer_Complete"));

    // The direct skip's count runs on below 0, out of sight, and its button is shown once.
    Start(1, 1, false);
    Wait(6s);
    // Six seconds into a count of 3 the value is near -3, so -2 leaves room for the start of the
    // scene.
    EXPECT_LT(Manager().currentTime, -2);
    EXPECT_TRUE(Manager().DirectSkipButtonOn_off);
    EXPECT_FALSE(Manager().isTimercomplete);
    EXPECT_FALSE(Shown("timerTextBg"));
}

TEST_F(Intro, ItReportsEveryHalfMinuteAndEndsByTimeInTheMenu) {
    Start(2, 0, false, AdvertProvider::House, R"(, "MCSEndInter": 1)");
    // Together with the 0.2 s wait below, this pins the film's own end between 40.4 and 40.6 s
    // after the start. The seen flag must not be stored before it.
    Wait(40.4s);
    EXPECT_TRUE(Film().Self().IsActive());
    const auto events = game->TakeEvents();
    EXPECT_THAT(events, Contains("maincutsen_start"));
    EXPECT_THAT(events, Contains("maincutsenTimer_30"));
    EXPECT_EQ(Stored(keys::IntroSeen), 0);
    Wait(0.2s);
    EXPECT_FALSE(Film().Self().IsActive());
    EXPECT_EQ(Stored(keys::IntroSeen), 1);
    EXPECT_THAT(game->TakeEvents(), Contains("End_MainCutScen_LirraRobot"));
    // The interstitial that ends it holds the loading pictures for as long as it is up.
    ASSERT_TRUE(WaitUntil([this] { return Touchable("CloseAdvert").has_value(); }, 2s));
    Tap("CloseAdvert");
    EXPECT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "MainMenu"; }, 10s));
}

TEST_F(Intro, ASkipSendsOnlyTheProgressItHasReached) {
    Start(1, 0, true);
    // Lengthens the film, which would otherwise end by itself soon after 40 s, so that the skip at
    // 45.5 s still finds it playing.
    Manager().cutSceneTime = 90;
    Wait(45.5s);
    Tap("SkipButton");
    const auto events = game->TakeEvents();
    EXPECT_EQ(std::ranges::count(events, "maincutsenTimer_30"), 1);
    EXPECT_THAT(events, Contains("watchCompleteAd_skipped_mainCutscen"));
    // Brings the total to 75.5 s, past the 60 s mark, which a skipped film must no longer report.
    Wait(30s);
    EXPECT_THAT(game->TakeEvents(), Not(Contains("maincutsenTimer_60")));
}

TEST_F(Intro, ASkipJustBeforeTheEndIsNoEnding) {
    Start(1, 0, true, AdvertProvider::House, R"(, "MCSEndInter": 1)");
    // About a second before the film's own end. The 3 s after the skip run past that moment, so an
    // ending still pending would show itself by its advert or its event.
    Wait(39.5s);
    Tap("SkipButton");
    Wait(3s);
    EXPECT_FALSE(Touchable("CloseAdvert")) << "no interstitial over the loading pictures";
    EXPECT_THAT(game->TakeEvents(), Not(Contains("End_MainCutScen_LirraRobot")));
}

}  // namespace
