// A quest's start: the marker and the route, the agent's cut scene and the offer to skip it, the enemies'
// arrival and the camera's pan over them, then control handed back for the trip to the marker.
#include <cmath>

#include "core/flow/global_timer.h"
#include "core/helpers/object_list.h"
#include "core/motion/screen_placement.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ad_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/manager/quest_scene.h"
#include "gameplay/missions/map_mission_manager.h"
#include "gameplay/navigation/map_path_creator.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_givers.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/camera_rig.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

using namespace quest_scene;

namespace {

// The pan's steps, counted from the end of the cut scene.
constexpr float ShowEnemiesAfter = 1, FocusAfter = 3, HandBackAfter = 12;
// The time the camera rig takes to blend into each shot. The first shot comes at 1 second and is
// reached at 2; the second starts at 3 and is reached at 6, then holds until control returns at
// 12.
constexpr float ShowEnemiesBlend = 1, FocusBlend = 3;
constexpr float FlyingCameraLock = 4.79f;
// Counted from StartQuest, which itself runs 12 seconds after the cut scene ends, so the timer
// appears at 16.
constexpr float TimerAfter = 4;
constexpr float RewardBoxFor = 2;
// `QCSRewardAdOnOff`: a countdown before the skip, or a free skip at once.
constexpr int SkipAfterCountdown = 1, SkipFree = 2;
// `QCSPorB`, `PanterQCSPorB`: what the countdown's end offers.
constexpr int OfferTap = 0, OfferButton = 1;
constexpr const char* SkipReward = "You have Succesfully Skip the CutScene.";

// Being shown and accepting presses are separate states, and the skip button needs both. An object
// without a Button is left alone.
void SetInteractable(const Ref<Object>& object, bool on) {
    if (!object) return;
    if (Ref<Button> button = object->Get<Button>()) button->SetInteractable(on);
}

}  // namespace

void GameManager::ActivateQuest() {
    HideAll({QuestStarterObject});
    PlayerCamera_OnOff(true);
    ShowAll({NavigationInterface});
    // The form is changed before the hero is placed, because HeroModel returns whichever form is
    // active when it is called. Placing first would move the flying form's model.
    if (Flying() && TransformationAnimationManager::Instance)
        TransformationAnimationManager::Instance->Tramsformation_fun(Players::Robot);
    const Ref<QuestData> record = CurrentQuestData;
    if (record && record->isChangePlayerPostion && record->QuestStartPos) {
        if (Ref<Object> hero = HeroModel()) hero->SetWorldPose(record->QuestStartPos->WorldPose());
    }
    FrontCamera_OnOff(false);
    if (TransformationAnimationManager::Instance) {
        if (const Ref<Object>& render = TransformationAnimationManager::Active().Player_RenderCamera)
            render->Hide();
    }
    // Arms PlayQuest for this quest. Left true from the last one, reaching the marker would start
    // nothing.
    isQuestStartAtEnemyLocation = false;
    SetMusicVolume(QuestData::MusicVolume);
    // Drops the clip of an earlier stage, so the dialogue source starts the quest empty.
    if (record && record->QuestDialogsAudioSource) record->QuestDialogsAudioSource->Clip = {};
    HideAll({CallScreen, FirstCallBox});
    ShowAll({UserInterface, MapCanvas});
    for (const Ref<Text>& label : {QuestIncomingText, QuestIncomingTimeText}) {
        if (label) label->SetText("");
    }
    ShowIncomingQuestTime = false;
    // The marker is moved before it is shown and before the route is aimed at it further down. A
    // record without a location leaves it as it was.
    if (QuestObject && record && record->QuestLocation) {
        QuestObject->SetWorldPose(record->QuestLocation->WorldPose());
        QuestObject->Show();
    }
    if (QuestInstructionText && record) {
        // Hidden and shown again, so that its entrance plays for the new words.
        QuestInstructionText->Self().Hide();
        QuestInstructionText->SetText(record->QuestStartText);
        QuestInstructionText->Self().Show();
    }
    if (MapTarget && QuestObject) MapTarget->SetTarget(*QuestObject);
    // Comes last because it may hide again much of what was just shown, and for a quest without an
    // unseen cut scene it spawns the enemies within this same call.
    PlayCutSceneAgentLocation();
}

