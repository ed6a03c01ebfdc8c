// A small training yard: the remote record, the yard's controller with six forms, a lesson list whose every
// step shows a button and a pointer, the progress bar with its stars, the closing tour, and keys for the
// fire button and the look pad. No set, no screens of the game's own.
#pragma once

#include <string>
#include <vector>

#include "combat/robot_form/ammo_counter.h"
#include "content/screens/loading/loader.h"
#include "core/analytics/fb_analytics.h"
#include "core/remote/morvane_data_manager.h"
#include "gameplay/tutorial/tutorial.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/input/input.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/services/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

// Builds the scene shared by the yard's tests and gives them short ways to act on it and read it.
// Build fills the references from the remote record through the controller and its forms to the
// lesson list, then runs one frame, after which the first lesson is open. From then on a test
// presses keys or calls the objects, waits, and looks at visibility or at the recorded event
// names. The helpers that reach a form or a lesson go through manager and tutorial, so they need
// Build to have run.
struct YardOptions {
    int steps = 28;
    // The remote switch of the closing tour.
    int tour = 0;
    // Game seconds between an answer and the next step.
    float stepTime = 0.5f;
};

class YardTest : public PlatformTest {
protected:
    // From an answer to the next step: its time, then the fade.
    static constexpr float FadeSeconds = 1;
    // Only these forms get a model, a camera and controls; a test that uses another form has to
    // fill its record itself.
    static constexpr Players Forms[] = {Players::Robot,     Players::Car,   Players::Lirra,
                                        Players::Crocodile, Players::Eagel, Players::FlyingRobot};

    void Build(YardOptions options = {}) {
        // A test with several cases builds more than once, and names from the last case would
        // satisfy Sent in this one.
        events.clear();
        FbAnalytics::Instance().GetReady();
        remote = AddObject("Remote").Add<MorvaneDataManager>();
        remote->_ServerGameData.TT_InteractAble_obj_OnOff = options.tour;
        // Kept for WaitForTheNextStep and equal to the StepTime given to every lesson; a test that
        // changes one of the two must change the other.
        stepTime = options.stepTime;

        Object& screen = AddObject("Screen");
        screen.Add<Canvas>();
        AddKeyButton(screen, "Fire1", 1, "F");
        AddKeyButton(screen, "Mouse X", 1, "L");
        AddKeyButton(screen, "Mouse X", -1, "J");
        AddKeyButton(screen, "Mouse Y", 1, "I");
        AddKeyButton(screen, "Mouse Y", -1, "K");

        Object& yard = AddObject("Yard");
        manager = yard.Add<TutorialManager>();
        // Needs manager to be set, because AddForm writes straight into its records.
        for (Players form : Forms) AddForm(yard, form);
        manager->UserControlsTutorial = yard.AddChild("Controls");
        manager->TutorialManagers = yard.AddChild("Lessons");
        // The start window begins shown and the end window hidden, so tests can see the first
        // close and the second open.
        manager->TutorialStartWindow = yard.AddChild("StartWindow");
        manager->TutorialEndWindow = yard.AddHiddenChild("EndWindow");
        manager->MasterUserInterface = yard.AddChild("Interface");
        manager->Loader = AddLoader(yard, "Loading");
        for (const char* effect : {"Start", "Mid", "End", "Particles"}) yard.AddHiddenChild(effect);
        manager->Start_VFX = yard.Find("Start");
        manager->Mid_VFX = yard.Find("Mid");
        manager->End_VFX = yard.Find("End");
        manager->TransformationParticles = yard.Find("Particles");
        manager->InteractableTutorialObject = yard.AddHiddenChild("Tour");
        manager->InteractableTutorialObjectModels = yard.AddHiddenChild("TourModels");
        manager->InteractableTutorialDialogText =
            AddWidget(screen, "TourLine").Pin(anchor::TopRight, {0, -140}, {100, 20}).Add<Text>("");
        // Cameras, lines and times are matched by index, so a third stop needs an entry in all
        // three.
        for (int stop = 0; stop < 2; ++stop) {
            manager->InteractableTutorialCameras.push_back(
                yard.AddHiddenChild("TourCamera" + std::to_string(stop)));
            manager->InteractableTutorialTexts.push_back("Stop " + std::to_string(stop));
        }
        // Seconds spent at each stop: the first ends at 1, the second at 1 + 2 = 3, which is the
        // length of the whole tour.
        manager->InteractableTutorialSkipTimes = {1, 2};

        Object& lessons = AddObject("Lessons");
        lessonsObject = lessons;
        tutorial = lessons.Add<Tutorial>();
        tutorial->GM = manager;
        // The forms must exist by now, or the lessons would be handed an empty player.
        tutorial->Player = Model(Players::Robot);
        tutorial->Horse = lessons.AddChild("Horse");
        // Along the top, clear of the keys' buttons.
        tutorial->TutorialBox = AddWidget(screen, "Box").Pin(anchor::TopLeft, {0, 0}, {400, 100}).Self();
        tutorial->TutorialHeadingText = AddWidget(*tutorial->TutorialBox, "Heading").Add<Text>("");
        tutorial->TutorialText = AddWidget(*tutorial->TutorialBox, "Text").Add<Text>("");
        tutorial->FadeImage = AddWidget(screen, "Fade").Pin(anchor::TopRight, {0, 0}, {100, 100}).Self();
        // Hidden at first, so that a fade image found on later was shown by an advance.
        tutorial->FadeImage->Hide();
        tutorial->TrainingCompleteSlider =
            AddWidget(screen, "Progress").Pin(anchor::TopRight, {0, -100}, {100, 20}).Add<Slider>();
        tutorial->TrainingComplete_ =
            AddWidget(screen, "Percent").Pin(anchor::TopRight, {0, -120}, {100, 20}).Add<Text>("");
        for (int star = 0; star < 5; ++star)
            tutorial->Star.push_back(lessons.AddHiddenChild("Star" + std::to_string(star)));
        for (int step = 0; step < options.steps; ++step) {
            const std::string n = std::to_string(step);
            TutorialStep lesson;
            lesson.TutorialHeadingTexts = "Lesson " + n;
            lesson.TutorialTexts = "Do thing " + n;
            // All the lessons' buttons share one place on the screen, which works because they
            // start hidden and a lesson hides its own when the next one comes.
            Object& control =
                AddWidget(screen, "Control" + n).Pin(anchor::TopLeft, {0, -100}, {90, 90}).Self();
            control.Add<Button>();
            control.Hide();
            Object& pointer = lessons.AddHiddenChild("Pointer" + n);
            pointer.SetTag("TutorialPointer");
            // The order matters to the tests: index 0 is the button, index 1 the pointer.
            lesson.TutorialStepObjects = {control, pointer};
            Object& spot = lessons.AddChild("Spot" + n);
            // Every lesson has its own spot and heading: lesson 3 stands at (3, 0, 10), turned by
            // 30 degrees.
            spot.SetPosition({static_cast<float>(step), 0, 10});
            spot.SetRotation(Euler(0, 10.f * static_cast<float>(step), 0));
            lesson.PlayerPositions = spot;
            lesson.StepTime = options.stepTime;
            tutorial->tutorialSteps.push_back(lesson);
        }
        handler = lessons.Add<Zorvik::TutorialCallbackHandler>();
        handler->tutorial = tutorial;
        // Listens before the first frame, because the event that opens the lessons is sent during
        // the Step below.
        Analytics::OnSent().Add(*manager, [this](const std::string& name) { events.push_back(name); });
        Step();
    }

