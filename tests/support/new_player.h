// A new player's road from an empty data folder: the consent, the splash, the intro, the menu, the shop, the
// modes, the training yard, the city's tour, the agent's gift, the gun guide, the first quest, the second
// quest, the panther and the board's guide. Each stage is done by touch, as a stranger would do it, or its
// skip is taken; `At` tells where the road stands. Quests are played by the story bot. ROAD_SHOTS names a
// folder for a picture of each stage, ROAD_SIZE (as 960x720) another screen, ROAD_SEED another city.
//
//     Start();
//     AnswerConsent();
//     SitThroughSplash();
//     SkipIntro();
//     ExpectAt(Stage::Menu);
#pragma once

#include <filesystem>
#include <fstream>

#include "core/loading/game_scene.h"
#include "gameplay/guides/tutorial_mask.h"
#include "gameplay/guides/unlock_new_character.h"
#include "gameplay/tutorial/tutorial.h"
#include "platform/base/time.h"
#include "platform/render/png.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widget.h"
#include "support/story_bot.h"

class NewPlayer : public StoryBot {
protected:
    // In the order that a new player meets them.
    enum class Stage {
        Consent,
        Splash,
        Intro,
        Menu,
        Shop,
        Modes,
        Yard,
        Tour,
        Gift,
        GunGuide,
        FirstQuest,
        SecondQuest,
        Panther,
        Board,
        FreeRoam,
    };

    static const char* NameOf(Stage stage) {
        static constexpr const char* names[] = {
            "consent", "splash",    "intro",       "menu",         "shop",    "modes", "yard",     "tour",
            "gift",    "gun guide", "first quest", "second quest", "panther", "board", "free roam"};
        return names[static_cast<int>(stage)];
    }

    // The game's first start on an empty data folder, or a start again on the same one: the remote record
    // (a JSON object, empty for the defaults) and the adverts as given.
    void Start(const std::string& record = "{}", AdvertProvider adverts = AdvertProvider::House,
               const std::string& scene = {}) {
        firstVisit = ringing = true;
        const auto file = dataFolder.Path() / "record.json";
        std::ofstream(file) << record;
        Options options{.dataFolder = dataFolder.Path(),
                        .remoteConfig = file.string(),
                        .adverts = adverts,
                        .scene = scene,
                        .seed = seed};
        if (const char* size = std::getenv("ROAD_SIZE"))
            std::sscanf(size, "%dx%d", &options.size.x, &options.size.y);
        Launch(options);
        events.clear();
    }

    // The process ends and a new one starts on the same data folder, with the record and adverts it had.
    void QuitAndStartAgain() {
        const auto file = dataFolder.Path() / "record.json";
        std::ifstream in(file);
        const std::string record{std::istreambuf_iterator<char>(in), {}};
        game.reset();
        Start(record, adverts);
    }

    // Where the road stands, as far as the scene, the stored keys and the screen show it.
    Stage At() {
        const std::string scene = Scenes::CurrentName();
        if (scene == scene_names::UserConsent)
            return Touchable("OnClickYes") ? Stage::Consent : Stage::Splash;
        if (scene == scene_names::SplashTest) return Stage::Splash;
        if (scene == scene_names::Intro) return Stage::Intro;
        if (scene == scene_names::MainMenu) {
            if (Touchable("OpenWorld") || Touchable("NextButton")) return Stage::Modes;
            return ShopOpen() ? Stage::Shop : Stage::Menu;
        }
        if (scene == scene_names::TutorialScene) return Stage::Yard;
        if (scene != scene_names::GamePlayMain || !GameManager::Instance) return Stage::Consent;
        const GameManager& city = *GameManager::Instance;
        if (Stored(keys::GamePlayFirstRun) != 1 || city.InteractableTutorialPlaying) return Stage::Tour;
        // The agent's call and her scene; a save that missed them is not offered them again.
        const bool agentScene = Stored(keys::ShopGuideDone) != 1 && city.Temp_QuestStartCutscen;
        if (Touchable("Answer") || agentScene) return Stage::Gift;
        if (PantherArriving()) return Stage::Panther;
        if (BoardGuideShown()) return Stage::Board;
        if (GunGuideShown()) return Stage::GunGuide;
        switch (Stored(keys::CurrentQuest)) {
            case 0: return Stage::FirstQuest;
            case 1: return Stage::SecondQuest;
            default: return Stored(keys::MapGuideDone) == 1 ? Stage::FreeRoam : Stage::Board;
        }
    }