// Only the first three quests may open with the agent, each behind its own switch, and each only once.
void GameManager::PlayCutSceneAgentLocation() {
    const ServerGameData remote = Remote();
    const int switches[] = {remote.Q1CSOnOff, remote.Q2CSOnOff, remote.Q3CSOnOff};
    // The order of these tests matters: the range is checked before the array is read. Quest 1
    // reads Q2CSOnOff, while quest 3 fails at the range check and never indexes past the end.
    const bool gateOpen = CurrentQuestData && CurrentQuestData->isShowAgentCutScene && CurrentQuest >= 0 &&
                          CurrentQuest < 3 && switches[CurrentQuest] == 1;
    // Without a cut scene the quest goes straight to the pan, on the same schedule as after one.
    // The enemies are spawned first, so they are already there when the camera turns to them a
    // second later.
    if (!gateOpen) {
        if (TrafficSystem && TrafficSystem->IsShown()) TrafficSystem->Hide();
        HideAll({Skip_btn, TapToSkip_btn, SkipWithout_Ad});
        PlayerCamera_OnOff(true);
        HideAll({AllPlayerControls, HudCanvas, MapCanvas, MiniMapSmallCanvas, IndicatorCanvas});
        SpawnQuestEnemies();
        CallAfter(ShowEnemiesAfter, &GameManager::EnemiesLoactionCam);
        CallAfter(FocusAfter, &GameManager::FocalCamera_fun);
        CallAfter(HandBackAfter, &GameManager::StartQuest);
        return;
    }
    // A scene already seen goes through the skip path, which still spawns the enemies and
    // schedules the pan. Only the scene itself is left out.
    if (Settings::GetInt(keys::AgentCutSceneSeen(CurrentQuest)) == 1) return SkipCutScen_AgentLocation();

    // A value of 1 starts the countdown and 2 shows the free skip at once. Anything else offers no
    // skip, and the scene ends only by its timer.
    switch (remote.QCSRewardAdOnOff) {
        case SkipAfterCountdown:
            ShowAll({timerTextBg});
            // CountSkipDown takes the frame time off this, so a setting of 5 brings the offer
            // after about five seconds of unpaused play.
            currentTime = static_cast<float>(remote.QCSSkipTime);
            HideAll({Skip_btn});
            SetInteractable(Skip_btn, false);
            TimerStart = true;
            // CountSkipDown returns at once while this is true, so it has to be reset or an
            // earlier scene's finished countdown would block this one.
            isTimercomplete = false;
            break;
        case SkipFree: ShowAll({SkipWithout_Ad}); break;
        default: HideAll({TapToSkip_btn, Skip_btn}); SetInteractable(Skip_btn, false);
    }
    ShowQuestCutScene();
    if (TrafficSystem && TrafficSystem->IsShown()) TrafficSystem->Hide();
    if (SoundManager::Instance) HideAll({SoundManager::Instance->BGM});
    PlayerCamera_OnOff(false);
    HideAll({AllPlayerControls, HudCanvas, MapCanvas, MiniMapSmallCanvas, IndicatorCanvas});
    isCutScenePlaying = true;
    Report(CurrentQuest, "AgentLoactionCutscenStart");
    // This pending call is the scene's natural end. SkipCutScen_AgentLocation has to cancel it,
    // and the gate above has already ensured that the record exists.
    CallAfter(CurrentQuestData->cutSceneTime, &GameManager::DelayForCutScene);
}

void GameManager::ShowQuestCutScene() {
    const Ref<QuestData> record = CurrentQuestData;
    // One scene at a time: whoever ends it must destroy the copy and clear Temp_cutscen. The
    // agent's scene and the gangsters' scene both come through here.
    if (Temp_cutscen || !record) return;
    const int index = record->CutSceneIndex;
    // An index outside the list spawns nothing and leaves Temp_cutscen null. The callers' timers
    // still run, so the quest moves on regardless.
    if (index < 0 || index >= static_cast<int>(record->CutSceneContainer.size())) return;
    Temp_cutscen = Spawn(record->CutSceneContainer[index]);
    Temp_cutscen->Show();
}

void GameManager::FrontCamera_OnOff(bool isOn) {
    if (!TransformationAnimationManager::Instance) return;
    if (const Ref<Object>& front = TransformationAnimationManager::Active().Player_FrontCamera)
        front->SetActive(isOn);
}

