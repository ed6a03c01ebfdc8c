#include "content/scenes/tutorial/tutorial_scene.h"

#include <algorithm>

#include "character/rope/tweener.h"
#include "combat/aim/aim_lock_controller.h"
#include "content/effects/wreckage.h"
#include "content/population/traffic.h"
#include "content/scenes/city/city_forms.h"
#include "content/scenes/tutorial/lesson_texts.h"
#include "content/scenes/tutorial/lessons.h"
#include "content/scenes/tutorial/training_yard.h"
#include "content/scenes/tutorial/tutorial_scene_hero.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/theme.h"
#include "content/screens/tutorial/tutorial_screens.h"
#include "content/services/sound.h"
#include "core/layers.h"
#include "gameplay/tutorial/skip_manager_tutorial.h"
#include "gameplay/tutorial/tutorial.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/ui/button.h"
#include "world/traffic/traffic_car_health.h"

using namespace theme;

namespace {

// Over the player's camera, under the change of form's shot.
constexpr int TourCameraOrder = 4;
constexpr float TourFieldOfView = 50;
// Seconds at each of the tour's stops, long enough to read its line.
constexpr float TourStopSeconds = 5;
// The coach's line at each of the tour's stops, in the yard's order: the cash machine, the food stand and the
// charger. The caption under the view is the line's own words.
constexpr const char* TourVoices[] = {"tour_cash_machine", "tour_food_stand", "tour_charger"};
constexpr const char* WelcomeVoice = "tutorial_welcome";
constexpr Place WelcomeCaptionPlace{anchor::Bottom, {0, 40}, {760, 0}};
constexpr float CaptionAfterVoice = .5f;
// How long the look lesson's clock runs once the camera has been turned.
constexpr float LookSeconds = 1;
// Enough bursts for a few wrecks at once; each is used in turn.
constexpr int WreckBursts = 4;
constexpr Color ParkedPaints[] = {palette::Coral, palette::Sky, palette::Gold};
// Nose to the east, as the bay has them.
constexpr float ParkedYaw = 90;
// In the street round the wall, behind the start.
constexpr Vec3 SpareCarSpot{95, 0, -95};

AimLockController& AddAimAssist(const PlayScreens& screens) {
    auto& aim = AddObject("AimAssist").Add<AimLockController>();
    aim.targetLayers = LayerMask{layers::Ground, layers::Buildings, layers::Props, layers::Characters};
    HandToAimAssist(screens, aim);
    return aim;
}

void AimAtTheRobot(AimLockController& aim, const TutorialManager& manager) {
    const PlayersData& robot = manager.PlayerData[static_cast<int>(Players::Robot)];
    aim.currentPlayer = robot.PlayerModel;
    aim.currentPlayerCamera = robot.PlayerCamera->Get<Camera>();
}

// A car that the attacks may wreck; the wreck asks the yard's controller for its burst.
Template YardCar(Color paint) {
    return {"ParkedCar", [paint](Object& car) {
                population::DummyCar(paint).ApplyTo(car);
                car.Get<TrafficCarHealth>()->isTutorialObject = true;
            }};
}

// In the set's parking bay, where the attacks may wreck them. One more stands in the street
// outside the wall, out of the attacks' reach, for the lessons that bring a fresh car to copy; it is
// returned.
Ref<Object> ParkCars(const TrainingYard& yard) {
    Object& parked = AddObject("ParkedCars");
    for (int i = 0; i < int(yard.carSpots.size()); ++i) {
        Spawn(YardCar(ParkedPaints[i % std::size(ParkedPaints)]), parked)
            .SetPosition(yard.carSpots[i])
            .SetRotation(Euler({0, ParkedYaw, 0}));
    }
    return Spawn(YardCar(palette::Sky), parked).SetPosition(SpareCarSpot).SetRotation(Euler({0, 0, 0}));
}

void AddWreckBursts(TutorialManager& manager) {
    Object& pool = AddObject("WreckBursts");
    for (int i = 0; i < WreckBursts; ++i)
        manager.EffectOnDestroyTrafficCars.push_back(pool.AddHiddenChild("Burst", effects::DestructionBurst));
}

// The closing tour: a camera at each of the yard's viewpoints, its line, and how long it stays.
void AddTour(TutorialManager& manager, const TutorialScreens& screens, const TrainingYard& yard) {
    for (int stop = 0; stop < int(yard.tourFrom.size()); ++stop) {
        Object& eye = AddHiddenObject("TourCamera" + std::to_string(stop + 1));
        eye.SetPosition(yard.tourFrom[stop]).LookAt(yard.tourAt[stop]);
        auto& camera = eye.Add<Camera>();
        camera.Order = TourCameraOrder;
        camera.FieldOfView = TourFieldOfView;
        camera.Mask = LayerMask::All().Without(layers::Map);
        const AudioClip line(TourVoices[stop]);
        auto& voice = eye.Add<AudioSource>(line);
        voice.PlayOnEnable = true;
        manager.InteractableTutorialCameras.push_back(eye);
        manager.InteractableTutorialSkipTimes.push_back(std::max(TourStopSeconds, line.Length() + 1));
        manager.InteractableTutorialTexts.push_back(line.Caption());
    }
    manager.InteractableTutorialObject = screens.tourOverlay;
    manager.InteractableTutorialObjectModels = AddHiddenObject("TourModels");
    manager.InteractableTutorialDialogText = screens.tourText;
    manager.InteractableTutorialWindow = screens.hintWindow;
    manager.InteractableTutorialText = screens.hintText;
    screens.skipTour->OnClick.Bind(manager, &TutorialManager::SkipInteractableTutorial);
}

// The coach's welcome as the yard opens, with its words along the bottom while it is heard, over the start
// window's shade.
void AddWelcome() {
    Object& canvas = AddCanvas("Welcome", Tier::Guide);
    const AudioClip welcome(WelcomeVoice);
    Object& caption = AddToast(canvas, "WelcomeCaption", "record_voice_over", welcome.Caption(),
                               welcome.Length() + CaptionAfterVoice, WelcomeCaptionPlace);
    caption.Add<AudioSource>(welcome).PlayOnEnable = true;
    caption.Show();
}

void HandToTheController(TutorialManager& manager, const TutorialScreens& screens, const Ref<Object>& playUi,
                         Object& steps) {
    manager.MasterUserInterface = playUi;
    manager.UserControlsTutorial = playUi;
    manager.TutorialManagers = steps;
    manager.TutorialStartWindow = screens.startWindow;
    manager.TutorialEndWindow = screens.endWindow;
    manager.Loader = screens.loader;
    screens.startButton->OnClick.Bind(manager, &TutorialManager::StartTutorial);
    screens.endButton->OnClick.Bind(manager, &TutorialManager::NEW_EndTutorial);
    screens.startWindow->Show();
    screens.endWindow->Hide();
    playUi->Hide();
}

void HandToTheSteps(Tutorial& tutorial, TutorialManager& manager, const TutorialScreens& screens) {
    const FormRecords& forms = manager.PlayerData;
    tutorial.GM = manager;
    tutorial.Player = forms[static_cast<int>(Players::Robot)].PlayerModel;
    tutorial.Horse = forms[static_cast<int>(Players::Lirra)].PlayerModel;
    tutorial.Eagle = forms[static_cast<int>(Players::Eagel)].PlayerModel;
    // The yard has no dragon or snake: the jet robot and the crocodile are turned and placed in their stead.
    tutorial.Dragon = forms[static_cast<int>(Players::FlyingRobot)].PlayerModel;
    tutorial.Snake = forms[static_cast<int>(Players::Crocodile)].PlayerModel;
    tutorial.PlayerCamera = forms[static_cast<int>(Players::Robot)].PlayerCamera;
    tutorial.TutorialBox = screens.box;
    tutorial.TutorialHeadingText = screens.heading;
    tutorial.TutorialText = screens.text;
    tutorial.FadeImage = screens.fade;
    tutorial.TrainingComplete_ = screens.percentage;
    tutorial.TrainingCompleteSlider = screens.progress;
    tutorial.Star = screens.stars;
    tutorial.stepSound = tutorial.Self().Add<AudioSource>();
    tutorial.TutorialEndVoice = LessonsDoneVoice;
}

void HandToTheSkip(SkipManagerTutorial& skip, const TutorialScreens& screens) {
    skip.Loader = screens.loader;
    skip.PausePanel = screens.pausePanel;
    skip.PauseButton = screens.pauseButton;
    skip.SkipButton = screens.skipButton;
    skip.SkipButtonWithOut_Ad = screens.freeSkipButton;
    skip.WatchVideoPanal = screens.watchPanel;
    skip.adNotAvaible = screens.notAvailablePanel;
    skip.timerTextBg = screens.timerBg;
    skip.TimerText = screens.timerText;
    skip.RewaredBar = screens.waitBar;
    skip.TapToSkip = screens.tapToSkip;
    screens.pause->OnClick.Bind(skip, &SkipManagerTutorial::Pause);
    screens.resume->OnClick.Bind(skip, &SkipManagerTutorial::Resume);
    screens.restart->OnClick.Bind(skip, &SkipManagerTutorial::Restart);
    screens.home->OnClick.Bind(skip, &SkipManagerTutorial::Home);
    screens.tapToSkipButton->OnClick.Bind(skip, &SkipManagerTutorial::OnSkipButtonClick);
    screens.skipButtonButton->OnClick.Bind(skip, &SkipManagerTutorial::OnSkipButtonClick);
    screens.freeSkip->OnClick.Bind(skip, &SkipManagerTutorial::SkipTutorial);
    screens.watch->OnClick.Bind(skip, &SkipManagerTutorial::SkipButtonLogic);
    screens.backFromWatch->OnClick.Bind(skip, &SkipManagerTutorial::BackToCutscen);
    screens.backFromNotAvailable->OnClick.Bind(skip, &SkipManagerTutorial::BackToCutscen);
}

}  // namespace