    void ExpectAt(Stage stage) { EXPECT_STREQ(NameOf(At()), NameOf(stage)); }

    // The consent panel's yes.
    void AnswerConsent() { TapWhenOffered("OnClickYes", 30s); }

    // The splash has nothing to press; an advert that comes with it is closed when it lets itself be.
    void SitThroughSplash() {
        ASSERT_TRUE(WaitClosingAdverts(
            [] {
                const std::string scene = Scenes::CurrentName();
                return scene != scene_names::UserConsent && scene != scene_names::SplashTest;
            },
            30s));
    }

    // The intro to its end: it hands over to the menu by itself.
    void WatchIntro() {
        ASSERT_TRUE(WaitClosingAdverts(InMenu, IntroLength)) << "the intro never handed over";
    }

    // The intro's skip, whichever the record offers: the free skip, the direct skip, or the skip button and
    // the advert that it asks for. Without an advert to watch, the offer is closed and the intro is watched.
    void SkipIntro() {
        ASSERT_TRUE(WaitClosingAdverts(
            [&] {
                return InMenu() || AnyOffered({"SkipWithoutAd", "DirectSkipButton", "SkipButton"});
            },
            IntroLength))
            << "no skip offered";
        TapAnyOf({"SkipWithoutAd", "DirectSkipButton", "SkipButton"});
        WatchTheAdvertOffered("WatchVideo", {"CloseNotAvailable", "CloseWatchVideo"});
        WatchIntro();
    }

    // The day's reward is claimed and its panel closed, and Play opens the shop.
    void PassMenu() {
        if (WaitUntil([&] { return Touchable("Claim").has_value(); }, 2s)) {
            Tap("Claim");
            TapWhenOffered("ClosePanel", 10s);
        }
        // The shop's adverts are ready a moment after the menu starts.
        TapPast("Play");
    }

    // The shop's Continue, to the modes.
    void PassShop() {
        ASSERT_TRUE(WaitUntil([] { return ShopOpen(); }, 10s)) << "no shop";
        TapPast(KavrinShop::Instance->shopUI.continueButton->Self().Name());
    }

    // The open world's card and Next: into the yard on the first run, else into the city.
    void PassModes() {
        TapPast("OpenWorld");
        TapPast("NextButton");
        ASSERT_TRUE(WaitClosingAdverts(
            [] {
                const std::string scene = Scenes::CurrentName();
                return scene == scene_names::TutorialScene || scene == scene_names::GamePlayMain;
            },
            30s));
        // The scene's start.
        Wait(0.1s);
    }

    // How a finger answers a lesson: a tap on its control, the control held down, or a drag from it; and a
    // second finger on the stick where the lesson needs a push with it.
    struct Touching {
        enum Kind { Tap, Hold, Drag } kind;
        std::string control;
        Duration held = 0s;
        Vec2 drag{};
        bool withStick = false;
        // From the control's middle.
        Vec2 offset{};
    };

