// The quest's end: the banner and the dance, a skin offered for an advert, the coins, the countdown to an
// advert and the way back to free roam, where the story moves on and the next call is armed. A quest from the
// mission board and a quest given up end the same way, but leave the story where it was.
#include <string>

#include "character/forms/transformation_animation_manager.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/flow/banner_rule.h"
#include "core/flow/global_timer.h"
#include "core/helpers/object_list.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ad_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/shop/kavrin_shop.h"
#include "gameplay/guides/unlock_new_character.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/manager/quest_scene.h"
#include "gameplay/missions/map_mission_manager.h"
#include "gameplay/navigation/map_path_creator.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_up_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace {

using quest_scene::Remote;

constexpr int QuestCoins = 1200;
// The tally on the passed screen: time, quest and reward, which it sums to the coins paid.
constexpr int TallyTime = 200, TallyQuest = 200, TallyReward = 800;
// Game time: the banner is read before the dance; the shop button comes back once play has settled.
constexpr float BannerSeconds = 4, ShopButtonDelay = 5, SecretModeDelay = 0.5f;
// Real time, for the game stands still meanwhile.
constexpr float OfferDelay = 0.3f, PassedScreenSeconds = 4, BeforeTapToContinue = 1;
constexpr int CountdownFrom = 3;
// The hero changes back into the robot before the board's guide; this is how long the change takes.
constexpr float RobotChangeSeconds = 4;
// The quest whose end hands over to the new character, and the one whose arrival opens the mission board.
constexpr int NewCharacterQuest = 1, MapBoardQuest = 2;
// The new character's skip offers, by the remote value; any other value offers none.
constexpr int SkipAfterCountdown = 1, SkipForFree = 2;
// The hero is put down this far above its place after the new character's scene, and lands.
constexpr float NewCharacterDrop = 2;
// Where the call timer stands through the new character's scene; the way back to free roam after its guide
// sets it afresh.
constexpr float CallAfterNewCharacter = 2;
// In `AdManager::SkinCh_Unlock`.
constexpr int RobotSkinLook = 1, LirraSkinLook = 2;

void Log(const std::string& event) { FbAnalytics::Instance().LogEvent(event); }

MapMissionManager* Board() { return MapMissionManager::instance.Ptr(); }
AdManager* Adverts() { return AdManager::Instance.Ptr(); }
SoundManager* Sounds() { return SoundManager::Instance.Ptr(); }

bool Aborting() { return Board() && Board()->isAbortQuest; }

void ShowModel(bool shown) { SetAllActive({quest_scene::HeroModel()}, shown); }

// The banner plays the jingle of the music object given.
void GiveBannerTheClipOf(const Ref<Object>& banner, const Ref<Object>& music) {
    if (!banner || !music) return;
    Ref<AudioSource> from = music->Get<AudioSource>();
    if (Ref<AudioSource> to = banner->Get<AudioSource>(); from && to) to->Clip = from->Clip;
}

void ShowInOrder(const std::vector<Ref<Object>>& looks, int index) {
    for (int i = 0; i < static_cast<int>(looks.size()); ++i) SetAllActive({looks[i]}, i == index);
}

// The dialogs are shared by every offer: each takes the buttons over from the last.
void Rebind(const Ref<Button>& button, GameManager& manager, void (GameManager::*action)()) {
    if (!button) return;
    button->OnClick.RemoveAdded();
    button->OnClick.Add(manager, action);
}

}  // namespace

