/*
 * Walks through a list of lessons, with `Counter` as the index of the one on show. Events, buttons
 * and other code answer a lesson through `NextStepDelay`, which takes one request per step, while
 * the shot and look checks in `OnUpdate` start the advance directly. The advance waits and fades
 * in game time, puts a finished form away while `Counter` still names the old step, then shows the
 * following step or ends the list through the tutorial manager. It clears the per-step flags last,
 * which lets the new step be answered.
 */
#include "gameplay/tutorial/tutorial.h"

#include <string>

#include "character/camera/robot_camera_controller.h"
#include "character/drone/drone_movement.h"
#include "combat/specials/beams/attraction_attack.h"
#include "combat/specials/elements/run_mizzile_attack.h"
#include "combat/specials/elements/weather_change_effect.h"
#include "combat/weapons/character_inventory.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/controls.h"
#include "platform/kits/shooter/third_person_camera.h"
#include "platform/math/rotation.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

// Every advance after the first shot hands the hero this gun again.
constexpr int PracticeGun = 5;
// Runs after the step's own `StepTime`: with a `StepTime` of 2, the next step appears 3 game
// seconds after the answer.
constexpr float FadeSeconds = 1;
// Game seconds from showing a step to its voice. The first step's voice does not wait for this;
// `OnStart` plays it at once.
constexpr float VoiceDelay = 1;
// Step objects with this tag vanish as soon as `NextStepDelay` takes an answer; the others stay
// until the step changes.
constexpr char PointerTag[] = "TutorialPointer";

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Its place, and the way it faces along the ground.
void PlaceAt(const Ref<Object>& model, Vec3 position) {
    if (model) model->SetPosition(position);
}

// Called after the models have been put at a step's spot, both at the start and at the end of each
// advance.
void ResetHeroCamera(const Ref<Object>& camera) {
    if (!camera) return;
    if (const Ref<Zorvik::RobotCameraController> controller =
            camera->GetInTree<Zorvik::RobotCameraController>(Search::All))
        controller->HaradResetCamera();
}

// The step events of the attacks and the drone: each answers the lesson that asks for it.
template <class Call>
void ForEachLessonEvent(Call call) {
    // Adding, removing and the final clean-up all go through this one list, so an event added here
    // is covered by all three.
    call(MobileDroneMovement::delayEvent);
    call(Zorvik::WeatherChangeEffect::WeatherTutoriualEvent);
    call(Zorvik::RunMizzileAttack::RunMizzileAttackEvent);
    call(AttractionAttack::AttractionAttacksEvent);
}

}  // namespace

void Tutorial::OnCreate() { Instance = this; }

// Paired with `OnDisable`, so a switched-off tutorial takes no answers from these events.
void Tutorial::OnEnable() {
    ForEachLessonEvent([this](Event<>& lessonEvent) { lessonEvent.Add(*this, &Tutorial::NextStepDelay); });
}

void Tutorial::OnDisable() {
    ForEachLessonEvent([this](Event<>& lessonEvent) { lessonEvent.Remove(*this, &Tutorial::NextStepDelay); });
}

// The events outlive the yard; its lessons do not.
void Tutorial::OnDestroy() {
    ForEachLessonEvent([this](Event<>& lessonEvent) { lessonEvent.RemoveAll(*this); });
}

// A yard without lessons has nothing to show or to answer.
void Tutorial::OnStart() {
    // Everything below, and `OnUpdate` as well, indexes the list with `Counter`, so an empty list
    // must stop here.
    if (tutorialSteps.empty()) return Disable();
    // `Counter` is not reset, so the lessons begin at whatever step it holds, 0 by default.
    // Objects of the other steps keep the state the scene gave them.
    ShowStep(Counter, true);
    const TutorialStep& step = tutorialSteps[Counter];
    if (TutorialHeadingText) TutorialHeadingText->SetText(step.TutorialHeadingTexts);
    if (TutorialText) TutorialText->SetText(step.TutorialTexts);
    SetShown(TutorialBox, true);
    FbAnalytics::Instance().LogEvent("TutorialStart_LirraRobot");
    if (step.PlayerPositions) {
        PlaceAt(Player, step.PlayerPositions->Position());
        PlaceAt(Snake, step.PlayerPositions->Position());
    }
    ResetHeroCamera(PlayerCamera);
    if (stepSound) stepSound->Play(step.StepSound);
    SliderUpdate_fun(Counter);
}

