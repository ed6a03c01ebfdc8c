// The training yard's controller. It owns the yard's copy of the hero's forms and changes between them (a
// simpler sibling of the city's form switcher), opens the lessons, equips the practice guns, plays the
// optional camera tour of the city's stations after the last lesson, shows the end window, and leaves for the
// city through the loader, with an interstitial if the remote record asks for one.
//
//     TutorialManager::Instance->Tramsformation_fun(static_cast<int>(Players::Car));   // a yard form button
#pragma once

#include <string>
#include <vector>

#include "character/forms/players.h"
#include "platform/scene/component.h"

class AmmoCounter;
class Text;

namespace Zorvik {
class CharacterInventory;
}

class TutorialManager : public Component {
public:
    // The tutorial opens this long after its start window's button, in game seconds.
    static constexpr float OpenDelay = 3;
    // A change from a form without a dedicated transition plays the generic one for this long.
    static constexpr float ReverseWait = 2;
    static constexpr int NoGun = 0;

    static inline Ref<TutorialManager> Instance;

    // The tour of the city's stations: a camera, a dwell time in game seconds and a line for each stop.
    Ref<Object> InteractableTutorialObject, InteractableTutorialObjectModels;
    std::vector<Ref<Object>> InteractableTutorialCameras;
    std::vector<float> InteractableTutorialSkipTimes;
    std::vector<std::string> InteractableTutorialTexts;
    int InteractableWindowCounter = 0;
    Ref<Text> InteractableTutorialDialogText;
    bool InteractableTutorialPlaying = false;
    Ref<Object> MasterUserInterface;
    Ref<Text> InteractableTutorialText;
    Ref<Object> InteractableTutorialWindow;

    // The yard's forms, by `Players` value; a form that the yard lacks has no model.
    FormRecords PlayerData;
    Players CurrentAcivePlayer = Players::Robot;
    Ref<Object> TransformationParticles;
    // When set, the ammunition window is left alone by `ActivateGun`.
    bool TutorialActive = false;
    Ref<Object> UserControlsTutorial, TutorialManagers, TutorialStartWindow, TutorialEndWindow;
    // Its first child carries the `loadingManager`.
    Ref<Object> Loader;
    Ref<Object> InventoryInterface;
    Ref<Object> Start_VFX, Mid_VFX, End_VFX;
    // The form being changed to while a change plays.
    Players temp = Players::Robot;
    int CurrentGun = NoGun;
    Ref<Zorvik::CharacterInventory> TPI;
    Ref<AmmoCounter> AmmoCounterWindow;
    // A ring of destruction effects, used in turn.
    std::vector<Ref<Object>> EffectOnDestroyTrafficCars;
    int currentkillingEffect = 0;

    void Tramsformation_fun(int transformTo);
    void AssignDataOnStar(int transformTo);
    void StartTutorial();
    void ActivateTutorial();
    void EndTutorial();
    // The end window's button.
    void NEW_EndTutorial();
    // Leaves for the city; the skip uses it too.
    void MoveOnFromTutorial();
    void ActivateGun(int a);
    void ToggleGunInventoryButtonSprites(int /*Index*/) {}
    void OpenInventory();
    void CloseInventory();
    // The hint of stations 1 to 7, as in the city; another id leaves the text.
    void ShowInteractableTutorialBox(int MessageIdentifier);
    void ActivateInteractableTutorial();
    void InteractableTutorialNextStep();
    void SkipInteractableTutorial();
    // Civilians, traffic cars and cut bodies call it when they die in the yard.
    void EnableParticlesOnKillingTrafficCars(Object& pos);
    // The end of a form's lesson: that form, and any other that the hero took, is put away, and the hero is
    // the robot again, with its controls and camera.
    void ReturnToRobot(Players lessonForm);
    // Opened and not yet ended: the controls belong on the screen.
    bool LessonsUnderWay() const;

private:
    void OnCreate() override;
    PlayersData& Record(Players form) { return PlayerData[static_cast<int>(form)]; }
    void Play_farwrd_animation(Players cur, Players to);
    Routine Transformation_End(Players cur, Players to, float wait, Ref<Object> transition);
    Routine Play_Reverse_animation(Players cur, Players to);
    void Arrive(Players cur, Players to);
    void MoveParticlesTo(Players form);
    void ShowTourStop();
    Routine showAds();

    // The change that is playing, if one is.
    RoutineId formChange{};
};

// Makes one copy of its object where it is told when it is enabled; the copy lasts until the scene ends.
class TutorialObjectSpawner : public Component {
public:
    Ref<Object> TutorialObject;
    Ref<Object> TutorialSpawnerPoint;

private:
    void OnEnable() override;
};

// Counts how long the camera has been panned, and stops counting for good at `timeAfterPanning`.
class CameraPanningTutorial : public Component {
public:
    bool donotRunUpdate = false;
    float timeAfterPanning = 0;
    float t = 0;
    bool pannned = false;

    void CamPanned(bool panned) { pannned = panned; }
    void Completed() {}

private:
    void OnUpdate() override;
};