// A second call while the first end runs would pay and dance again.
void GameManager::CompleteQuest() {
    if (questEndPending) return;
    questEndPending = true;
    SetAllActive({ShopBtn}, false);
    if (CurrentQuestData) {
        for (Ref<Object>& enemy : CurrentQuestData->Enemies_clone) {
            if (enemy) Destroy(*enemy);
            enemy = {};
        }
    }
    OnQuest = false;
    SetAllActive({QuestInstructionBox}, true);
    // The carried item's badge goes too: nothing else hides it, and it stood over the next quest.
    SetAllActive({AllPlayerControls, QuestKillBox, QuestCollectibleItemBox}, false);
    QuestKillCount = 0;
    if (MapPathCreator::Instance) MapPathCreator::Instance->HideLine();
    if (Sounds()) SetAllActive({Sounds()->BGM_Fight_start}, false);
    quest_scene::Report(CurrentQuest, "Complete_LirraRobot");
    FlashPowerUpText(CurrentQuest + 1);
    SetAllActive({MapCanvas}, false);
    if (CurrentQuestData && CurrentQuestData->ShowSpaceShip) {
        Object& ship = *CurrentQuestData->ShowSpaceShip;
        ship.Show();
        SetAllActive({ship.Child(0)}, true);
        for (const Ref<Component>& part : ship.GetAll<Component>()) part->Enable();
    }
    if (Aborting()) {
        if (Sounds()) {
            SetAllActive({Sounds()->SadBGM}, false);
            GiveBannerTheClipOf(PowerUpWindow, Sounds()->SadBGM);
        }
        if (QuestInstructionText) QuestInstructionText->SetText("Quest Aborted!");
        SetAllActive({QuestAbortedMap}, true);
        if (PowerUpText) PowerUpText->SetText("Quest Aborted Successfully");
        SetAllActive({PowerUpWindow}, true);
        QuestComplete_Celebration();
        return;
    }
    if (Sounds()) {
        Sounds()->GameplayMusicPlay();
        SetAllActive({Sounds()->BGM}, false);
    }
    if (QuestInstructionText) QuestInstructionText->SetText("Quest Completed!");
    MakeRigidBodyOnOff(true);
    CallAfter(BannerSeconds, &GameManager::QuestComplete_Celebration);
}

// The fourth quest's banner has always read with a single blank.
void GameManager::FlashPowerUpText(int a) {
    if (PowerUpText)
        PowerUpText->SetText(a == 4 ? "Congratulation! Mission Completed Successfully."
                                    : "Congratulation!  Mission Completed Successfully.");
    if (Sounds()) GiveBannerTheClipOf(PowerUpWindow, Sounds()->MissionAccomplishedSound);
    SetAllActive({PowerUpWindow}, true);
}

void GameManager::QuestComplete_Celebration() {
    if (Aborting()) return DeactivateQuest();
    PlayerCamera_OnOff(false);
    Log("QuestUpDanceStart");
    ShowModel(false);
    // The dance, with its own camera, takes the hero's place where the fight was.
    if (QuestUp_Celebration) {
        if (CurrentQuestData && !CurrentQuestData->EnemyLocations.empty() &&
            CurrentQuestData->EnemyLocations[0])
            QuestUp_Celebration->SetPosition(CurrentQuestData->EnemyLocations[0]->Position());
        QuestUp_Celebration->Show();
    }
    Settings::SetInt(keys::PanelTime, TallyTime);
    Settings::SetInt(keys::PanelQuest, TallyQuest);
    Settings::SetInt(keys::PanelReward, TallyReward);
    SetAllActive({ShopBtn, UserInterface, MapCanvas}, false);
    StartRoutine(QuestUpPanal());
}

// One skin is offered for each quest ended: the robot's until it is won, then Lirra's.
Routine GameManager::QuestUpPanal() {
    co_await RealSeconds(OfferDelay);
    const bool robotWon = Settings::GetInt(keys::RobotSkinGiven) == 1;
    const bool lirraWon = Settings::GetInt(keys::LirraSkinGiven) == 1;
    AdManager* ads = Adverts();
    if (Remote().GPQSkinUnlockPanelOnOff != 1 || (robotWon && lirraWon) || !ads) {
        afterCompleteVideo();
        co_return;
    }
    isRobotSkin = !robotWon;
    OfferSkin(*ads);
}

void GameManager::OfferSkin(AdManager& ads) {
    if (isRobotSkin) SHowTrafic();
    Time::SetScale(0);
    SetAllActive({QuestUp_Celebration}, false);
    SetAllActive({ads.CoinsDialogBox}, true);
    ads.RewardedImagesShow(isRobotSkin ? RewardImage::Skin : RewardImage::LirraSkin);
    const std::string who = isRobotSkin ? "Robot" : "Lirra";
    if (ads.CoinsBoxTextHeading) ads.CoinsBoxTextHeading->SetText(who + " Skin available");
    if (ads.CoinBoxTextDescription)
        ads.CoinBoxTextDescription->SetText("Watch a Video To Unlock " + who + " Skin");
    if (ads.RewardText) ads.RewardText->SetText(who + " new Skin Has been Unlocked ");
    Rebind(ads.WatchVideoBtn, *this, &GameManager::ShowRewarded);
    Rebind(ads.WatchAdBoxBackBtn, *this, &GameManager::DeclineSkinOffer);
}

