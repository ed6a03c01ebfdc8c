// The training yard as a new player meets it: every lesson answered by a finger or a key, each showing its
// own controls and no other, the stars and the end window, and on into the city; the pause panel's ways out;
// the free skip; and the closing tour.
//
// YARD_PICTURES names a folder for a picture of each lesson, of the end window and of the tour.
#include <cstdlib>
#include <fstream>
#include <set>

#include "core/loading/game_scene.h"
#include "gameplay/tutorial/tutorial.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/base/time.h"
#include "platform/render/png.h"
#include "support/game_test.h"

namespace {

// How a lesson is answered: a tap on a control, a key stroke, or a key held down.
struct Answer {
    enum Kind { Tap, Stroke, Hold } kind;
    std::string what;
    std::chrono::duration<double> held = 0s;
    // Held with it, as the run needs a push of the stick.
    std::string alongWith = {};
};

struct LessonPlay {
    // The ends of the paths of the controls that it shows; nothing else of the play screens may be touched.
    std::vector<std::string> shows;
    Answer answer;
};

// In the order of the lessons. The fan's controls are reached by their paths, the forms' own by their forms'.
const std::vector<LessonPlay>& Lessons() {
    using enum Answer::Kind;
    static const std::vector<LessonPlay> lessons = {
        {{}, {Hold, "Right", .5s}},
        {{"RobotControls/Horizontal"}, {Hold, "W", .6s}},
        {{"RobotControls/Jump"}, {Tap, "RobotControls/Jump"}},
        {{"RobotControls/Rope"}, {Stroke, "E"}},
        {{"RobotControls/Fire1"}, {Tap, "RobotControls/Fire1"}},
        {{"Fan/SuperKick"}, {Tap, "Fan/SuperKick"}},
        {{"Fan/RodeSmash"}, {Stroke, "2"}},
        {{"Fan/ThunderAttack"}, {Tap, "Fan/ThunderAttack"}},
        {{"Fan/LazerEye"}, {Hold, "4", 1.5s}},
        {{"Fan/FireThrow"}, {Tap, "Fan/FireThrow"}},
        {{"Fan/Lirra"}, {Tap, "Fan/Lirra"}},
        {{"LirraControls/RunFast", "LirraControls/Horizontal"}, {Hold, "Left Shift", 1s, "W"}},
        {{"LirraControls/Attack"}, {Tap, "LirraControls/Attack"}},
        {{"Fan/Car"}, {Stroke, "3"}},
        {{"CarControls/CarGas", "CarControls/CarSteerLeft", "CarControls/CarSteerRight"}, {Hold, "W", 1s}},
        {{"Stations/PreviousStation", "Stations/NextStation"}, {Tap, "Stations/NextStation"}},
        {{"Fan/SharkAttack"}, {Tap, "Fan/SharkAttack"}},
        {{"Fan/TornadoAttack"}, {Stroke, "Y"}},
        {{"Fan/AttractionAttackInput"}, {Tap, "Fan/AttractionAttackInput"}},
        {{"Fan/Eagle"}, {Tap, "Fan/Eagle"}},
        {{"EagleControls/I", "EagleControls/W", "EagleControls/A", "EagleControls/S", "EagleControls/D"},
         {Hold, "Space", 1s}},
        {{"EagleControls/FlyerFire"}, {Tap, "EagleControls/FlyerFire"}},
        {{"Fan/RunAttack"}, {Stroke, "9"}},
        {{"Fan/WeatherEffectInput"}, {Tap, "Fan/WeatherEffectInput"}},
        {{"Fan/RunMizzileAttackInput"}, {Stroke, "T"}},
        {{"Fan/Jet robot"}, {Tap, "Fan/Jet robot"}},
        {{"JetRobotControls/Jump"}, {Stroke, "Space"}},
        {{"JetRobotControls/MeeleButton"}, {Tap, "JetRobotControls/MeeleButton"}},
    };
    return lessons;
}

class TrainingYardPlay : public GameTest {
protected:
    void SetUp() override { firstVisit = true; }

