// A new player's road from an empty data folder: the consent, the splash, the intro, the menu, the shop, the
// modes, the training yard, the city's tour, the agent's gift, the gun guide, the first quest, the panther,
// the second quest and the board's guide. Each stage is done by touch, as a stranger would do it, or its skip
// is taken; `At` tells where the road stands. Quests are played by the story bot.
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
        Panther,
        SecondQuest,
        Board,
        FreeRoam,
    };

    static const char* NameOf(Stage stage) {
        static constexpr const char* names[] = {
            "consent", "splash",    "intro",       "menu",    "shop",         "modes", "yard",     "tour",
            "gift",    "gun guide", "first quest", "panther", "second quest", "board", "free roam"};
        return names[static_cast<int>(stage)];
    }

    // The game's first start on an empty data folder, or a start again on the same one: the remote record
    // (a JSON object, empty for the defaults) and the adverts as given.
    void Start(const std::string& record = "{}", AdvertProvider adverts = AdvertProvider::House) {
        firstVisit = ringing = true;
        const auto file = dataFolder.Path() / "record.json";
        std::ofstream(file) << record;
        Launch({.dataFolder = dataFolder.Path(), .remoteConfig = file.string(), .adverts = adverts});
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
            return KavrinShop::Instance && KavrinShop::Instance->Self().IsActive() && ShopOpen()
                       ? Stage::Shop
                       : Stage::Menu;
        }
        if (scene == scene_names::TutorialScene) return Stage::Yard;
        if (scene != scene_names::GamePlayMain || !GameManager::Instance) return Stage::Consent;
        const GameManager& city = *GameManager::Instance;
        if (Stored(keys::GamePlayFirstRun) != 1 || city.InteractableTutorialPlaying) return Stage::Tour;
        // The agent's call and her scene; a save that missed them is not offered them again.
        if ((city.CallScreenPanal_QPA && city.CallScreenPanal_QPA->IsActive()) || city.Temp_QuestStartCutscen)
            return Stage::Gift;
        if (AnyOffered({"OpenBoard", "SelectMapQuest_tut", "StartFirstMission"})) return Stage::Board;
        if (GuideLit()) return Stored(keys::CurrentQuest) == 0 ? Stage::GunGuide : Stage::Panther;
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
        if (Scenes::CurrentName() == scene_names::Intro) {
            const bool ended = WaitClosingAdverts(InMenu, IntroLength);
            // An intro that waits for the player at its end offers its Continue.
            if (!ended) TapWhenOffered("Continue", 1s);
        }
        ASSERT_TRUE(WaitClosingAdverts(InMenu, 30s)) << "the intro never handed over";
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
        WatchTheAdvertOffered("WatchVideo", "CloseNotAvailable");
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

    // Each step of the shop's gun guide: whatever the spotlight lights is touched, or its Next where the step
    // only talks, until the city's controls are back.
    void FollowGunGuide() {
        FollowGuide("GuideNext", [] { return !ShopOpen() && !GuideLit(); });
    }

    // Plays quest `index` from its call until the story moves on to the next.
    void PlayQuest(int index) {
        const std::string coming = "Comming_Quest_no" + std::to_string(index + 2);
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(index, "CallStart")); }, 2min)) << "no call";
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(index, "Complete_LirraRobot")); }, 10min))
            << "quest " << index << " not won, health " << GameManager::Instance->Health;
        ASSERT_TRUE(PlayUntil([&] { return Heard(coming) || GuideLit(); }, 1min)) << "not back in the city";
    }

    // The board's guide, each step read before its control is pressed, until the mission that it starts
    // calls.
    void FollowBoardGuide() {
        ASSERT_TRUE(PlayUntil([&] { return Heard("MapQuest_Tut_Start"); }, 1min)) << "no board guide";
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
            case Stage::GunGuide: return FollowGunGuide();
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
                Listen();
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

    // After a skip that asks for an advert: its watch button, and the advert watched until it has paid; or,
    // without one to watch, the not-available panel's close.
    void WatchTheAdvertOffered(const std::string& watch, const std::string& notAvailable) {
        if (!WaitUntil([&] { return Touchable(watch).has_value(); }, 0.5s)) return;
        Tap(watch);
        ASSERT_TRUE(WaitUntil([&] { return Touchable("Earned") || Touchable(notAvailable); }, 10s))
            << "neither an advert nor its absence";
        Tap(Touchable("Earned") ? "Earned" : notAvailable);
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
                if (++reading < ReadingFrames) return false;
                reading = 0;
                if (Touchable(next)) {
                    Tap(next);
                } else if (const auto point = Lit()) {
                    game->Touch(0, TouchPhase::Down, *point);
                    game->Step();
                    game->Touch(0, TouchPhase::Up, *point);
                }
                return false;
            },
            2min))
            << "the guide never ended";
    }

    bool Heard(const std::string& event) const { return std::ranges::find(events, event) != events.end(); }

    void Listen() {
        for (std::string& event : game->TakeEvents()) events.push_back(std::move(event));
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

    static constexpr int AgentsGift = 5000;
    // The story's quest that the board's guide starts as a mission.
    static constexpr int BoardQuest = 2;
    static constexpr Duration IntroLength = 60s;

    AdvertProvider adverts = AdvertProvider::House;
    std::vector<std::string> events;

private:
    static constexpr int ReadingFrames = Driver::FramesPerSecond;
    static constexpr int HungryHealth = 900, PackHealth = 850;
    static constexpr float ThreatReach = 20, PackReach = 30;
    int reading = 0;

    // The screens that the story puts in the way: the calls are taken, the agent's scenes skipped for free,
    // the offers declined, the adverts closed, the rating given, and the guides followed.
    bool PassScreens() {
        const bool hungry = GameManager::Instance->Health < HungryHealth && NearestFood();
        if (hungry && Touchable("Accept")) return TapAnyOf({"CallRecjectButton"});
        if (!hungry && TapAnyOf({"CallResumeButton"})) return true;
        if (TapAnyOf({"Star5", "Answer", "Accept", "SkipWithout_Ad", "WatchAdBoxBackBtn", "CloseAdvert"}))
            return true;
        for (const char* name : {"OpenBoard", "SelectMapQuest_tut", "StartFirstMission"}) {
            if (!Touchable(name)) continue;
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
        Listen();
        if (PassScreens()) return;
        if (!Touchable("Horizontal") || !FindHero()) {
            LetGoOfAll();
            game->Step();
            return;
        }
        const GameManager& manager = *GameManager::Instance;
        const Vec3 at = Hero().position;
        if (manager.HealthPickUpActive && manager.HealthPickUpObject && manager.Health < PackHealth &&
            Distance(manager.HealthPickUpObject->Position(), at) < PackReach)
            return StepTowards(manager.HealthPickUpObject->Position());
        if (manager.isQuestStartAtEnemyLocation) {
            const Ref<Object> enemy = NearestEnemy(), threat = NearestThreat(ThreatReach);
            const Ref<Object> foe =
                threat && (!enemy || Distance(threat->Position(), at) < Distance(enemy->Position(), at))
                    ? threat
                    : enemy;
            if (foe) return Flying() ? StepLanding() : StepFighting(*foe);
        }
        if (manager.Health < HungryHealth && !manager.OnQuest) {
            if (const auto food = NearestFood()) return StepTravelling(*food);
        }
        for (const Ref<Object>& goal :
             {manager.CollectibleItem, manager.QuestDeliveryObject, manager.QuestObject}) {
            if (manager.OnQuest && goal && goal->IsActive()) return StepTravelling(goal->Position());
        }
        LetGoOfAll();
        game->Step();
    }
};