// The passed screen that follows holds the game still again, as it does when no skin was offered.
void GameManager::DeclineSkinOffer() {
    if (AdManager* ads = Adverts())
        SetAllActive({ads->CoinsDialogBox, ads->RewardBox, ads->VideoNotAvailableDialogBox}, false);
    Time::SetScale(1);
    if (isRobotSkin) SHowTrafic();
    StartRoutine(showAds());
}

void GameManager::ShowRewarded() {
    AdsManagerWrapper* adverts = AdsManagerWrapper::Instance.Ptr();
    if (adverts && adverts->IsRewardedInterstitialAvailable()) {
        adverts->ShowRewardedInterStitial({*this, &GameManager::NewSkinUnlocked});
        return;
    }
    AdManager* ads = Adverts();
    if (!ads) return afterCompleteVideo();
    Time::SetScale(0);
    SetAllActive({ads->VideoNotAvailableDialogBox}, true);
    Rebind(ads->CloseBtnADNotAvaible, *this, &GameManager::CloseNoVideoForSkin);
}

// The offer goes with it: left up behind the passed screen, its other answer would pay the coins again.
void GameManager::CloseNoVideoForSkin() {
    if (AdManager* ads = Adverts())
        SetAllActive({ads->VideoNotAvailableDialogBox, ads->CoinsDialogBox}, false);
    Time::SetScale(1);
    SHowTrafic();
    StartRoutine(showAds());
}

// The skin is the player's at once: the shop grants it bought and equipped, and stores it.
void GameManager::NewSkinUnlocked() {
    AdManager* ads = Adverts();
    if (!ads) return;
    if (KavrinShop::Instance) {
        if (isRobotSkin) {
            KavrinShop::Instance->UnlockRobotSkinNumber(1);
        } else {
            KavrinShop::Instance->UnlockLirraSkinNumber(1);
        }
    }
    ShowInOrder(ads->SkinCh_Unlock, isRobotSkin ? RobotSkinLook : LirraSkinLook);
    Settings::SetInt(isRobotSkin ? keys::RobotSkinGiven : keys::LirraSkinGiven, 1);
    Rebind(ads->RewardedCompleteBackBtn, *this, &GameManager::LeaveSkinReward);
    SetAllActive({ads->VideoNotAvailableDialogBox, ads->CoinsDialogBox}, false);
    SetAllActive({ads->RewardBox}, true);
    Time::SetScale(1);
}

void GameManager::LeaveSkinReward() {
    StartRoutine(showAds());
    if (AdManager* ads = Adverts()) SetAllActive({ads->RewardBox}, false);
}

void GameManager::afterCompleteVideo() { StartRoutine(showAds()); }

// The passed screen with its coins, then three seconds counted down to an advert.
Routine GameManager::showAds() {
    isDogsOn = false;
    StopEnemyDogs();
    SetAllActive({PassedScreen}, true);
    if (AdsManagerWrapper::Instance) ApplyBannerRule();
    addcoins(QuestCoins);
    SetAllActive({QuestUp_Celebration}, false);
    Time::SetScale(0);
    co_await RealSeconds(PassedScreenSeconds);
    AdManager* ads = Adverts();
    if (ads) SetAllActive({ads->CountDownText}, true);
    for (int left = CountdownFrom; left > 0; --left) {
        if ((ads = Adverts()) && ads->showingAdText)
            ads->showingAdText->SetText(std::to_string(left) + " Seconds");
        co_await RealSeconds(1);
    }
    if ((ads = Adverts())) SetAllActive({ads->CountDownText, ads->LirraSkinCh, ads->RobotSkinCh}, false);
    if (QuestUpManager) QuestUpManager->canLerpScore = false;
    SetAllActive({PassedScreen}, false);
    AdsManagerWrapper* adverts = AdsManagerWrapper::Instance.Ptr();
    if (adverts && adverts->IsInterstitialAvailable()) {
        adverts->ShowInterstitial();
        AfterQuestEndAd();
        co_return;
    }
    if (adverts) adverts->HiderectBanner();
    Audio::SetVolume(1);
    Time::SetScale(1);
    DeactivateQuest();
}

void GameManager::AfterQuestEndAd() {
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->HiderectBanner();
    StartRoutine(continueQuest());
}

