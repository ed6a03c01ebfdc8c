// The panther joins the hero after the second quest: the shop grants its first skin, a cut scene plays with
// the city cleared of roaming enemies, and a short guide under the spotlight shows how to change into it and
// fight with it. The gameplay manager starts it once per save (`GameManager::UnlockNewCharacterManager_fun`)
// and holds the way back to free roam until the guide has ended.
//
//     if (UnlockNewCharacter::instanc) UnlockNewCharacter::instanc->StartCortine();
//
// The step buttons call `Delay_fun` with the next step's number; the number of steps ends the guide.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Text;

// One step of the guide.
struct NewCharacterTutorial {
    std::string StepInfo;
    std::string HeadingInfo;
    // What the step shows and lights: its own copies of the controls, laid over the usual ones.
    std::vector<Ref<Object>> Tut_Steps;
    // Seconds before the step shows, in game time: a change of form has to finish first.
    float timeforStep = 0;
    AudioClip StepSounds;
    // Reported as "Panther_" + this.
    std::string FireBaseEventName;
};

class UnlockNewCharacter : public Component {
public:
    // The guide's end waits this long before play comes back, in game time.
    static constexpr float FinishDelay = 2;
    // The spotlight's darkness follows a step's controls after this long.
    static constexpr float MaskDelay = 0.1f;
    // The music after the cut scene, as after a quest's.
    static constexpr float MusicAfter = 0.07f;

    // The first made; a later one destroys its own object.
    static inline Ref<UnlockNewCharacter> instanc;

    // Hidden until the panther is the player's.
    std::vector<Ref<Object>> allPantherTransformBtn;
    std::vector<NewCharacterTutorial> newCharacterTutorial;
    // Where the hero stands when the cut scene ends: the manager puts it 2 m above, turned to its yaw.
    Ref<Object> PlayerPos;
    // Hidden through the guide, shown at its end.
    std::vector<Ref<Object>> allObject;
    Ref<Object> TutorialCanvas;
    Ref<Text> HeadingText, DescriptionText;
    Template Cutscene_unlockChar;
    float Cutscen_Time = 0;
    // A step is on its way; another request meanwhile is dropped.
    bool StepPressed = false;
    // The roaming enemies' parent; they are hidden for the cut scene, and the spawner brings them back.
    Ref<Object> BotsContainer;
    RoutineId Tut_Flow_Cortine{};
    Ref<Object> temp_unlock_character_cutscen;

    void StartCortine();
    // The skip offer's advert; its reward skips.
    void SkipWithReward_panter();
    void SkipPnterCutScene();
    // The offer to watch an advert for the skip, over the paused cut scene.
    void Show_panther_panel();
    void funfortime_scale();
    void Delay_fun(int a);
    void OnTutorialObjectOnOFF(bool onoff);
    void ShowBlackMask();
    void ShowPopUp_fun(std::string Txt);

    // From the start of the cut scene to the end of the guide.
    bool InProgress() const { return inProgress; }

private:
    void OnCreate() override;
    // The lasting timer's badge, hidden for the cut scene, comes back if the scene ends first.
    void OnDestroy() override;

    Routine Sequence();
    Routine GuideStep(int n);
    void HandOver();
    void BeginGuide();
    void ShowPantherButtons();
    void HideEveryStep();
    void Finish();

    bool inProgress = false;
    bool cutScenePlaying = false;
};