    void Enter(const std::string& record = "") {
        Options options{.scene = "TutorialScene"};
        if (!record.empty()) {
            const auto file = dataFolder.Path() / "record.json";
            std::ofstream(file) << record;
            options.remoteConfig = file.string();
        }
        Launch(options);
        ASSERT_NO_FATAL_FAILURE(TapPast("StartTutorial"));
        ASSERT_TRUE(
            WaitUntil([] { return Tutorial::Instance && Tutorial::Instance->TutorialBox->IsActive(); }, 10s));
    }

    static int Lesson() { return Tutorial::Instance->Counter; }

    // The pause's interstitial may come first, and holds the loader until it is closed.
    [[nodiscard]] bool Reach(const char* scene) {
        return WaitUntil(
            [&] {
                if (Touchable("CloseAdvert")) Tap("CloseAdvert");
                return Scenes::CurrentName() == scene;
            },
            30s);
    }

    // The play screens' controls that a finger could reach now, but for the unseen look pads.
    std::set<std::string> TouchableControls() const {
        std::set<std::string> controls;
        for (const Driver::SeenWidget& widget : game->SeenWidgets()) {
            if (widget.touchable && widget.path.starts_with("PlayUi/") && !widget.path.ends_with("/Mouse X"))
                controls.insert(widget.path);
        }
        return controls;
    }

    void ExpectShowsOnly(const std::vector<std::string>& shows, int lesson) {
        const std::set<std::string> touchable = TouchableControls();
        for (const std::string& control : shows)
            EXPECT_TRUE(Touchable(control)) << "lesson " << lesson << " shows " << control;
        for (const std::string& path : touchable) {
            const bool expected = std::ranges::any_of(shows, [&](const std::string& control) {
                return path.ends_with("/" + control) || path.find("/" + control + "/") != std::string::npos;
            });
            EXPECT_TRUE(expected) << "lesson " << lesson << " also shows " << path;
        }
    }

    void Play(const Answer& answer) {
        switch (answer.kind) {
            case Answer::Tap: return Tap(answer.what);
            case Answer::Stroke: return Stroke(KeyCode(answer.what.c_str()));
            case Answer::Hold:
                if (!answer.alongWith.empty()) game->Key(KeyCode(answer.alongWith.c_str()), true);
                game->Key(KeyCode(answer.what.c_str()), true);
                Wait(answer.held);
                game->Key(KeyCode(answer.what.c_str()), false);
                if (!answer.alongWith.empty()) game->Key(KeyCode(answer.alongWith.c_str()), false);
                Wait(0.1s);
        }
    }

    void Picture(const std::string& name) {
        static const char* folder = std::getenv("YARD_PICTURES");
        if (folder) SavePng(game->Draw().picture, std::filesystem::path(folder) / (name + ".png"));
    }

    // Every lesson in turn: it shows its own controls, and once answered the next one comes.
    void PlayEveryLesson() {
        const std::vector<LessonPlay>& lessons = Lessons();
        ASSERT_EQ(Tutorial::Instance->tutorialSteps.size(), lessons.size());
        for (int lesson = 0; lesson < int(lessons.size()); ++lesson) {
            const std::vector<std::string>& shows = lessons[lesson].shows;
            ASSERT_TRUE(WaitUntil(
                [&] { return Lesson() == lesson && (shows.empty() || Touchable(shows.front())); }, 10s))
                << "lesson " << lesson << " (now " << Lesson() << ") shows "
                << testing::PrintToString(TouchableControls());
            Wait(1.2s);
            Picture("lesson_" + std::to_string(lesson));
            ExpectShowsOnly(lessons[lesson].shows, lesson);
            Play(lessons[lesson].answer);
            const bool last = lesson + 1 == int(lessons.size());
            ASSERT_TRUE(WaitUntil(
                [&] {
                    return last ? Touchable("Continue") || Touchable("SkipTour") : Lesson() == lesson + 1;
                },
                15s))
                << "lesson " << lesson << " was not answered";
        }
    }
};

TEST_F(TrainingYardPlay, EveryLessonByTouchAndKeysThenOnIntoTheCity) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(PlayEveryLesson());
    ASSERT_TRUE(WaitUntil([&] { return Touchable("Continue").has_value(); }, 15s));
    Wait(1s);
    Picture("end");
    const auto& stars = Tutorial::Instance->Star;
    EXPECT_TRUE(std::ranges::all_of(stars, [](const Ref<Object>& star) { return star->IsActive(); }));
    EXPECT_FALSE(TutorialManager::Instance->UserControlsTutorial->IsActive())
        << "the controls go with the lessons";
    Tap("Continue");
    ASSERT_TRUE(Reach(scene_names::GamePlayMain));
    EXPECT_EQ(Stored(keys::TutorialSceneDone), 1);
}