// The advert break's manager ends the quest, or hands it to the rating panel, which ends it. Real time runs
// on under the advert, so the second is counted from its close: nothing may open behind it.
Routine GameManager::continueQuest() {
    while (Time::IsHeld()) co_await NextFrame();
    co_await RealSeconds(BeforeTapToContinue);
    if (AdManager* ads = Adverts()) {
        ads->TapToContinue();
    } else {
        DeactivateQuest();
    }
}

// The rating panel and the advert break may each ask for this more than once, and the break also when no
// quest was played: only the first call after a quest's end acts, or the story would skip a quest.
void GameManager::DeactivateQuest() {
    if (!questEndPending || NewCharacterOnItsWay()) return;
    // The second quest's end brings the new character first; its guide's end comes back here.
    if (CurrentQuest == NewCharacterQuest && !(Board() && Board()->MapQuestActive)) {
        UnlockNewCharacterManager_fun();
        if (NewCharacterOnItsWay()) return;
    }
    questEndPending = false;
    isDogsOn = false;
    StopEnemyDogs();
    Time::SetScale(1);
    if (Settings::GetInt(keys::SecretModeTimerDone) == 0 && GlobalTimer::Instance &&
        GlobalTimer::Instance->IsTimerStop && Settings::GetInt(keys::SecretModeUnlock) == 0)
        CallAfter(SecretModeDelay, &GameManager::LoadScrectMode);
    MapMissionManager* board = Board();
    const bool fromBoard = board && board->MapQuestActive;
    if (fromBoard) CurrentQuest = board->CurrentNormalQuestNo;
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowSmartBanner();
    SetAllActive({PassedScreen}, false);
    CallAfter(ShopButtonDelay, &GameManager::show_Shop);
    CallTimerStop = false;
    if (Sounds()) Sounds()->GameplayMusicPlay();
    PlayerCamera_OnOff(true);
    ShowModel(true);
    SetAllActive({QuestUp_Celebration}, false);
    Log("QuestUpDanceEnd");
    SetAllActive({UserInterface, MapCanvas, PlayerInterface, AllControls, AllPlayerControls}, true);
    SetAllActive({QuestCompletePopup, QuestInstructionBox}, false);
    CallScreenFirstTimeActive = false;
    QuestSpawning = false;
    QuestKillCount = WaveKillCount = 0;
    if (CurrentQuestKillsText) CurrentQuestKillsText->SetText("0");
    CallScreenTime = _CallScreenTimeDefault;
    if (!Aborting() && !fromBoard)
        CurrentQuest = CurrentQuest + 1 == TotalNumberOfQuests ? 0 : CurrentQuest + 1;
    if (CallManagerText && CurrentQuestData) CallManagerText->SetText(CurrentQuestData->QuestDescriptionText);
    CallScreenTimeActive = true;
    if (CallScreen) {
        SetAllActive({CallScreen->Child(1)}, false);
        SetAllActive({CallScreen->Child(0)}, true);
    }
    SetAllActive({FirstCallBox}, false);
    Settings::SetInt(keys::CurrentQuest, CurrentQuest);
    const std::vector<Ref<QuestData>>* quests =
        QuestDataHolder ? &QuestDataHolder->QuestDataContainer : nullptr;
    if (CurrentQuest < TotalNumberOfQuests && quests && CurrentQuest < static_cast<int>(quests->size())) {
        CurrentQuestData = (*quests)[CurrentQuest];
        Log("Comming_Quest_no" + std::to_string(CurrentQuest + 1));
        if (QuestInstructionText) QuestInstructionText->SetText("");
        if (QuestIncomingText) QuestIncomingText->SetText("New Quest Coming In");
        ShowIncomingQuestTime = true;
        SetAllActive({QuestInstructionBox}, true);
    } else {
        ShowIncomingQuestTime = CallScreenTimeActive = false;
        SetAllActive({QuestInstructionBox}, false);
        UseQuest = false;
    }
    SetAllActive({PassedScreen}, false);
    isQuestStartAtEnemyLocation = IsTimeStop = false;
    if (Sounds()) SetAllActive({Sounds()->BGM}, true);
    MakeRigidBodyOnOff(false);
    if (board) {
        board->MapQuestActive = board->isAbortQuest = false;
        board->MapIconSys();
    }
    if (Sounds()) Sounds()->GameplayMusicPlay();
    SetAllActive({NavigationInterface}, true);
    if (CurrentQuest == MapBoardQuest) MapQuest_tutorial_Start();
}