// What the cut scene's natural end and its skip both do: the play view comes back, behind the pan.
namespace {

// The controls and maps stay hidden here, since the pan follows; StartQuest shows them again.
// Callers must schedule the pan themselves.
void EndAgentCutScene(GameManager& game) {
    if (game.TrafficSystem && game.TrafficSystem->IsShown()) game.TrafficSystem->Hide();
    game.isPanter_CutScen = false;
    HideAll({game.Skip_btn, game.TapToSkip_btn, game.SkipWithout_Ad});
    game.PlayerCamera_OnOff(true);
    HideAll({game.AllPlayerControls, game.HudCanvas, game.MapCanvas, game.MiniMapSmallCanvas,
             game.IndicatorCanvas});
    game.isCutScenePlaying = false;
    // Spawned a second before the pan's first shot. This runs once per ending, so an ending that
    // came twice would put a second set of enemies in the world.
    game.SpawnQuestEnemies();
    if (game.Temp_cutscen) Destroy(*game.Temp_cutscen);
    game.Temp_cutscen = nullptr;
    if (SoundManager::Instance) SoundManager::Instance->GameplayMusicPlay();
    // Written for both endings, so a skipped scene counts as seen too and the next start of this
    // quest goes past it.
    Settings::SetInt(keys::AgentCutSceneSeen(game.CurrentQuest), 1);
    Report(game.CurrentQuest, "AgentLocationCutscenEnd");
}

}  // namespace

void GameManager::DelayForCutScene() {
    EndAgentCutScene(*this);
    CallAfter(ShowEnemiesAfter, &GameManager::EnemiesLoactionCam);
    CallAfter(FocusAfter, &GameManager::FocalCamera_fun);
    CallAfter(HandBackAfter, &GameManager::StartQuest);
    // Stops the countdown along with the scene. Otherwise CountSkipDown could still offer a skip
    // after there is nothing left to skip.
    currentTime = 0;
    TimerStart = false;
    HideAll({timerTextBg, Camera_moving});
}

void GameManager::SkipCutScen_AgentLocation() {
    // The scene's own end would otherwise come again, and spawn a second band.
    CancelCall(&GameManager::DelayForCutScene);
    EndAgentCutScene(*this);
    CallAfter(ShowEnemiesAfter, &GameManager::EnemiesLoactionCam);
    CallAfter(FocusAfter, &GameManager::FocalCamera_fun);
    CallAfter(HandBackAfter, &GameManager::StartQuest);
    HideAll({adNotAvaible, WatchVideoPanal, Panterwatch_box});
    // OnSkipButtonClick stops time while the video is offered. It must run again here, or the
    // delayed calls of the pan would wait on a frozen clock.
    Time::SetScale(1);
    Atmosphere::Current().Sky = SkyboxMaterial;
    if (SoundManager::Instance && SoundManager::Instance->BGM) {
        // PlayCutSceneAgentLocation hid the music object, so it is shown before its volume is set.
        SoundManager::Instance->BGM->Show();
        SetMusicVolume(QuestData::MusicVolume);
    }
    // SkipRewarded shows the reward box just before it calls this method, so the box is visible
    // for two seconds. For the other skips there is no box to put away.
    CallAfter(RewardBoxFor, &GameManager::RewardedbarOFF);
}

// The frame's last step: the wait before a skip is offered, frozen while paused.
void GameManager::CountSkipDown() {
    if (!TimerStart || isTimercomplete) return;
    // The text is rounded to the nearest second: 2.6 left reads 3, and 0.4 left reads 0 although
    // the offer has not come yet.
    currentTime -= Time::Delta();
    if (TimerText)
        TimerText->SetText(" " + std::to_string(static_cast<int>(std::lround(currentTime))) + "  Seconds");
    if (currentTime > 0) return;
    HideAll({timerTextBg});
    const ServerGameData remote = Remote();
    // The panther's scene has its own offer, and needs both its remote switch and its flag. With
    // either one off, the agent's offer below is used.
    if (remote.PantherCSOnOff == 1 && isPanter_CutScen) {
        if (remote.PanterQCSPorB == OfferButton) {
            ShowAll({skipPanterCusenBtn_withad});
        } else {
            Log::Debug("skip panether_0");
            HideAll({skipPanterCusenBtn_withad});
            ShowAll({skipPanterCutsenBtn});
            isPanter_CutScen = false;
        }
    } else if (remote.QCSPorB == OfferTap) {
        ShowAll({TapToSkip_btn});
    } else if (remote.QCSPorB == OfferButton) {
        ShowAll({Skip_btn});
        // The button was hidden and made unresponsive when the countdown began, so both have to be
        // undone.
        SetInteractable(Skip_btn, true);
    } else {
        // Nothing to offer: the scene runs to its end, and the check goes on.
        return;
    }
    // Reached only when something was offered, and it stops the countdown so that the offer is
    // made once.
    isTimercomplete = true;
}

