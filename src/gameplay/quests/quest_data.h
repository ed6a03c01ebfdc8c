// One story quest, as the city's scene describes it: where it starts and what the hero is told, who fights
// there, what may be carried back and to whom, its cut scenes, and the voice that goes with each step. The
// gameplay manager reads it step by step; every value comes from the scene, none from here.
//
//     record.QuestType = QuestData::FightThenDeliver;
//     record.Enemies_prefab = {foes::Soldier(1), foes::Soldier(2), foes::AttackDog(), foes::AttackDog()};
//
// It also turns every sound of the scene down around the quest's dialogue, and back up afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class AudioSource;

class QuestData : public Component {
public:
    // `QuestType`: a fight ends the quest at the last kill; a delivery drops an item to carry to the giver.
    static constexpr int Fight = 1, FightThenDeliver = 2;
    // The quest's own voice starts this long after the scene has been hushed for it.
    static constexpr float DialogueDelay = 0.5f;
    // The music's level under a quest: low enough for the voices to carry.
    static constexpr float MusicVolume = 0.07f;

    Ref<Object> QuestStartPos;
    bool isChangePlayerPostion = false;
    // The hero turns to face it when the enemies appear.
    Ref<Object> gansterLookAtPoint;
    // The caller's words on the phone, and the text of the camera's pan over the enemies.
    std::string QuestDescriptionText;
    Ref<Object> QuestStarterPosition;
    // Where the marker stands, and which way it faces.
    Ref<Object> QuestLocation;
    int NumberOfDialogs = 0;
    std::vector<std::string> Dialogs;
    // The objective while the hero travels to the marker.
    std::string QuestStartText;
    // Which of the givers' characters stands there.
    int CharacterNumber = 0;
    // Where the item drops, for a delivery.
    Ref<Object> DeleveryObjectlocation;
    int QuestType = Fight;
    // Kills that end the fight; also the target shown.
    int NumberOfEnemies = 0;
    // One spawn point for each enemy; the first is also where the celebration dances.
    std::vector<Ref<Object>> EnemyLocations;
    // The first camera of the pan over the enemies; it hides itself.
    Ref<Object> LoactionCamera;
    // A boss quest uses only the first.
    std::vector<Template> Enemies_prefab;
    // The live copies, as long as `Enemies_prefab`.
    std::vector<Ref<Object>> Enemies_clone;
    // The objective during the fight.
    std::string QuestReachMessage;
    Ref<Object> ShowSpaceShip;
    Template Collectible;
    std::string CollectibleMessage;
    Ref<Object> DeliveryQuestLocation;
    std::string ReturnToAgentMessage;
    std::string CollectibleItemName;
    std::string QuestEndMessage;
    std::string QuestVideoText;
    int CutSceneIndex = 0;
    // Each builds a cut scene that plays by itself and switches its own cameras.
    std::vector<Template> CutSceneContainer;
    bool isShowAgentCutScene = false;
    bool isShowGansterCutScene = false;
    float cutSceneTime = 0;
    float GanstersCutSceneTime = 0;
    // Only its length is read: empty means no gangster cut scene.
    std::vector<Template> GanstersCutSceneContainer;
    bool SpecialBossQuest = false;
    Ref<Object> SpecialSecndEnemie;
    Ref<AudioSource> QuestDialogsAudioSource;
    Ref<Object> ContinueButton;
    AudioClip QuestStartInstructionClip;
    float AudioClipTime = 0;
    AudioClip CollectibleClip, deliveryQuestClipNow, deliveryQuestClip;

    void DisableAllSounds();
    void PlayQuestSound();
    void EnableAllSounds();
    void DisableAllSoundsDuringTransformation();
    void EnableAllSoundsDuringTransformation();

private:
    void OnCreate() override;
};

// The story's quests in order; the gameplay manager's `CurrentQuest` indexes it.
class QuestContainer : public Component {
public:
    std::vector<Ref<QuestData>> QuestDataContainer;
};