void GameManager::show_Shop() { SetAllActive({ShopBtn}, true); }

void GameManager::LoadScrectMode() {
    if (GlobalTimer::Instance) GlobalTimer::Instance->LoadSM();
}

// The story's third quest opens the mission board, once, with a short guide to it.
void GameManager::MapQuest_tutorial_Start() {
    if (CurrentQuest != MapBoardQuest || Settings::GetInt(keys::MapGuideDone) != 0) {
        if (Sounds()) {
            Sounds()->PlayTransformationSound(true);
            Sounds()->NExtQuestComing();
        }
        return;
    }
    IsTimeStop = true;
    SetAllActive({QuestUp_Celebration}, false);
    PlayerCamera_OnOff(true);
    ShowModel(true);
    TransformationAnimationManager* forms = TransformationAnimationManager::Instance.Ptr();
    if (forms && quest_scene::Form() != Players::Robot) {
        forms->Tramsformation_fun(Players::Robot);
        CallAfter(RobotChangeSeconds, &GameManager::OpenMapBoardGuide);
        return;
    }
    OpenMapBoardGuide();
}

bool GameManager::BoardGuideLeftUnfinished() const {
    return CurrentQuest == MapBoardQuest && Board() && Settings::GetInt(keys::MapQuestsOpened) != 0 &&
           Settings::GetInt(keys::MapGuideDone) == 0;
}

void GameManager::OpenMapBoardGuide() {
    SetAllActive({ShopBtn, UserInterface, MapCanvas, PlayerInterface, AllControls, AllPlayerControls}, true);
    SetAllActive({QuestCompletePopup, QuestInstructionBox}, false);
    Settings::SetInt(keys::MapQuestsOpened, 1);
    if (MapMissionManager* board = Board()) {
        board->MapQuestActive = board->isAbortQuest = false;
        // The box that the guide opens offers the start, no longer the lock.
        board->MapIconSys();
        board->CurrentMapQuest = board->Tutorial_select_quest;
        board->NextStep(0);
        board->MapMissionColliderONOFF(false);
        board->MapQuestBtn_ON_OFF(true);
    }
    SetAllActive({MapQuestButton}, true);
}

// After the second quest the new character is introduced, once; the remote record picks its skip offer.
// Without a way to skip it the scene still plays: the panther, and the board's guide after it, come to
// every player.
void GameManager::UnlockNewCharacterManager_fun() {
    const int unlocked = Settings::GetInt(keys::UnlockedCharacter);
    if (CurrentQuest == MapBoardQuest && unlocked == 1) return MapQuest_tutorial_Start();
    if (CurrentQuest != NewCharacterQuest || Aborting() || unlocked != 0) return;
    const ServerGameData remote = Remote();
    if (remote.PantherCSOnOff == SkipAfterCountdown) {
        isPanter_CutScen = true;
        SetAllActive({timerTextBg}, true);
        currentTime = static_cast<float>(remote.PantherCSSkipTime);
        TimerStart = true;
        isTimercomplete = false;
        if (Skip_btn) {
            Skip_btn->Hide();
            if (Ref<Control> button = Skip_btn->Get<Control>()) button->SetInteractable(false);
        }
    } else if (remote.PantherCSOnOff == SkipForFree) {
        SetAllActive({skipPanterCusenBtn_withoutad}, true);
    }
    SetAllActive({QuestUp_Celebration}, false);
    PlayerCamera_OnOff(false);
    ShowModel(false);
    SetAllActive({HudCanvas}, false);
    IsTimeStop = true;
    UnlockNewCharacter* unlock = UnlockNewCharacter::instanc.Ptr();
    const Ref<Object> hero = quest_scene::HeroModel();
    if (unlock && unlock->PlayerPos && hero) {
        const Object& place = *unlock->PlayerPos;
        hero->SetPosition(place.Position() + Vec3(0, NewCharacterDrop, 0));
        hero->SetWorldEuler({0, place.WorldEuler().y, 0});
    }
    Log("QuestUpDanceEnd");
    if (unlock) unlock->StartCortine();
    SetAllActive({MapCanvas}, false);
    Settings::SetInt(keys::UnlockedCharacter, 1);
    CallScreenTime = CallAfterNewCharacter;
}

bool GameManager::NewCharacterOnItsWay() const {
    return UnlockNewCharacter::instanc && UnlockNewCharacter::instanc->InProgress();
}