// A seen cut scene, or one whose offer is free, skips at once; otherwise the video is offered first.
void GameManager::OnSkipButtonClick() {
    // With the setting at 2 the scene is skipped straight away. With 1 and a scene not yet seen,
    // the video panel opens instead.
    if (Remote().QCSRewardAdOnOff != SkipAfterCountdown ||
        Settings::GetInt(keys::AgentCutSceneSeen(CurrentQuest)) != 0) {
        SkipCutScen_AgentLocation();
        Time::SetScale(1);
        return;
    }
    ShowAll({WatchVideoPanal});
    // Holds the cut scene and its pending end while the panel is open. SkipCutScen_AgentLocation
    // and BackToCutscen are the two ways out here, and both set the scale back to 1.
    Time::SetScale(0);
}

// The box that tells of the skip comes only with the advert's reward, never with the mere request.
void GameManager::SkipButtonLogic() {
    if (Remote().QCSRewardADType != 0 || !AdsManagerWrapper::Instance) return;
    // Shown before the advert is asked for, so it stands there if no reward ever comes. The skip
    // and BackToCutscen both hide it.
    ShowAll({adNotAvaible});
    AdsManagerWrapper::Instance->ItemPickAdsCheck({*this, &GameManager::SkipRewarded});
}

void GameManager::SkipRewarded() {
    // The skip lies outside this block, so a player who earned the reward still gets it when there
    // is no advert manager to show the box.
    if (const Ref<AdManager> adverts = AdManager::Instance) {
        if (adverts->RewardText1) adverts->RewardText1->SetText(SkipReward);
        ShowAll({adverts->RewardBox1});
    }
    SkipCutScen_AgentLocation();
}

void GameManager::BackToCutscen() {
    // Puts back the offer that matches the remote setting, so the player can ask again: 1 gives
    // the skip button, any other value the tap.
    ShowAll({Remote().QCSPorB == OfferButton ? Skip_btn : TapToSkip_btn});
    HideAll({adNotAvaible, WatchVideoPanal});
    Time::SetScale(1);
}

void GameManager::RewardedbarOFF() {
    if (AdManager::Instance) HideAll({AdManager::Instance->RewardBox1});
}

void GameManager::SpawnQuestEnemies() {
    const Ref<QuestData> record = CurrentQuestData;
    if (!record) return;
    // Clones and prefabs share their indexes, which ActivateEnemies relies on when it takes slot 0
    // for the boss or leader.
    record->Enemies_clone.resize(record->Enemies_prefab.size());
    const auto spawn = [&](size_t i) {
        // The location list may be shorter than the prefab list. With five prefabs and three
        // locations, enemies 3 and 4 are spawned at the default pose.
        const Ref<Object>& at = i < record->EnemyLocations.size() ? record->EnemyLocations[i] : nullptr;
        const Pose pose = at ? at->WorldPose() : Pose{};
        Object& copy = Spawn(record->Enemies_prefab[i], pose.position, pose.rotation);
        copy.Show();
        record->Enemies_clone[i] = copy;
        return Ref<Object>(copy);
    };
    // A boss quest spawns only the first prefab, however many are listed, and leaves the other
    // slots without a new copy.
    if (record->SpecialBossQuest) {
        MapNavigationActive = false;
        if (record->Enemies_prefab.empty()) return;
        const Ref<Object> boss = spawn(0);
        // The boss turns the hero toward itself as it comes on.
        RotateTowardEnemies(*boss);
        return;
    }
    for (size_t i = 0; i < record->Enemies_prefab.size(); ++i) {
        spawn(i);
        // Done once, right after the leader is spawned, and toward the record's look-at point
        // rather than the enemy.
        if (i == 0 && record->gansterLookAtPoint) RotateTowardEnemies(*record->gansterLookAtPoint);
    }
    ShowAll({record->ShowSpaceShip});
}

void GameManager::EnemiesLoactionCam() {
    FbAnalytics::Instance().LogEvent("CameraPaning_showEnmies");
    // The blend time is set before the camera is shown, so that it already applies to the move
    // this camera causes.
    Camera_paningSpeed(ShowEnemiesBlend);
    if (CurrentQuestData) ShowAll({CurrentQuestData->LoactionCamera});
    CameraPaning_fun();
}

