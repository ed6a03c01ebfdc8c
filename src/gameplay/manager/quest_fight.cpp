// A quest's fight and delivery: the hero's arrival at the marker, the gangsters' cut scene, the enemies
// woken and counted, and for a delivery the item dropped, picked up and carried back to the giver.
#include <string>

#include "character/forms/change_emerald_target.h"
#include "combat/damage/cut_mesh_on_death.h"
#include "core/helpers/object_list.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/manager/quest_scene.h"
#include "gameplay/navigation/map_path_creator.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_givers.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "world/bosses/boss_enemy_effects.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/bosses/npc.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/enemy_vehicle_ai.h"

using namespace quest_scene;

namespace {

// StartQuestNow leaves this many seconds between releasing the hero's body and calling
// QuestStartDelay, so a flying form has time to come down.
constexpr float LandedFightDelay = 2.5f;
constexpr float WakeAfter = 2;
constexpr float CompleteAfter = 2;
constexpr float ItemSoundAfter = 2, DeliverAfter = 2, DeliverySoundAfter = 1.5f;
// The item lands beside and just below the drop point, on the street rather than in the wall.
constexpr Vec3 ItemOffset{4, -1, 0};
// Seconds, handed to CallRepeating in TurnONDongsAfterTransformation: the dogs' call comes at 0.5,
// then 10.5, 20.5 and so on, until StopEnemyDogs cancels it.
constexpr float DogsFirst = 0.5f, DogsEvery = 10;
constexpr const char* Shooting = "Shooting";

// Each enemy is woken with what it carries; one that lacks a part goes without it.
template <class... Parts>
void EnableParts(Object& enemy) {
    // The fold below runs this once per listed type, in the order given. It goes through GetAll
    // rather than Get, so an enemy built with two box colliders gets both switched on.
    const auto enable = [&enemy]<class Part>() {
        for (const Ref<Part>& part : enemy.GetAll<Part>()) part->Enable();
    };
    (enable.template operator()<Parts>(), ...);
}

// A kinematic body ignores gravity and forces, so clearing the flag is what lets physics move the
// enemy. Both wake functions do it last, once the colliders are enabled.
void MakeDynamic(Object& enemy) {
    if (Ref<Rigidbody> body = enemy.Get<Rigidbody>()) body->SetKinematic(false);
}

// A boss and the band's leader come on with everything a boss has.
void WakeAsBoss(Object& enemy) {
    // One list serves bosses on foot and helicopters alike. EnemyAIPre is not in it, so an enemy
    // gets that part only through WakeFighter.
    EnableParts<NavAgent, CharacterAI, NPC, CutMeshOnDeath, ChangeEmeraldTarget, EnemyHealth,
                BossEnemyEffects, BossEnemyHealth, EnemyHelicopterAI, BoxCollider, CapsuleCollider>(enemy);
    MakeDynamic(enemy);
}

// A fighter with a gun wakes shooting; a dog, a brawler or a gunship has no such state, and wakes as it is.
void WakeFighter(Object& enemy) {
    EnableParts<NavAgent, EnemyAIPre, EnemyHealth, CapsuleCollider, BoxCollider>(enemy);
    // The animator may sit on a child of the enemy, hence the search through its tree. The state
    // is looked up before Play because the same function also wakes enemies whose animator has no
    // such state.
    const Ref<Animator> animator = enemy.GetInTree<Animator>(Search::All);
    if (animator && animator->HasState(Shooting)) animator->Play(Shooting);
    MakeDynamic(enemy);
}

// The model is looked up at each call, so this acts on whichever form is active at that moment.
// Without a form switcher or a Rigidbody it does nothing.
void SetHeroKinematic(bool on) {
    if (const Ref<Object> hero = HeroModel()) {
        if (Ref<Rigidbody> body = hero->Get<Rigidbody>()) body->SetKinematic(on);
    }
}

void SetDialogueClip(const QuestData& record, AudioClip clip) {
    if (record.QuestDialogsAudioSource) record.QuestDialogsAudioSource->Clip = clip;
}

// What rules added to the pop-up's button goes; what the scene bound stays.
void ForgetPopUpButton(const Ref<Button>& button) {
    if (button) button->OnClick.RemoveAdded();
}

}  // namespace