    // The yard's lessons in order, each by the control that it shows.
    static const std::vector<Touching>& LessonTouches() {
        using enum Touching::Kind;
        static constexpr Vec2 Right{160, 0}, Ahead{0, -70};
        static const std::vector<Touching> lessons = {
            // On the hint that says to drag there, as a new player would.
            {Drag, "SwipeText", .5s, Right},
            {Drag, "RobotControls/Horizontal", .6s, Ahead},
            {Tap, "RobotControls/Jump"},
            {Tap, "RobotControls/Rope"},
            {Tap, "RobotControls/Fire1"},
            {Tap, "Fan/SuperKick"},
            {Tap, "Fan/RodeSmash"},
            {Tap, "Fan/ThunderAttack"},
            {Hold, "Fan/LazerEye", 1.5s},
            {Tap, "Fan/FireThrow"},
            {Tap, "Fan/Lirra"},
            {Hold, "LirraControls/RunFast", 1s, {}, true},
            {Tap, "LirraControls/Attack"},
            {Tap, "Fan/Car"},
            {Hold, "CarControls/CarGas", 1s},
            {Tap, "NextStation"},
            {Tap, "Fan/SharkAttack"},
            {Tap, "Fan/TornadoAttack"},
            {Tap, "Fan/AttractionAttackInput"},
            {Tap, "Fan/Eagle"},
            {Hold, "EagleControls/I", 1s},
            {Tap, "EagleControls/FlyerFire"},
            {Tap, "Fan/RunAttack"},
            {Tap, "Fan/WeatherEffectInput"},
            {Tap, "Fan/RunMizzileAttackInput"},
            {Tap, "Fan/Jet robot"},
            {Tap, "JetRobotControls/Jump"},
            {Tap, "JetRobotControls/MeeleButton"},
        };
        return lessons;
    }

    void Answer(const Touching& touching) {
        const Vec2 at = Shown(touching.control).value() + touching.offset;
        // The stick's finger, pushed ahead, stays down while the other presses.
        std::optional<Vec2> stick;
        if (touching.withStick && (stick = Touchable("Horizontal"))) {
            game->Touch(1, TouchPhase::Down, *stick);
            game->Step();
            game->Touch(1, TouchPhase::Move, *stick + Vec2(0, -70));
        }
        game->Touch(0, TouchPhase::Down, at);
        game->Step();
        if (touching.kind == Touching::Drag) {
            // A swipe is seen as it moves, a little each frame.
            constexpr int Frames = 10;
            for (int frame = 1; frame <= Frames; ++frame) {
                game->Touch(0, TouchPhase::Move, at + touching.drag * (frame / float(Frames)));
                game->Step();
            }
        }
        Wait(touching.held);
        game->Touch(0, TouchPhase::Up, at + touching.drag);
        if (stick) game->Touch(1, TouchPhase::Up, *stick);
        Wait(0.1s);
    }

    static int Lesson() { return Tutorial::Instance ? Tutorial::Instance->Counter : -1; }

    // The yard's start, every lesson answered once its words have been read, the closing tour when there is
    // one, and the end window's Continue, into the city.
    void PlayYard() {
        ASSERT_TRUE(WaitClosingAdverts(
            [&] {
                if (Scenes::CurrentName() != scene_names::TutorialScene) return true;
                TakeAYardStep();
                return HasFatalFailure();
            },
            5min))
            << "the yard never handed over, in lesson " << Lesson() << " with " << TouchableNow();
        ASSERT_FALSE(HasFatalFailure());
        // The city's start.
        Wait(0.1s);
    }

    // One step of the yard: its start, a lesson answered, or its end window's Continue, which the closing
    // tour, when there is one, comes before; otherwise a frame.
    void TakeAYardStep() {
        if (Touchable("StartTutorial")) return Tap("StartTutorial");
        if (Touchable("Continue")) return Tap("Continue");
        const std::vector<Touching>& lessons = LessonTouches();
        const int lesson = Lesson();
        if (lesson < 0 || lesson >= int(lessons.size()) || !Shown(lessons[lesson].control)) {
            game->Step();
            return;
        }
        // The coach reads the lesson out; an answer that the hero was not ready for is given again, as a
        // player would.
        if (lesson != tries.first) tries = {lesson, 0};
        ASSERT_LT(tries.second++, AnswerTries) << "lesson " << lesson << " was not answered";
        if (tries.second == 1) Wait(1.2s);
        if (lesson == LessonForPicture) Snap("07-yard");
        Answer(lessons[lesson]);
        const bool last = lesson + 1 == int(lessons.size());
        (void)WaitClosingAdverts(
            [&] { return last ? Touchable("Continue") || Touchable("SkipTour") : Lesson() > lesson; }, 6s);
    }