    // A form's model, camera and controls under the yard; only the robot's are shown.
    void AddForm(Object& yard, Players form) {
        // A reference into the controller, so the assignments below change the controller's own
        // record.
        PlayersData& record = Record(form);
        const std::string name = FormName(form);
        record.PlayerName = name;
        const bool robot = form == Players::Robot;
        record.PlayerModel = robot ? yard.AddChild(name) : yard.AddHiddenChild(name);
        record.PlayerCamera = robot ? yard.AddChild(name + "Camera") : yard.AddHiddenChild(name + "Camera");
        record.PlayerControles =
            robot ? yard.AddChild(name + "Controls") : yard.AddHiddenChild(name + "Controls");
        record.PlayerFarwardAnimation = yard.AddHiddenChild(name + "Leaves");
        record.PlayerReverseAnimation = yard.AddHiddenChild(name + "Arrives");
        // Leaving the robot plays a change; leaving any other form is at once.
        record.isPlayTransformation = robot;
    }

    // Gives the names of the objects in the scene, which are not always spelled like the enum:
    // Eagel becomes Eagle.
    static std::string FormName(Players form) {
        switch (form) {
            case Players::Robot: return "Robot";
            case Players::Car: return "Car";
            case Players::Lirra: return "Lirra";
            case Players::Crocodile: return "Crocodile";
            case Players::Eagel: return "Eagle";
            case Players::FlyingRobot: return "FlyingRobot";
            default: return "Other";
        }
    }

    void AddKeyButton(Object& screen, const char* axis, float push, const char* key) {
        // Takes the number of children before adding its own, so the buttons stand at x = 0, 100,
        // 200 and so on. At 90 wide they leave a gap of 10 and do not overlap.
        const float x = 100.f * static_cast<float>(screen.ChildCount());
        Object& button =
            AddWidget(screen, std::string(axis) + key).Pin(anchor::BottomLeft, {x, 0}, {90, 90}).Self();
        button.Add<TouchButton>(axis, push);
        button.Add<Hotkey>(KeyCode(key));
    }

    // Down for a frame, then up.
    void Press(const char* key) {
        input_queue::AddKey(KeyCode(key), true);
        // A frame has to pass between down and up, so that the key is seen held for one frame.
        Step();
        input_queue::AddKey(KeyCode(key), false);
        Step();
    }

    // From an answer given now to the next step, with a frame to spare.
    void WaitForTheNextStep() { Wait(std::chrono::duration<double>(stepTime + FadeSeconds + 0.05)); }

    // The enum value is the index, with no check of its range.
    PlayersData& Record(Players form) { return manager->PlayerData[static_cast<int>(form)]; }
    Ref<Object>& Model(Players form) { return Record(form).PlayerModel; }
    // An empty reference counts as not shown, so a false result does not prove that the object
    // exists.
    static bool Shown(const Ref<Object>& object) { return object && object->IsActive(); }
    // The step must be below the number of steps given to Build; nothing checks it here.
    const TutorialStep& StepAt(int step) { return tutorial->tutorialSteps[step]; }
    // Matches the whole name, among the events since the last Build or the last clear by the test.
    bool Sent(const std::string& name) const { return std::ranges::count(events, name) > 0; }

    Ref<MorvaneDataManager> remote;
    Ref<TutorialManager> manager;
    Ref<Tutorial> tutorial;
    Ref<Zorvik::TutorialCallbackHandler> handler;
    Ref<Object> lessonsObject;
    std::vector<std::string> events;
    float stepTime = 0.5f;
};