void BuildTutorialScene() {
    // As in the city: sensors and triggers listen for the hero and for cars, not for the set.
    Physics::IgnoreLayers(layers::Zone, LayerMask{layers::Zone, layers::Ground, layers::Buildings,
                                                  layers::Props, layers::Edge, layers::Map});
    const TrainingYard yard = BuildTrainingYard();
    AddObject("SoundManager", BuildSoundManager);
    AddObject("Tweener").Add<Zorvik::Tweener>();

    const PlayScreens play = AddPlayControls(FanChoices());
    AimLockController& aim = AddAimAssist(play);
    auto& manager = AddObject("TutorialManager").Add<TutorialManager>();
    AddYardHero(manager, play, yard);
    AimAtTheRobot(aim, manager);
    const Ref<Object> parkedCar = ParkCars(yard);
    AddWreckBursts(manager);

    Object& canvas = AddCanvas("Training", Tier::Screen);
    const TutorialScreens screens = AddTutorialScreens(canvas);
    Object& steps = AddHiddenObject("TutorialManagers");
    auto& tutorial = steps.Add<Tutorial>();
    HandToTheSteps(tutorial, manager, screens);
    steps.Add<Zorvik::TutorialCallbackHandler>().tutorial = tutorial;
    steps.Add<CameraPanningTutorial>().timeAfterPanning = LookSeconds;
    tutorial.tutorialSteps = BuildLessons({tutorial, manager, play, yard, canvas, parkedCar});
    HandToTheController(manager, screens, play.playerControls->Root(), steps);
    AddTour(manager, screens, yard);
    AddWelcome();

    auto& skip = AddObject("SkipManager").Add<SkipManagerTutorial>();
    HandToTheSkip(skip, screens);
}