    // The yard's skip, whichever the record offers: the free one at once; or, after the countdown, the tap
    // area or the skip button, which on the first run ask for an advert.
    void SkipYard() {
        TapWhenOffered("StartTutorial", 30s);
        ASSERT_TRUE(WaitClosingAdverts(
            [&] {
                return AnyOffered({"SkipTutorialFree", "SkipTutorial", "TapToSkip"});
            },
            1min))
            << "no skip offered";
        TapAnyOf({"SkipTutorialFree", "SkipTutorial", "TapToSkip"});
        WatchTheAdvertOffered("WatchVideoSkip", {"BackToCutscen"});
    }

    // The city's tour of its machines, watched to its end.
    void WatchTour() {
        ASSERT_TRUE(WaitClosingAdverts([&] { return Stored(keys::GamePlayFirstRun) == 1; }, 1min))
            << "the tour never ended";
    }

    // The agent's call answered, her scene watched, and her coins in the purse.
    void TakeGift() {
        const int coins = Stored(keys::Coins);
        TapWhenOffered("Answer", 30s);
        ASSERT_TRUE(WaitClosingAdverts([&] { return Stored(keys::Coins) >= coins + AgentsGift; }, 1min))
            << "no gift";
        EXPECT_EQ(Stored(keys::ShopGuideDone), 1);
    }

    // Each step of the gun guide that follows the gift: whatever the spotlight lights is touched, or its Next
    // where the step only talks, until the pistol is bought and the city's controls are back.
    void BuyTheGuidedGun() {
        FollowGuide("GuideNext", [&] { return Heard("shop_buy_gun_tut_Comp"); });
    }

    // Whether the gun guide's words are on the screen.
    bool GunGuideShown() const {
        return std::ranges::any_of(game->SeenWidgets(), [](const Driver::SeenWidget& widget) {
            return widget.path.find("GunGuide") != std::string::npos;
        });
    }