// The first arrival only: the marker's trigger and the boss's gate both call it.
void GameManager::PlayQuest() {
    // ActivateQuest clears this flag, which gives each started quest one arrival. Later calls fall
    // through without touching the screen or the bodies.
    if (!isQuestStartAtEnemyLocation) {
        HideAll({UserInterface, MapCanvas});
        if (Flying()) {
            NotRotate = true;
            // The flying hero is held where it arrived. StartQuestNow or
            // QuestStartDelayAfterCutScene releases it, so a change to either path must keep one
            // of those releases.
            SetHeroKinematic(true);
        }
        // Paired with the call that passes false in QuestStartDelayAfterCutScene, which runs with
        // or without a cut scene as long as there is a record.
        MakeRigidBodyOnOff(true);
        QuestStartDelay();
    }
    isQuestStartAtEnemyLocation = true;
}

// The press is only stored here. isButtonPressedFun acts on it and then clears it, so one press
// starts the landing once, however often that method is called.
void GameManager::checkButtonPressed(bool active) {
    isButtonPressed = active;
    HideAll({QuestTransformationCTR, QuestTransformationFCTR});
}

// The flying forms land first; the fight waits for the ground.
void GameManager::isButtonPressedFun() {
    if (!isButtonPressed) return;
    StartQuestNow();
    isButtonPressed = false;
}

void GameManager::StartQuestNow() {
    // The body goes back to physics before the delay starts, so the 2.5 seconds are spent coming
    // down and not hanging in the air.
    SetHeroKinematic(false);
    CallAfter(LandedFightDelay, &GameManager::QuestStartDelay);
    FrontCamera_OnOff(false);
}

void GameManager::QuestStartDelay() {
    const Ref<QuestData> record = CurrentQuestData;
    // A missing record, an empty list or a switched-off scene all go straight to the fight. With
    // no record the next method returns at once as well, so nothing starts.
    if (!record || record->GanstersCutSceneContainer.empty() || !record->isShowGansterCutScene)
        return QuestStartDelayAfterCutScene();
    HideAll({AllPlayerControls, HudCanvas, MapCanvas, MiniMapSmallCanvas, IndicatorCanvas});
    ShowQuestCutScene();
    isCutScenePlaying = true;
    // The fight's own delays count from the end of this wait. With a scene time of 6, the screen
    // comes back at 6 seconds and the enemies wake at 8.
    CallAfter(record->GanstersCutSceneTime, &GameManager::QuestStartDelayAfterCutScene);
    Report(CurrentQuest, "GLCS");
}

void GameManager::QuestStartDelayAfterCutScene() {
    const Ref<QuestData> record = CurrentQuestData;
    if (!record) return;
    // This tests the record's list, not whether a scene was played, so it also runs when the scene
    // was switched off. Temp_cutscen can then be null, which is why it is checked before Destroy.
    if (!record->GanstersCutSceneContainer.empty()) {
        if (Temp_cutscen) Destroy(*Temp_cutscen);
        // ShowQuestCutScene returns early while this is set, so it must be cleared or no later
        // scene could be spawned.
        Temp_cutscen = nullptr;
        ShowAll({AllPlayerControls, NavigationInterface, HudCanvas, IndicatorCanvas});
        isCutScenePlaying = false;
    }
    MakeRigidBodyOnOff(false);
    // Undoes the hold that PlayQuest put on a flying hero.
    if (Flying()) SetHeroKinematic(false);
    ShowAll({MapCanvas, MiniMapSmallCanvas, UserInterface});
    if (QuestInstructionText) QuestInstructionText->SetText(record->QuestReachMessage);
    // From here on RegisterQuestEnemyKill may end the fight. Kills made before this line raise the
    // count but cannot finish the quest.
    QuestSpawning = true;
    if (MaximumQuestKillsText) MaximumQuestKillsText->SetText(std::to_string(record->NumberOfEnemies));
    // A band gets the kill counter. A boss quest has no counter, and the route points at the boss
    // instead, provided its clone was spawned and still exists.
    if (!record->SpecialBossQuest) {
        ShowAll({QuestKillBox});
    } else if (MapTarget && !record->Enemies_clone.empty() && record->Enemies_clone[0]) {
        MapTarget->SetTarget(*record->Enemies_clone[0]);
    }
    ShowAll({AllPlayerControls, HudCanvas});
    FrontCamera_OnOff(false);
    // The band or boss stands idle for two seconds after the screen returns, and the bodies are
    // released once more at the same moment.
    CallAfter(WakeAfter, &GameManager::ActivateEnemies);
    ForgetPopUpButton(PopUpScreenButton);
    CallAfter(WakeAfter, &GameManager::EnablecarControlsrigidbody);
    if (SoundManager::Instance) {
        ShowAll({SoundManager::Instance->BGM_Fight_start});
        HideAll({SoundManager::Instance->BGM});
    }
    Report(CurrentQuest, "GangsterLoaction");
}

