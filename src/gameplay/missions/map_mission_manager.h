// The mission board on the big map: each story quest has an icon there and can be started at once instead of
// waiting for its call, or given up while it runs. It is locked until the story reaches its third quest,
// when a short guide introduces it. The heads-up coin counter asks it whether coins may be stored: only
// while a board runs the scene and no quest is being given up.
//
//     if (MapMissionManager::instance && !MapMissionManager::instance->isAbortQuest) Store();
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

class Image;
class Text;

// One story quest on the board, by its index.
struct mapMission {
    std::string MissionName;
    std::string MissionDescription;
    Sprite QuestIcon;
    // The icon on the big map, with a sprite, a box collider and a `MapQuestSelect`.
    Ref<Object> MissonBtn;
    // The selected icon's highlight.
    Ref<Object> SelectQuestAnimation;
};

// One step of the board's guide.
struct MapQuestTutorial {
    AudioClip StepVoiceOver;
    // The lit controls and texts of the step.
    Ref<Object> MapQuest_Steps;
    std::string FireBaseEventString;
};

struct MapMissionUI {
    Ref<Object> SelectMissionPanal;
};

class MapMissionManager : public Component {
public:
    // Guide requests closer together than this are dropped.
    static constexpr float StepGuard = 0.5f;
    // After giving up, the controls come back this much later.
    static constexpr float ControlsAfterAbort = 5;
    // Starting this mission opens the secret mode while that is locked.
    static constexpr int SecretMission = 7;

    // The first made; a later one destroys its own object.
    static inline Ref<MapMissionManager> instance;

    // The mission that the board's guide selects.
    int Tutorial_select_quest = 2;
    std::vector<MapQuestTutorial> MapQuestTutSteps;
    bool btn_Pressed = false;
    std::vector<mapMission> mapMissions;
    MapMissionUI mapMissionUI;
    Ref<Text> QuestHeading, QuestDescrption;
    Ref<Image> QuestIcon_img;
    Ref<Object> StartMissionButton, AbortMissionButton, LockedButton;
    // The story quest to go back to when a mission from the board ends.
    int CurrentNormalQuestNo = 0;
    int CurrentMapQuest = 0;
    // A mission from the board is running.
    bool MapQuestActive = false;
    // A quest is being given up; the manager clears it when the next quest is set up.
    bool isAbortQuest = false;

    void MapIconSys();
    void BigMap_Open_fun();
    void BigMapBack_fun();
    void IconShow_onBigMap(bool isOn);
    void MapQuestBtn_ON_OFF(bool OnOff);
    void MapMissionColliderONOFF(bool isOn);
    void MissionBoxPanal_fun(bool istrue);
    void ShowMapQuestBox(int a);
    void SelectMapQuest_tut();
    void Start_Mission_fun();
    void Abort_Mission_fun();
    void NextStep(int currentstep);
    void Delay_fun() { btn_Pressed = false; }
    void showControles_fun();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ReleaseStepGuard();

    // The step asked for while the guard was up, taken when it comes down.
    std::optional<int> heldStep;
};

// On each icon of the board: a tap selects its mission.
class MapQuestSelect : public Component {
public:
    int QuestNo = 0;

    void OnTap() override;
};

class GameUI;

// Closes the big map as the scene starts.
class DeactiveMapWhenActive : public Component {
public:
    Ref<GameUI> MapForceOff;

private:
    void OnStart() override;
};
