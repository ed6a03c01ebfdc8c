// The training yard's lessons: one step at a time, with its heading, text, controls, pointer arrows and
// voice, the practice models placed where the step wants them, and a progress bar with five stars. The step
// moves on when the player has done what it asks. That is reported from several places: the fire and look
// checks here, the yard's form buttons, the special attacks and the drone through their tutorial events,
// scene buttons, and `Zorvik::TutorialCallbackHandler`, which hears the hero's abilities on the event bus.
//
//     if (Tutorial::Instance) Tutorial::Instance->HideTutorialBox();   // an attack that starts in the yard
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource;
class Slider;
class Text;
class TutorialManager;

// One lesson, set in the scene.
struct TutorialStep {
    std::string TutorialTexts;
    std::string TutorialHeadingTexts;
    // What the step shows: its control, pointers (tagged "TutorialPointer"), targets.
    std::vector<Ref<Object>> TutorialStepObjects;
    // Where the practice models stand, and the way they face (its yaw).
    Ref<Object> PlayerPositions;
    // Seconds of game time between the player's answer and the next step.
    float StepTime = 0;
    AudioClip StepSound;
};

class Tutorial : public Component {
public:
    // Steps that end a form's lesson: the hero is back in the robot after them.
    static constexpr int LirraLessonEnd = 12, CarLessonEnd = 15, EagleLessonEnd = 21,
                         FlyingRobotLessonEnd = 27;
    // A look counts only to the right or up, past this much of the axis.
    static constexpr float PanThreshold = 0.1f;
    // The gun that `AutoAssignGun` hands over.
    static constexpr int AutoGun = 2;
    // `ChangeVolume` turns the music down to this, so many game seconds later.
    static constexpr float QuietMusicDelay = 1.75f, QuietMusicVolume = 0.07f;

    // The last made.
    static inline Ref<Tutorial> Instance;

    Ref<Object> Player, Horse, Eagle, Dragon, Snake;
    // The hero camera, with the robot's camera controller and the shooter kit's third-person camera.
    Ref<Object> PlayerCamera;
    std::vector<TutorialStep> tutorialSteps;
    Ref<Text> TutorialText, TutorialHeadingText;
    Ref<Object> TutorialBox;
    // Only switched on here; its fading and hiding are its own animation.
    Ref<Object> FadeImage;
    int Counter = 0;
    Ref<TutorialManager> GM;
    bool isCameraPanned = false;
    // Set by the first shot, for the rest of the scene.
    bool isWeaponFired = false;
    Ref<AudioSource> stepSound;
    AudioClip TutorialEndVoice;
    bool musicChanged = false;
    // An advance is under way for the current step; further requests wait for the next one.
    bool istutorial_btn_pressed = false;
    Ref<Text> TrainingComplete_;
    Ref<Slider> TrainingCompleteSlider;
    std::vector<Ref<Object>> Star;

    // Asks for the next step; a second request for the same step is dropped.
    void NextStepDelay();
    void HideTutorialBox();
    void SliderUpdate_fun(int currentStep);
    // The current step's voice; called by name a second after each advance.
    void DelaySound();
    void EndTutorial();
    // The first press in a step asks for the next one.
    void ChangeMusicButtonClicked();
    void ChangeVolume();
    void AutoAssignGun();
    void RotatePlayer(Object& rotateToTransform);
    void ChangePosition(Object& to);
    void ForceTransformToFlyingCar() {}

    // The advance: waits `delay` in game time, fades, puts a finished form's lesson away, then shows the next
    // step or ends the list.
    Routine NextStep(float delay);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Delay();
    void ShowStep(int index, bool shown);
    void PlaceModels(const TutorialStep& step);
    void PutLessonFormAway();
    TutorialManager* Manager() const;

    // The last step has been answered: nothing more advances.
    bool finished = false;
};

namespace Zorvik {

// Hears the hero's abilities on the event bus and asks the tutorial for its next step two real seconds later,
// so that a pause does not hold it back. Each handler but the tornado's listens once.
class TutorialCallbackHandler : public Component {
public:
    static constexpr int AnswerDelay = 2;

    Ref<Tutorial> tutorial;

    // Real seconds.
    void UpdateTutorialTask(int delay);

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine AskLater(int delay);
    void TornadoAttackStarted();
    void OnRodeSmash();
    void ThrowFireBall();
    void SuperKickstarted();
    void SharkAttack();
    void ThuderAttack();
    void RunSmashAttack();
    void ChangeClothStarted();
    void LazerUpdated(bool attacking);
};

}  // namespace Zorvik
