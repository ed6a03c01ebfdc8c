/*
 * Runs the quest board on the big map. Two saved flags and the running quest decide which icons
 * and which of the start, abort and locked buttons show. A tapped icon puts its index in
 * `CurrentMapQuest`, and `Start_Mission_fun` later hands that to the game manager; the same index
 * picks the entry in `mapMissions`, so icon numbers and list order must agree. `BigMap_Open_fun`
 * and `BigMapBack_fun` bracket a visit to the map, and `NextStep` walks the first-time guide.
 */
#include "gameplay/missions/map_mission_manager.h"

#include <utility>

#include "combat/damage/cut_mesh_on_death.h"
#include "core/audio/sound_manager.h"
#include "core/flow/global_timer.h"
#include "core/settings/keys.h"
#include "gameplay/guides/tutorial_mask.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_triggers.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/enemies/enemy_health.h"

namespace {

// Exactly 1 counts as done; `NextStep` stores it when asked for a step past the last.
bool GuideDone() { return Settings::GetInt(keys::MapGuideDone) == 1; }
bool BoardOpened() { return Settings::GetInt(keys::MapQuestsOpened) != 0; }

// A null object is skipped, so callers need not check each field.
void Switch(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void Click() {
    if (SoundManager::Instance) SoundManager::Instance->Play_Button_clickSound();
}

// A boss that is only reset would stand on after the quest is given up, so it is hidden as well.
void PutBossAway(Object& boss) {
    if (Ref<EnemyHealth> health = boss.Get<EnemyHealth>()) {
        health->Reset();
    } else if (Ref<CutMeshOnDeath> cut = boss.Get<CutMeshOnDeath>()) {
        cut->ResetOnDie();
    }
    // Runs after either kind of reset, but hides only an object that carries `BossEnemyHealth`.
    if (boss.Get<BossEnemyHealth>()) boss.Hide();
}

}  // namespace

void MapMissionManager::OnCreate() {
    // A duplicate must leave before the assignment below, so that the first one keeps `instance`.
    if (instance && instance.Ptr() != this) {
        Self().Hide();
        Destroy(Self());
        return;
    }
    instance = this;
}

void MapMissionManager::OnStart() { MapIconSys(); }

void MapMissionManager::MapIconSys() {
    const GameManager* manager = GameManager::Instance.Ptr();
    const bool running = MapQuestActive || (manager && manager->OnQuest);
    if (GuideDone() && running) {
        MapQuestBtn_ON_OFF(false);
        Switch(StartMissionButton, false);
        Switch(AbortMissionButton, true);
        Switch(LockedButton, false);
    } else if (GuideDone()) {
        MapQuestBtn_ON_OFF(true);
        // The icon objects stay active but their images go dark, until `BigMap_Open_fun` lights
        // them again.
        IconShow_onBigMap(false);
        Switch(StartMissionButton, true);
        Switch(AbortMissionButton, false);
        Switch(LockedButton, false);
    } else {
        // Until the guide is done, icons and locked button go together: both show while the board
        // is unopened, and both give way to the start button afterwards.
        MapQuestBtn_ON_OFF(!BoardOpened());
        Switch(StartMissionButton, BoardOpened());
        Switch(AbortMissionButton, false);
        Switch(LockedButton, !BoardOpened());
    }
}

void MapMissionManager::BigMap_Open_fun() {
    GameManager* manager = GameManager::Instance.Ptr();
    if (GuideDone()) {
        const bool storyQuest = manager && manager->OnQuest;
        // With a quest running the map offers only giving it up, and the return below leaves the
        // call timer as it was.
        if (MapQuestActive || storyQuest) {
            MapQuestBtn_ON_OFF(false);
            MissionBoxPanal_fun(true);
            Switch(StartMissionButton, false);
            Switch(AbortMissionButton, true);
            // A story quest was not picked on the board, so its texts are loaded here; for a board
            // mission the box keeps what it last showed.
            if (storyQuest && !MapQuestActive) ShowMapQuestBox(manager->CurrentQuest);
            return;
        }
        IconShow_onBigMap(true);
        Switch(StartMissionButton, true);
        Switch(AbortMissionButton, false);
        MapQuestBtn_ON_OFF(true);
        MapMissionColliderONOFF(true);
        // Keeps the story's place before a board mission replaces it: with the story at 4 and
        // mission 2 started, the manager's `CurrentQuest` becomes 2 while this stays 4.
        if (manager) CurrentNormalQuestNo = manager->CurrentQuest;
    } else {
        MissionBoxPanal_fun(true);
    }
    // While this is set `GameManager::Die` returns early as well, so it has to be released again;
    // `BigMapBack_fun` does that when no board mission runs.
    if (manager) manager->CallTimerStop = true;
}

void MapMissionManager::BigMapBack_fun() {
    if (!MapQuestActive && GameManager::Instance) GameManager::Instance->CallTimerStop = false;
    Click();
    MapIconSys();
}

void MapMissionManager::IconShow_onBigMap(bool isOn) {
    for (const mapMission& mission : mapMissions) {
        if (mission.MissonBtn) {
            if (Ref<Image> sprite = mission.MissonBtn->Get<Image>()) sprite->SetEnabled(isOn);
        }
        Switch(mission.SelectQuestAnimation, false);
    }
    // All highlights were cleared above, so at most one is lit; an index outside the list lights
    // none.
    if (isOn && CurrentMapQuest >= 0 && CurrentMapQuest < static_cast<int>(mapMissions.size())) {
        Switch(mapMissions[CurrentMapQuest].SelectQuestAnimation, true);
    }
}

void MapMissionManager::MapQuestBtn_ON_OFF(bool OnOff) {
    for (const mapMission& mission : mapMissions) Switch(mission.MissonBtn, OnOff);
}

void MapMissionManager::MapMissionColliderONOFF(bool isOn) {
    for (const mapMission& mission : mapMissions) {
        if (!mission.MissonBtn) continue;
        // Both go together: the collider stops touches, and the disabled `MapQuestSelect` refuses
        // a tap that reaches it some other way.
        if (Ref<Collider> collider = mission.MissonBtn->Get<Collider>()) collider->SetEnabled(isOn);
        if (Ref<MapQuestSelect> select = mission.MissonBtn->Get<MapQuestSelect>()) select->SetEnabled(isOn);
    }
}

void MapMissionManager::MissionBoxPanal_fun(bool istrue) { Switch(mapMissionUI.SelectMissionPanal, istrue); }

void MapMissionManager::ShowMapQuestBox(int a) {
    MissionBoxPanal_fun(true);
    // An index outside the list still opens the panel, but leaves the earlier texts, icon and
    // highlight. With 8 missions, 0 to 7 are accepted.
    if (a >= 0 && a < static_cast<int>(mapMissions.size())) {
        const mapMission& mission = mapMissions[a];
        if (QuestHeading) QuestHeading->SetText(mission.MissionName);
        if (QuestDescrption) QuestDescrption->SetText(mission.MissionDescription);
        if (QuestIcon_img) QuestIcon_img->SetSprite(mission.QuestIcon);
        for (const mapMission& other : mapMissions) Switch(other.SelectQuestAnimation, false);
        Switch(mission.SelectQuestAnimation, true);
    }
    Switch(LockedButton, !BoardOpened());
}

void MapMissionManager::SelectMapQuest_tut() {
    CurrentMapQuest = Tutorial_select_quest;
    if (GameManager* manager = GameManager::Instance.Ptr()) {
        // Must be read before the next line overwrites the manager's number, or the story's place
        // would be lost.
        CurrentNormalQuestNo = manager->CurrentQuest;
        manager->CurrentQuest = CurrentMapQuest;
    }
    ShowMapQuestBox(CurrentMapQuest);
    Switch(StartMissionButton, true);
    Switch(AbortMissionButton, false);
    Click();
}

void MapMissionManager::Start_Mission_fun() {
    // From here `MapIconSys` shows the abort button, and `BigMapBack_fun` no longer restarts the
    // call timer.
    MapQuestActive = true;
    Click();
    GameManager* manager = GameManager::Instance.Ptr();
    if (manager) {
        // Stays set while the mission runs; `Abort_Mission_fun` clears it when the mission is
        // given up.
        manager->IsTimeStop = true;
        // Closed through its controller, which also gives back the time and the heads-up display that the
        // open map held; hiding the panel alone would leave the city frozen.
        if (manager->MapUI) {
            manager->MapUI->ShowBigMap(false);
        } else {
            Switch(manager->BigMap, false);
        }
        manager->DisconnectStickyInput();
        manager->ResetCamera();
        for (const Ref<Object>& shown : {manager->IndicatorCanvas, manager->PlayerInterface,
                                         manager->AllControls, manager->QuestInstructionBox}) {
            Switch(shown, true);
        }
        Switch(manager->PowerUpWindow, false);
    }
    MissionBoxPanal_fun(true);
    Switch(StartMissionButton, false);
    Switch(AbortMissionButton, true);
    MapQuestBtn_ON_OFF(false);

    // Mission 7 with the unlock flag at 0 loads the secret mode and returns, so the manager's
    // `CurrentQuest` is not changed. With any other flag value it starts like the rest.
    if (CurrentMapQuest == SecretMission && Settings::GetInt(keys::SecretModeUnlock) == 0) {
        Analytics::Send("SecretModPlayAtMapQuest");
        if (GlobalTimer::Instance) GlobalTimer::Instance->LoadSecretMode();
        return;
    }
    if (manager) {
        // The story's own number now survives only in `CurrentNormalQuestNo`.
        manager->CurrentQuest = CurrentMapQuest;
        manager->MapQuestStart_fun();
    }
}

void MapMissionManager::Abort_Mission_fun() {
    GameManager* manager = GameManager::Instance.Ptr();
    if (manager) Switch(manager->ShopBtn, false);
    // Raised before anything is torn down, because the coin counter reads it to refuse storing
    // coins.
    isAbortQuest = true;
    Click();
    if (manager) {
        for (const Ref<Object>& quest :
             {manager->QuestObject, manager->QuestStarterObject, manager->QuestDeliveryObject}) {
            Switch(quest, false);
        }
        manager->IsTimeStop = false;
    }
    MapMissionColliderONOFF(true);

    // Searched for across the whole scene, so items lying anywhere go with the quest.
    for (const Ref<CollectibleQuestItem>& item : FindAllComponents<CollectibleQuestItem>())
        Destroy(item->Self());
    if (manager && manager->CurrentQuestData) {
        QuestData& quest = *manager->CurrentQuestData;
        // Only the first clone is treated as the boss. It is reset and hidden here, then destroyed
        // with the others in the loop below.
        if (quest.SpecialBossQuest && !quest.Enemies_clone.empty() && quest.Enemies_clone.front()) {
            PutBossAway(*quest.Enemies_clone.front());
        }
        for (const Ref<Object>& enemy : quest.Enemies_clone) {
            if (enemy) Destroy(*enemy);
        }
    }
    // Comes after the clean-up, which needs `CurrentQuestData` as the quest left it.
    if (manager) manager->CompleteQuest();

    MapMissionColliderONOFF(true);
    if (GameUI::Instance) GameUI::Instance->ShowBigMap(false);
    if (manager) {
        // Switched off after the map has closed, since closing gives back the heads-up display.
        // With the controls inactive, `ControlsInHand` is false and `PlayerDamage` does nothing,
        // so the hero takes no harm during the wait.
        Switch(manager->AllPlayerControls, false);
        Switch(manager->MapCanvas, false);
    }
    MapIconSys();
    // Five seconds later this brings back the controls, the map canvas and the shop button hidden
    // at the top.
    CallAfter(ControlsAfterAbort, &MapMissionManager::showControles_fun);
}

// A request inside the guard is kept for its end rather than dropped: the lit control's tap that comes in the
// guard's half second would otherwise leave the guide on its step for good, covering the screen.
void MapMissionManager::NextStep(int currentstep) {
    if (btn_Pressed) {
        // Only the latest request is kept: if steps 3 and 4 are both asked for within the guard, 4
        // is taken.
        heldStep = currentstep;
        return;
    }
    for (const MapQuestTutorial& step : MapQuestTutSteps) Switch(step.MapQuest_Steps, false);
    // With five steps, 0 to 4 are shown and 5 ends the guide.
    if (currentstep < static_cast<int>(MapQuestTutSteps.size())) {
        const MapQuestTutorial& step = MapQuestTutSteps[currentstep];
        Switch(step.MapQuest_Steps, true);
        if (SoundManager::Instance && SoundManager::Instance->ShopTutorialSounds) {
            if (Ref<AudioSource> voice = SoundManager::Instance->ShopTutorialSounds->Get<AudioSource>()) {
                voice->Loop = false;
                voice->Play(step.StepVoiceOver);
            }
        }
        if (!step.FireBaseEventString.empty()) Analytics::Send(step.FireBaseEventString);
        if (TutorialMaskScript::instance) Switch(TutorialMaskScript::instance->maskingUIParent, true);
    } else {
        // Saving this first matters to `MapIconSys` and `BigMap_Open_fun`, which from now on treat
        // the board as fully open.
        Settings::SetInt(keys::MapGuideDone, 1);
        if (GameManager::Instance) GameManager::Instance->CallTimerStop = false;
        MapMissionColliderONOFF(true);
        if (TutorialMaskScript::instance) TutorialMaskScript::instance->DisableMask();
    }
    // Raised for a held step too, so each step taken gets its own half second.
    btn_Pressed = true;
    StartRoutine(ReleaseStepGuard());
}

// The big map stops time while the guide runs on it, so the guard is released in real time; in game time
// it would never clear and the guide would stick on its first step.
Routine MapMissionManager::ReleaseStepGuard() {
    co_await RealSeconds(StepGuard);
    // The guard must be down before the held step is taken, or `NextStep` would only hold it
    // again. The exchange empties `heldStep`, so the same request is not repeated.
    Delay_fun();
    if (const std::optional<int> step = std::exchange(heldStep, std::nullopt)) NextStep(*step);
}

void MapMissionManager::showControles_fun() {
    // Looked up afresh, as this runs seconds after the abort and the manager may be gone by then.
    if (!GameManager::Instance) return;
    GameManager& manager = *GameManager::Instance;
    for (const Ref<Object>& shown : {manager.MapCanvas, manager.AllPlayerControls, manager.ShopBtn}) {
        Switch(shown, true);
    }
}

void MapQuestSelect::OnTap() {
    // Switched off with the icons' colliders, whatever calls it.
    if (!IsEnabled() || !MapMissionManager::instance) return;
    // A tap only selects; nothing starts until `Start_Mission_fun` reads this index.
    MapMissionManager::instance->CurrentMapQuest = QuestNo;
    Click();
    MapMissionManager::instance->ShowMapQuestBox(QuestNo);
}

void DeactiveMapWhenActive::OnStart() {
    if (MapForceOff) MapForceOff->ShowBigMap(false);
}