// Every enemy of the band is woken, however many the record lists.
void GameManager::ActivateEnemies() {
    // The record is read again and not carried over from the caller, because two seconds have
    // passed and the current quest may be gone by then.
    const Ref<QuestData> record = CurrentQuestData;
    if (!record) return;
    if (record->SpecialBossQuest) {
        if (!record->Enemies_clone.empty() && record->Enemies_clone[0]) {
            // The dogs and their repeating call are stopped before the boss wakes, so no new dogs
            // join a boss fight.
            StopEnemyDogs();
            WakeAsBoss(*record->Enemies_clone[0]);
        }
        // This enemy comes from the record itself, not from the spawned clones, so it is woken
        // even when the first clone is missing.
        if (record->SpecialSecndEnemie) WakeAsBoss(*record->SpecialSecndEnemie);
        if (SoundManager::Instance) SoundManager::Instance->BossMusicPlay();
    } else {
        // Slot 0 is the leader and gets both treatments, first as a fighter and then as a boss.
        // With four clones, number 0 gets both and numbers 1 to 3 only the first. Empty slots are
        // skipped without shifting the others.
        for (size_t i = 0; i < record->Enemies_clone.size(); ++i) {
            const Ref<Object>& enemy = record->Enemies_clone[i];
            if (!enemy) continue;
            WakeFighter(*enemy);
            if (i == 0) WakeAsBoss(*enemy);
        }
    }
    if (MapTarget) MapTarget->HideLine();
}

void GameManager::EnablecarControlsrigidbody() { MakeRigidBodyOnOff(false); }

// Kills past the target still count, but the fight ends only once.
void GameManager::RegisterQuestEnemyKill(Object& /*Caller*/) {
    // With a target of 3, the first two kills only raise the count. The third clears QuestSpawning
    // and ends the fight, and a fourth makes the count 4 but stops at the return below.
    ++QuestKillCount;
    const Ref<QuestData> record = CurrentQuestData;
    if (record && !record->SpecialBossQuest && CurrentQuestKillsText)
        CurrentQuestKillsText->SetText(std::to_string(QuestKillCount));
    if (!record || !QuestSpawning || QuestKillCount < record->NumberOfEnemies) return;
    QuestSpawning = false;
    if (record->QuestType == QuestData::Fight) {
        ShowAll({QuestCompletedFightText});
        HideAll({AllPlayerControls});
        Log::Debug("Quest_Completed here");
        // The completed text stays up for two seconds before the quest is closed, with the
        // player's controls hidden meanwhile.
        CallAfter(CompleteAfter, &GameManager::CompleteQuest);
    } else if (record->QuestType == QuestData::FightThenDeliver && record->DeleveryObjectlocation) {
        InstantiateQuestCollectible(*record->DeleveryObjectlocation);
    }
}

// Caller is the place to drop at, not the one who killed the last enemy. The offset is added in
// world axes whatever way that object faces: a drop point at (10, 2, 5) puts the item at (14, 1,
// 5).
void GameManager::InstantiateQuestCollectible(Object& Caller) {
    const Ref<QuestData> record = CurrentQuestData;
    if (!record) return;
    CollectibleItem = Spawn(record->Collectible, Caller.Position() + ItemOffset);
    // The music is muted so that the item's clip can be heard. EnableSound brings it back two
    // seconds later.
    SetMusicVolume(0);
    SetDialogueClip(*record, record->CollectibleClip);
    if (MapTarget) MapTarget->SetTarget(*CollectibleItem);
    // SpawnQuestEnemies switches navigation off for a boss quest, so it has to be switched on
    // again for the trip to the item.
    MapNavigationActive = true;
    HideAll({QuestKillBox});
    if (QuestInstructionText) QuestInstructionText->SetText(record->CollectibleMessage);
    Report(CurrentQuest, "PItem");
    CallAfter(ItemSoundAfter, &GameManager::EnableSound);
    InstantiateQuestCollectibleScreen();
}