void GameManager::Camera_paningSpeed(float speed) {
    if (!TransformationAnimationManager::Instance) return;
    // Changes the rig of the active form's camera only. A form taken later keeps its own blend
    // time until this is called again.
    if (const Ref<Object>& camera = TransformationAnimationManager::Active().PlayerCamera) {
        if (Ref<CameraRig> rig = camera->GetInTree<CameraRig>(Search::All)) rig->BlendTime = speed;
    }
}

void GameManager::CameraPaning_fun() {
    ShowAll({MapCanvas, CameraPaningPanal});
    // The panel is shown even without a record, but its voice and text need one.
    if (!CurrentQuestData) return;
    if (CameraPaningPanal) {
        if (Ref<AudioSource> voice = CameraPaningPanal->Get<AudioSource>())
            voice->Play(CurrentQuestData->QuestStartInstructionClip);
    }
    if (CameraPaningText) CameraPaningText->SetText(CurrentQuestData->QuestDescriptionText);
}

void GameManager::FocalCamera_fun() {
    FbAnalytics::Instance().LogEvent("CameraPaning_EnemiesLoaction");
    // The slower blend has to be in place before the focal camera is shown, just as for the first
    // shot.
    Camera_paningSpeed(FocusBlend);
    ShowAll({FocalCamera});
    MakeRigidBodyOnOff(false);
}

// Control comes back for the trip to the marker.
void GameManager::StartQuest() {
    // Must come before TurnONDongsAfterTransformation at the end, which does nothing while this is
    // false.
    isDogsOn = true;
    FbAnalytics::Instance().LogEvent("CameraPaning_End");
    if (Flying()) LockFlyingCarCamera(FlyingCameraLock);
    ShowAll({MasterUserInterface, UserInterface, AllPlayerControls, NavigationInterface, HudCanvas,
             IndicatorCanvas});
    // Traffic needs the remote switch at 1 and a device not marked low quality. Without the data
    // manager the device counts as capable and the switch takes its default.
    const bool lowQuality = MorvaneDataManager::Instance && MorvaneDataManager::Instance->isLowQualityMobile;
    if (Remote().Traffic_OnOFF == 1 && !lowQuality) ShowAll({TrafficSystem});
    ShowAll({MapCanvas, MiniMapSmallCanvas});
    if (QuestInstructionText && CurrentQuestData)
        QuestInstructionText->SetText(CurrentQuestData->QuestStartText);
    // The route is aimed at the marker again, now that the pan is over and the trip to it begins.
    if (MapTarget && QuestObject) MapTarget->SetTarget(*QuestObject);
    Report(CurrentQuest, "AgentLoction");
    if (MapMissionManager::instance) MapMissionManager::instance->MapIconSys();
    CallAfter(TimerAfter, &GameManager::LoadTimer);
    TurnONDongsAfterTransformation();
}

void GameManager::LoadTimer() {
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(true);
}

// The flying forms' camera would be freed after this; it is never held, so there is nothing to free.
void GameManager::LockFlyingCarCamera(float UnlockTime) {
    CallAfter(UnlockTime, &GameManager::UnlockFlyingCarCamera);
}

void GameManager::Cam_PlayerToEnemy_pos() { ShowAll({Camera_moving}); }

// The giver waits where the record says, with the record's words for the scene to speak.
void GameManager::InitializePreQuestData() {
    const Ref<QuestData> record = CurrentQuestData;
    if (!record) return;
    // Pose and dialogue are filled in separately, so a record without a starting position still
    // gives the giver its words and leaves it standing where it was.
    if (QuestStarterObject && record->QuestStarterPosition)
        QuestStarterObject->SetWorldPose(record->QuestStarterPosition->WorldPose());
    if (QuestStarterObject) {
        if (Ref<QuestStarter> giver = QuestStarterObject->Get<QuestStarter>()) {
            giver->NumberOfDialogs = record->NumberOfDialogs;
            giver->Dialogs = record->Dialogs;
            giver->QuestLocation = record->QuestLocation;
            giver->CharacterNumber = record->CharacterNumber;
        }
    }
    if (QuestVideoTextField) QuestVideoTextField->SetText(record->QuestVideoText);
}

// The flying forms get neither the sound nor the tutorial, and each of the two is skipped on its
// own if its service is absent.
void GameManager::show_indicator_fun() {
    if (Flying()) return;
    if (SoundManager::Instance) ShowAll({SoundManager::Instance->Idicator_tut_sound});
    if (setRectTransformPosition::instance) setRectTransformPosition::instance->show_tut();
}