// The fire lesson is answered by the first shot, the look lesson by the first look right or up. Neither
// waits for a pending advance, and once a shot has been fired neither is asked again.
void Tutorial::OnUpdate() {
    if (isWeaponFired) return;
    if (Controls::IsDown("Fire1")) {
        // Set before the routine starts, so that holding the button or firing again cannot start
        // another advance from here.
        isWeaponFired = true;
        StartRoutine(NextStep(tutorialSteps[Counter].StepTime));
    }
    // A shot in this same frame rules the look out too, so one frame starts at most one advance
    // from these checks.
    if (isWeaponFired || isCameraPanned) return;
    // The test is signed: 0.3 to the right passes, -0.3 to the left does not.
    if (Controls::Axis("Mouse X") > PanThreshold || Controls::Axis("Mouse Y") > PanThreshold) {
        isCameraPanned = true;
        StartRoutine(NextStep(tutorialSteps[Counter].StepTime));
    }
}

void Tutorial::NextStepDelay() {
    // Requests that come during an advance, or after the last step, end here. `NextStep` clears
    // the first flag once the new step is up; `finished` stays set.
    if (istutorial_btn_pressed || finished) return;
    istutorial_btn_pressed = true;
    SetShown(TutorialBox, false);
    for (const Ref<Object>& shown : tutorialSteps[Counter].TutorialStepObjects) {
        if (!shown) continue;
        // The control stays in view but no longer answers. `ShowStep` makes it live again when a
        // later step shows it.
        if (const Ref<Button> button = shown->Get<Button>()) button->SetInteractable(false);
        if (shown->HasTag(PointerTag)) shown->Hide();
    }
    StartRoutine(NextStep(tutorialSteps[Counter].StepTime));
}

void Tutorial::HideTutorialBox() { SetShown(TutorialBox, false); }

Routine Tutorial::NextStep(float delay) {
    // Hidden here as well, because the shot and look checks do not pass through `NextStepDelay`.
    SetShown(TutorialBox, false);
    // Game seconds, so a time scale of 0 holds the advance where it is.
    co_await Seconds(delay);
    SetShown(FadeImage, true);
    co_await Seconds(FadeSeconds);
    // The list may have been finished by another answer while this one waited.
    if (finished) co_return;
    // Has to come before `Counter` moves, since it goes by the step being left.
    PutLessonFormAway();
    TutorialManager* manager = Manager();
    // With 30 steps this is 29: an answer at step 28 shows step 29, and an answer at step 29 ends
    // the list.
    const int last = static_cast<int>(tutorialSteps.size()) - 1;
    if (Counter < last) {
        // The old objects go off before the new ones come on, so an object listed in both steps
        // ends up shown. The other order would hide it.
        ShowStep(Counter, false);
        ++Counter;
        ShowStep(Counter, true);
        const TutorialStep& step = tutorialSteps[Counter];
        if (TutorialHeadingText) TutorialHeadingText->SetText(step.TutorialHeadingTexts);
        if (TutorialText) TutorialText->SetText(step.TutorialTexts);
        SetShown(TutorialBox, true);
        PlaceModels(step);
        SliderUpdate_fun(Counter);
        CallAfter(VoiceDelay, &Tutorial::DelaySound);
        FbAnalytics::Instance().LogEvent("LirraRobot_TutorialStep_" + std::to_string(Counter));
    } else {
        // Set before the ending starts; advances still waiting see it after their fade and stop.
        // `Counter` stays on the last step, so it remains a valid index.
        finished = true;
        // With the switch at 1 the closing tour takes over, and the manager ends the lessons when
        // the tour is through.
        if (MorvaneDataManager::Instance && RemoteData().TT_InteractAble_obj_OnOff == 1) {
            if (manager) manager->ActivateInteractableTutorial();
        } else {
            // `Counter` has not moved, hence the + 1: with 30 steps, showing the last one logged
            // 29 and finishing it logs 30.
            FbAnalytics::Instance().LogEvent("LirraRobot_TutorialStep_" + std::to_string(Counter + 1));
            EndTutorial();
        }
    }
    if (isWeaponFired && manager) manager->ActivateGun(PracticeGun);
    ResetHeroCamera(PlayerCamera);
    // The new step is in place, so the music button and `NextStepDelay` may answer again.
    musicChanged = false;
    istutorial_btn_pressed = false;
}