// This leaves MakeRigidBodyOnOff on. Both callers schedule EnableSound, which turns it off again,
// and a new caller must do the same.
void GameManager::InstantiateQuestCollectibleScreen() {
    ShowAll({AllPlayerControls, NavigationInterface, HudCanvas, MiniMapSmallCanvas});
    FrontCamera_OnOff(false);
    ForgetPopUpButton(PopUpScreenButton);
    MakeRigidBodyOnOff(true);
}

void GameManager::EnableSound() {
    SetMusicVolume(QuestData::MusicVolume);
    MakeRigidBodyOnOff(false);
}

// The music is muted at 0 seconds and DeliverQuestNow follows at 2. That mutes it again for the
// second clip and schedules EnableSound 1.5 seconds on, so the music returns 3.5 seconds after
// this call.
void GameManager::DeliveryQuest() {
    const Ref<QuestData> record = CurrentQuestData;
    if (!record) return;
    if (PopUpScreenText) PopUpScreenText->SetText(record->ReturnToAgentMessage);
    SetMusicVolume(0);
    SetDialogueClip(*record, record->deliveryQuestClipNow);
    CallAfter(DeliverAfter, &GameManager::DeliverQuestNow);
}

// The giver waits at the record's delivery point, and the route leads there.
void GameManager::DeliverQuestNow() {
    const Ref<QuestData> record = CurrentQuestData;
    if (!record) return;
    InstantiateQuestCollectibleScreen();
    SetMusicVolume(0);
    SetDialogueClip(*record, record->deliveryQuestClip);
    CallAfter(DeliverySoundAfter, &GameManager::EnableSound);
    if (QuestCollectibleItemBoxText) QuestCollectibleItemBoxText->SetText(record->CollectibleItemName);
    if (QuestDeliveryObject) {
        // Pose and character number are set before Show, so the giver appears already in place.
        // Without a delivery location the object keeps the pose it had.
        if (record->DeliveryQuestLocation)
            QuestDeliveryObject->SetWorldPose(record->DeliveryQuestLocation->WorldPose());
        if (Ref<QuestEnding> giver = QuestDeliveryObject->Get<QuestEnding>())
            giver->CharacterNumber = record->CharacterNumber;
        QuestDeliveryObject->Show();
        if (MapTarget) MapTarget->SetTarget(*QuestDeliveryObject);
    }
    if (QuestInstructionText) QuestInstructionText->SetText(record->ReturnToAgentMessage);
    Report(CurrentQuest, "Delivery");
    ForgetPopUpButton(PopUpScreenButton);
    ShowAll({NavigationInterface, HudCanvas, MapCanvas});
    FrontCamera_OnOff(false);
}

void GameManager::StopEnemyDogs() {
    // Cancelled even when there is no dog group, and before the hiding, so that the next repeat
    // cannot bring the dogs back.
    CancelCall(&GameManager::Active_QuestDogs);
    if (!NewQuest_Dogs) return;
    NewQuest_Dogs->Hide();
    // The group's first two children are its dogs. A missing child is skipped, and so is a part
    // that a dog lacks.
    for (int i = 0; i < 2; ++i) {
        const Ref<Object> dog = NewQuest_Dogs->Child(i);
        if (!dog) continue;
        dog->Hide();
        for (const Ref<Component>& part :
             {Ref<Component>(dog->Get<NavAgent>()), Ref<Component>(dog->Get<EnemyAIPre>()),
              Ref<Component>(dog->Get<EnemyHealth>())}) {
            if (part) part->Disable();
        }
    }
}

void GameManager::TurnONDongsAfterTransformation() {
    // A negative CurrentQuest means no quest is running. StartQuest sets isDogsOn just before it
    // calls this, so the dogs wait for the pan to finish.
    if (CurrentQuest >= 0 && isDogsOn) CallRepeating(DogsFirst, DogsEvery, &GameManager::Active_QuestDogs);
}