TEST_F(TrainingYardPlay, PausePanelResumesRestartsOrGoesHome) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Tap("PauseButton");
    ASSERT_TRUE(Touchable("Resume"));
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Touchable("Resume"));

    Tap("PauseButton");
    Tap("Restart");
    ASSERT_TRUE(WaitUntil([&] { return Touchable("StartTutorial").has_value(); }, 30s)) << "the yard again";
    EXPECT_EQ(Scenes::CurrentName(), scene_names::TutorialScene);
    TapPast("StartTutorial");

    ASSERT_TRUE(WaitUntil([&] { return Touchable("PauseButton").has_value(); }, 10s));
    Tap("PauseButton");
    Tap("Home");
    ASSERT_TRUE(Reach(scene_names::MainMenu));
    EXPECT_EQ(Stored(keys::TutorialSceneDone), 0) << "the yard is still ahead";
}

TEST_F(TrainingYardPlay, FreeSkipLeavesForTheCity) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Tap("SkipTutorialFree");
    ASSERT_TRUE(Reach(scene_names::GamePlayMain));
    EXPECT_EQ(Stored(keys::TutorialSceneDone), 1);
}

// The first run's offer: a countdown, then the skip button, which asks for an advert; backing out gives the
// time back, and watching one leaves for the city.
TEST_F(TrainingYardPlay, SkipForAnAdvertAfterTheCountdown) {
    ASSERT_NO_FATAL_FAILURE(Enter(R"({"TTRewardAdOnOff": 1, "TTPorB": 1, "TTSkipTime": 10})"));
    EXPECT_FALSE(Touchable("SkipTutorial"));
    ASSERT_TRUE(WaitUntil([&] { return Touchable("SkipTutorial").has_value(); }, 12s));
    Tap("SkipTutorial");
    ASSERT_TRUE(Touchable("WatchVideoSkip"));
    EXPECT_EQ(Time::Scale(), 0);
    Tap("BackToCutscen");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Touchable("WatchVideoSkip"));

    Tap("SkipTutorial");
    Tap("WatchVideoSkip");
    ASSERT_TRUE(WaitUntil([&] { return Touchable("Earned").has_value(); }, 30s)) << "watched to its end";
    ASSERT_TRUE(Reach(scene_names::GamePlayMain));
    EXPECT_EQ(Stored(keys::TutorialSceneDone), 1);
}

TEST_F(TrainingYardPlay, ClosingTourVisitsTheYardsStationsBeforeTheEnd) {
    ASSERT_NO_FATAL_FAILURE(Enter(R"({"TT_InteractAble_obj_OnOff": 1})"));
    ASSERT_NO_FATAL_FAILURE(PlayEveryLesson());
    ASSERT_TRUE(WaitUntil([&] { return Touchable("SkipTour").has_value(); }, 15s));
    const TutorialManager& manager = *TutorialManager::Instance;
    EXPECT_FALSE(manager.MasterUserInterface->IsActive()) << "the controls make way for the tour";
    for (int stop = 0; stop < int(manager.InteractableTutorialCameras.size()); ++stop) {
        EXPECT_TRUE(WaitUntil([&] { return manager.InteractableTutorialCameras[stop]->IsActive(); }, 10s))
            << "stop " << stop;
        Wait(1s);
        Picture("tour_" + std::to_string(stop));
    }
    ASSERT_TRUE(WaitUntil([&] { return Touchable("Continue").has_value(); }, 15s));
}

}  // namespace