// The lessons of Lirra, the car, the eagle and the flying robot end here, and the hero is the robot again
// whatever it was changed into meanwhile.
void Tutorial::PutLessonFormAway() {
    TutorialManager* manager = Manager();
    if (!manager) return;
    // Each constant is the index of a form's last step: leaving step 15 turns the car back into
    // the robot, leaving step 14 changes nothing.
    switch (Counter) {
        case LirraLessonEnd: return manager->ReturnToRobot(Players::Lirra);
        case CarLessonEnd: return manager->ReturnToRobot(Players::Car);
        case EagleLessonEnd: return manager->ReturnToRobot(Players::Eagel);
        case FlyingRobotLessonEnd: return manager->ReturnToRobot(Players::FlyingRobot);
        default: return;
    }
}

// A control that a lesson shows answers again, whatever an earlier lesson made of it.
void Tutorial::ShowStep(int index, bool shown) {
    for (const Ref<Object>& object : tutorialSteps[index].TutorialStepObjects) {
        if (!object) continue;
        object->SetActive(shown);
        if (const Ref<Button> button = object->Get<Button>(); button && shown) button->SetInteractable(true);
    }
}

void Tutorial::PlaceModels(const TutorialStep& step) {
    // Without a spot the models stay where they are.
    if (!step.PlayerPositions) return;
    const Object& spot = *step.PlayerPositions;
    PlaceAt(Player, spot.Position());
    PlaceAt(Horse, spot.Position());
    TutorialManager* manager = Manager();
    if (!manager) return;
    if (const Ref<Object>& crocodile =
            manager->PlayerData[static_cast<int>(Players::Crocodile)].PlayerModel) {
        crocodile->SetPosition(spot.Position());
        // Only the yaw is taken: a spot pitched by 20 degrees and facing 90 leaves the crocodile
        // level and facing 90.
        crocodile->SetRotation(Euler(0, spot.WorldEuler().y, 0));
    }
}

// `Counter` is read when the delayed call comes, so the voice belongs to the step on show at that
// moment.
void Tutorial::DelaySound() {
    if (stepSound) stepSound->Play(tutorialSteps[Counter].StepSound);
}

// The closing voice and the event do not depend on a manager being there.
void Tutorial::EndTutorial() {
    TutorialManager* manager = Manager();
    if (manager) {
        SetShown(manager->UserControlsTutorial, false);
        manager->EndTutorial();
    }
    if (stepSound) stepSound->Play(TutorialEndVoice);
    FbAnalytics::Instance().LogEvent("TutorialEnd_LirraRobot");
}

void Tutorial::ChangeMusicButtonClicked() {
    // Further presses in the same step are ignored until `NextStep` clears the flag.
    if (musicChanged) return;
    musicChanged = true;
    NextStepDelay();
}

void Tutorial::AutoAssignGun() {
    TutorialManager* manager = Manager();
    if (manager && manager->TPI) manager->TPI->OnEquipWeapon(AutoGun);
}

void Tutorial::RotatePlayer(Object& rotateToTransform) {
    for (const Ref<Object>& model : {Player, Eagle, Dragon, Snake}) {
        if (!model) continue;
        Vec3 towards = rotateToTransform.Position() - model->Position();
        // Dropping the height keeps the models upright: an offset of (3, 2, 4) becomes (3, 0, 4).
        towards.y = 0;
        // A model straight above or below the target has no direction left to face, so it keeps
        // its rotation.
        if (Length(towards) > 0) model->SetRotation(LookRotation(towards));
    }
    if (!PlayerCamera) return;
    if (const Ref<ThirdPersonCamera> orbit = PlayerCamera->GetInTree<ThirdPersonCamera>(Search::All))
        orbit->Target = Player;
}

// The horse takes the target's whole pose here, while `PlaceModels` gives it only the position.
void Tutorial::ChangePosition(Object& to) {
    if (Horse) Horse->SetWorldPose(to.WorldPose());
}

void Tutorial::ChangeVolume() { CallAfter(QuietMusicDelay, &Tutorial::Delay); }

// Runs after the delay, so the sound manager and its music are looked up and tested only now.
void Tutorial::Delay() {
    if (!SoundManager::Instance || !SoundManager::Instance->BGM) return;
    if (const Ref<AudioSource> music = SoundManager::Instance->BGM->Get<AudioSource>())
        music->Volume = QuietMusicVolume;
}

// A manager set in `GM` comes before the shared instance. Either may be missing, so callers test
// the result for null.
TutorialManager* Tutorial::Manager() const { return GM ? GM.Ptr() : TutorialManager::Instance.Ptr(); }