    // Plays quest `index` from its call until the story moves on to the next.
    void PlayQuest(int index) {
        const std::string coming = "Comming_Quest_no" + std::to_string(index + 2);
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(index, "CallStart")); }, 2min)) << "no call";
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(index, "Complete_LirraRobot")); }, 10min))
            << "quest " << index << " not won, health " << GameManager::Instance->Health;
        ASSERT_TRUE(PlayUntil([&] { return Heard(coming) || PantherArriving(); }, 1min))
            << "not back in the city";
    }

    // The board's guide, each step read before its control is pressed, until the mission that it starts
    // calls.
    void FollowBoardGuide() {
        ASSERT_TRUE(PlayUntil([&] { return Heard("MapQuest_Tut_Board"); }, 1min)) << "no board guide";
        // As its words are read.
        Wait(0.8s);
        Snap("14-board");
        ASSERT_TRUE(PlayUntil([&] { return Heard("MapQuest_Tut_Start"); }, 1min)) << "the guide stopped";
        ASSERT_TRUE(PlayUntil([&] { return Stored(keys::MapGuideDone) == 1; }, 1min)) << "the guide stopped";
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(BoardQuest, "CallStart")); }, 1min)) << "no mission";
    }

    // Does the stage where the road stands, as a player who skips nothing: one stage of the launch, or a
    // frame of play in the city.
    void GoOnFrom(Stage stage) {
        switch (stage) {
            case Stage::Consent: return AnswerConsent();
            case Stage::Splash: return SitThroughSplash();
            case Stage::Intro: return WatchIntro();
            case Stage::Menu: return PassMenu();
            case Stage::Shop: return PassShop();
            case Stage::Modes: return PassModes();
            case Stage::Yard: return TakeAYardStep();
            case Stage::GunGuide: return BuyTheGuidedGun();
            case Stage::Panther: return MeetPanther();
            default: return PlayAFrame();
        }
    }

    // Goes on from wherever the road stands until `done`; false when the game's time runs out first.
    [[nodiscard]] bool GoOnUntil(const std::function<bool()>& done, Duration limit) {
        const double end = Time::RealNow() + limit.count();
        while (!done()) {
            if (Time::RealNow() > end || HasFatalFailure()) return false;
            if (GameManager::Instance && GameManager::Instance->Dead) return false;
            GoOnFrom(At());
        }
        return true;
    }

    // Plays on until `done`; false when the time runs out or the hero dies first.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, Duration limit) {
        for (int left = static_cast<int>(limit.count() * Driver::FramesPerSecond); left > 0; --left) {
            if (done()) return true;
            if (GameManager::Instance && GameManager::Instance->Dead) return false;
            PlayAFrame();
        }
        return done();
    }

    // Waits, taking what the game says as it goes.
    [[nodiscard]] bool WaitClosingAdverts(const std::function<bool()>& done, Duration limit) {
        return WaitUntil(
            [&] {
                CollectEvents();
                if (Touchable("CloseAdvert")) Tap("CloseAdvert");
                return done();
            },
            limit);
    }

    void TapWhenOffered(const std::string& name, Duration limit) {
        ASSERT_TRUE(WaitClosingAdverts([&] { return Touchable(name).has_value(); }, limit)) << name;
        Tap(name);
    }

    bool AnyOffered(std::initializer_list<const char*> names) const {
        return std::ranges::any_of(names, [&](const char* name) { return Touchable(name).has_value(); });
    }

    // After a skip that asks for an advert: its watch button, and the advert watched until it has paid. With
    // no advert to be had, the first of `closes` that is offered, if any.
    void WatchTheAdvertOffered(const std::string& watch, std::initializer_list<const char*> closes) {
        if (!WaitUntil([&] { return Touchable(watch).has_value(); }, 0.5s)) return;
        Tap(watch);
        if (!WatchTheAdvert()) TapAnyOf(closes);
    }

    // A rewarded advert, watched until it has paid; false when none comes.
    bool WatchTheAdvert() {
        if (!WaitUntil([&] { return Touchable("Earned").has_value(); }, 5s)) return false;
        Tap("Earned");
        return true;
    }

    // The centre of the widget whose path ends in `name`, if it is on the screen, whether or not a touch
    // would reach it itself: a hint shows where to swipe on what lies under it.
    std::optional<Vec2> Shown(const std::string& name) const {
        for (const Driver::SeenWidget& widget : game->SeenWidgets()) {
            if (widget.path.ends_with("/" + name) || widget.path == name) return widget.center;
        }
        return {};
    }

    // What a finger could press now, for a message.
    std::string TouchableNow() const {
        std::string names;
        for (const Driver::SeenWidget& widget : game->SeenWidgets()) {
            if (widget.touchable) names += " " + widget.path.substr(widget.path.rfind('/') + 1);
        }
        return names;
    }

    static bool InMenu() { return Scenes::CurrentName() == scene_names::MainMenu; }

    static bool ShopOpen() {
        return KavrinShop::Instance && KavrinShop::Instance->shopUI.continueButton &&
               KavrinShop::Instance->shopUI.continueButton->Self().IsActive();
    }

    // Whether a guide's spotlight darkens the screen.
    static bool GuideLit() {
        const Ref<TutorialMaskScript>& mask = TutorialMaskScript::instance;
        return mask && mask->maskingUIParent && mask->maskingUIParent->IsActive();
    }

    // The middle of the spotlight's hole, where a player touches.
    static std::optional<Vec2> Lit() {
        const Ref<TutorialMaskScript>& mask = TutorialMaskScript::instance;
        if (!GuideLit() || !mask->unmaskedCircle) return {};
        const Vec2 centre = mask->unmaskedCircle->ScreenRect().Center();
        return Vec2(centre.x, Screen::Size().y - centre.y);
    }

    // A guide's steps: the lit control is touched once its words have been read, or the step's Next where it
    // only talks, until `done`.
    void FollowGuide(const std::string& next, const std::function<bool()>& done) {
        ASSERT_TRUE(WaitClosingAdverts(
            [&] {
                if (done()) return true;
                TouchTheGuide(next);
                return false;
            },
            2min))
            << "the guide never ended";
    }

    // A frame of a guide: reading, or a touch on what it lights.
    void TouchTheGuide(const std::string& next) {
        if (++reading < ReadingFrames) return;
        reading = 0;
        if (Touchable(next)) return Tap(next);
        if (const auto point = Lit()) {
            game->Touch(0, TouchPhase::Down, *point);
            game->Step();
            game->Touch(0, TouchPhase::Up, *point);
        }
    }

    // Whether the board's guide lights one of its steps: its controls are the board's own, there to be
    // touched also when no guide is on.
    bool BoardGuideShown() const {
        return GuideLit() && std::ranges::any_of(BoardGuideSteps, [&](const char* name) {
                   return Touchable(name).has_value();
               });
    }

    static bool PantherArriving() {
        return UnlockNewCharacter::instanc && UnlockNewCharacter::instanc->InProgress();
    }

    // The panther's arrival after the second quest, its scene watched or skipped as the road goes, and its
    // guide followed into the new form, until the story goes on.
    void MeetPanther() {
        ASSERT_TRUE(PlayUntil([] { return PantherArriving(); }, 2min)) << "no panther";
        ASSERT_TRUE(PlayUntil([] { return !PantherArriving(); }, 2min)) << "the panther's guide never ended";
        EXPECT_TRUE(Heard("Panther_Unlocked"));
        EXPECT_EQ(Heard("Panther_CS_Complete"), !skipping) << "the scene ends by itself unless skipped";
    }

    static std::string Quest(int index, const std::string& what) {
        return "Quest" + std::to_string(index + 1) + what;
    }

    // A picture of the road, when ROAD_SHOTS names a folder for them.
    void Snap(const std::string& name) {
        const char* folder = std::getenv("ROAD_SHOTS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        SavePng(game->Draw().picture, std::filesystem::path(folder) / (name + ".png"));
    }

    static constexpr int LessonForPicture = 10;
    static constexpr int AgentsGift = 5000;
    // The story's quest that the board's guide starts as a mission.
    static constexpr int BoardQuest = 2;
    static constexpr const char* BoardGuideSteps[] = {"OpenBoard", "SelectMapQuest_tut", "StartFirstMission"};
    // The intro's film and its loading picture after it.
    static constexpr Duration IntroLength = 60s;

    AdvertProvider adverts = AdvertProvider::House;
    // The city's bots and passers-by go the same way on every run.
    uint64_t seed = std::getenv("ROAD_SEED") ? std::stoull(std::getenv("ROAD_SEED")) : 2;
    // Whether the road takes the skips that it is offered on the way.
    bool skipping = false;

private:
    static constexpr int ReadingFrames = Driver::FramesPerSecond;
    int reading = 0;
    // The lesson being answered, and how often.
    std::pair<int, int> tries{-1, 0};
    static constexpr int AnswerTries = 3;

    // The screens that the story puts in the way: the guides followed, the calls taken, the agent's scenes
    // watched (or skipped, on a road that skips), the offers declined, the adverts closed and the rating
    // given.
    bool PassScreens() {
        if (GunGuideShown()) {
            TouchTheGuide("GuideNext");
            game->Step();
            return true;
        }
        if (PantherArriving()) {
            LetGoOfAll();
            if (skipping && TapAnyOf({"SkipPantherFree", "SkipPantherAdvert", "skipPanterCutsenBtn"})) {
                if (!Touchable("WatchPantherVideo")) WatchTheAdvert();
                WatchTheAdvertOffered("WatchPantherVideo", {"BackToPanther"});
                return true;
            }
            TouchTheGuide("PantherNext");
            game->Step();
            return true;
        }
        const bool hungry = GameManager::Instance->Health < HungryHealth && NearestFood();
        if (hungry && Touchable("Accept")) return TapAnyOf({"CallRecjectButton"});
        if (!hungry && TapAnyOf({"CallResumeButton"})) return true;
        // The agent's scenes at the quests' starts are watched unless the road takes every skip.
        if (skipping && TapAnyOf({"SkipWithout_Ad"})) return true;
        if (TapAnyOf({"Star5", "Answer", "Accept", "WatchAdBoxBackBtn", "CloseAdvert"})) return true;
        for (const char* name : BoardGuideSteps) {
            if (!BoardGuideShown() || !Touchable(name)) continue;
            if (++reading >= ReadingFrames) {
                reading = 0;
                Tap(name);
            } else {
                game->Step();
            }
            return true;
        }
        return false;
    }

    // One frame of the player: past the screens, then to what matters most.
    void PlayAFrame() {
        CollectEvents();
        if (PassScreens()) return;
        PlayTheCity();
    }
};
