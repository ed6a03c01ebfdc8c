/*
 * Takes the robot from the ring's trigger, through an optional advert offer and a cut scene, into
 * the fight and back out. Entering the trigger stores this ring in `GameManager::RingFight`, which
 * the beaten opponent uses to call `FinishRingFight`. `PlayFightCutscene` hides the interface, the
 * hero and the fighters; the cut scene's `OnStopped` then calls `StartRingFight`, which shows them
 * again with the ring's controls. `Finish` waits out the celebration before it restores the
 * interface and the trigger. Time scale and `CallTimerStop` belong to the whole game, so what is
 * changed here has to be put back.
 */
#include "world/ring/ring_fight_manager.h"

#include "character/camera/robot_camera_controller.h"
#include "character/forms/transformation_animation_manager.h"
#include "combat/weapons/character_inventory.h"
#include "core/analytics/fb_analytics.h"
#include "core/helpers/object_list.h"
#include "core/remote/morvane_data_manager.h"
#include "core/tags.h"
#include "frontend/adverts/ad_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/ring/fighting_enemy.h"

namespace {

// Without a data manager the settings are default-made ones, so callers can compare fields without
// a null check.
ServerGameData Remote() { return MorvaneDataManager::Instance ? RemoteData() : ServerGameData{}; }

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& text, const char* words) {
    if (text) text->SetText(words);
}

// Points at the active form's data and is null while there is no form manager. Ask again after a
// wait instead of keeping the pointer, as the active form may have changed.
PlayersData* Hero() {
    return TransformationAnimationManager::Instance ? &TransformationAnimationManager::Active() : nullptr;
}

// The robot's own inventory: the fight is fought with the fists that it already has.
void HandFists() {
    if (GameManager::Instance) GameManager::Instance->ActivateGun(0);
    if (PlayersData* hero = Hero(); hero && hero->PlayerModel) {
        if (Ref<Zorvik::CharacterInventory> inventory = hero->PlayerModel->Get<Zorvik::CharacterInventory>())
            inventory->ActivateFist();
    }
}

}  // namespace

void RingFightManager::OnEnable() { Listen(); }

// Once only, however often it is asked: the scene may hand over the cut scene after the ring is enabled.
void RingFightManager::Listen() {
    if (!FightStartCutscene) return;
    FightStartCutscene->OnStopped.Remove(*this, &RingFightManager::StartRingFight);
    FightStartCutscene->OnStopped.Add(*this, &RingFightManager::StartRingFight);
}

void RingFightManager::OnDisable() {
    if (FightStartCutscene) FightStartCutscene->OnStopped.Remove(*this, &RingFightManager::StartRingFight);
}

void RingFightManager::OnTriggerEnter(Collider& other) {
    if (!other.Self().HasTag(tags::Player)) return;
    if (!TransformationAnimationManager::Instance ||
        TransformationAnimationManager::Instance->CurrentAcivePlayer != Players::Robot)
        return;
    SetShown(Particle, false);
    GameManager* game = GameManager::Instance.Ptr();
    if (!game) return;
    game->RingFight = this;
    // A setting of 1 puts up the button and leaves the start to the player; any other value goes
    // straight to `StartFight`.
    if (Remote().DirectBtnorPanel_FightRing == 1) {
        SetShown(game->RingFightButton, true);
    } else {
        StartFight();
    }
}

void RingFightManager::OnTriggerExit(Collider& other) {
    // Unlike the entry, this does not ask for the robot form, so a player who changed form inside
    // still clears the button and `RingFight` on leaving.
    if (!other.Self().HasTag(tags::Player)) return;
    SetShown(Particle, true);
    GameManager* game = GameManager::Instance.Ptr();
    if (!game) return;
    game->RingFight = nullptr;
    SetShown(game->RingFightButton, false);
}

void RingFightManager::StartFight() {
    AdManager* ads = AdManager::Instance.Ptr();
    // The offer needs both the remote switch at 1 and an advert manager; lacking either, the cut
    // scene plays at once.
    if (Remote().FightRing_ONOFF_Ad != 1 || !ads) {
        Time::SetScale(1);
        PlayFightCutscene();
        return;
    }
    if (GameManager* game = GameManager::Instance.Ptr()) {
        game->isDogsOn = false;
        game->StopEnemyDogs();
    }
    // The game stands still behind the offer. Each way out has to set the scale back to 1, as
    // `BackFromOffer`, `CloseNoVideo` and `PlayFightCutscene` do.
    Time::SetScale(0);
    SetShown(ads->CoinsDialogBox1, true);
    ads->RewardedImagesShow(RewardImage::FightRing);
    if (ads->RewardimageBox1) {
        ads->RewardimageBox1->SetSprite(Sprite::Icon("sports_mma"));
        ads->RewardimageBox1->Self().Show();
    }
    SetText(ads->CoinsBoxTextHeading1, "Fighting Ring");
    SetText(ads->CoinBoxTextDescription1, "Watch Video to Play in Fight Ring");
    SetText(ads->RewardText1, "You have  Unlocked Envirment Car. ");
    if (ads->WatchVideoBtn1) {
        // Handlers added by an earlier offer are removed first, so that a press answers this one
        // alone.
        ads->WatchVideoBtn1->OnClick.RemoveAdded();
        ads->WatchVideoBtn1->OnClick.Add(*this, &RingFightManager::ShowRewarded_ad);
    }
    if (ads->WatchAdBoxBackBtn1) {
        ads->WatchAdBoxBackBtn1->OnClick.RemoveAdded();
        ads->WatchAdBoxBackBtn1->OnClick.Add(*this, &RingFightManager::BackFromOffer);
    }
}

void RingFightManager::BackFromOffer() {
    if (GameManager::Instance) GameManager::Instance->isDogsOn = true;
    if (AdManager* ads = AdManager::Instance.Ptr())
        SetAllActive({ads->CoinsDialogBox1, ads->RewardBox1, ads->VideoNotAvailableDialogBox1}, false);
    Time::SetScale(1);
}

// The window that says there is no advert waits behind one that plays; the reward takes it away.
void RingFightManager::ShowRewarded_ad() {
    if (AdsManagerWrapper::Instance)
        AdsManagerWrapper::Instance->ItemPickAdsCheck({*this, &RingFightManager::PlayFightCutscene});
    AdManager* ads = AdManager::Instance.Ptr();
    if (!ads) return;
    SetShown(ads->VideoNotAvailableDialogBox1, true);
    if (ads->CloseBtnADNotAvaible1) {
        ads->CloseBtnADNotAvaible1->OnClick.RemoveAdded();
        ads->CloseBtnADNotAvaible1->OnClick.Add(*this, &RingFightManager::CloseNoVideo);
    }
}

void RingFightManager::CloseNoVideo() {
    if (AdManager* ads = AdManager::Instance.Ptr())
        SetAllActive({ads->VideoNotAvailableDialogBox1, ads->CoinsDialogBox1}, false);
    Time::SetScale(1);
}

void RingFightManager::PlayFightCutscene() {
    Time::SetScale(1);
    GameManager* game = GameManager::Instance.Ptr();
    // The timer is held only outside a quest; `Finish` releases it under the same condition.
    if (game && !game->OnQuest) game->CallTimerStop = true;
    if (AdManager* ads = AdManager::Instance.Ptr()) {
        SetAllActive({ads->VideoNotAvailableDialogBox, ads->CoinsDialogBox}, false);
        if (game && Remote().Traffic_OnOFF == 1)
            SetShown(game->TrafficSystem, GameManager::HasMemoryForTraffic());
        SetAllActive({ads->VideoNotAvailableDialogBox1, ads->CoinsDialogBox1}, false);
    } else if (game && Remote().Traffic_OnOFF == 1) {
        SetShown(game->TrafficSystem, GameManager::HasMemoryForTraffic());
    }
    if (game) {
        game->EndTornado_fun();
        SetShown(game->MasterUserInterface, false);
        // Pressed again in the fight, it would start the fight over.
        SetShown(game->RingFightButton, false);
    }
    // With the triggers off, the player's move into the ring cannot meet them and offer the fight
    // again.
    SetTriggerOn(false);
    if (PlayersData* hero = Hero()) SetShown(hero->PlayerModel, false);
    SetAllActive({Ring, Enemy}, false);
    // Subscribed before the cut scene is shown, since its end is what calls `StartRingFight`.
    Listen();
    if (FightStartCutscene) FightStartCutscene->Self().Show();
    FbAnalytics::Instance().LogEvent("RingFight_Cutscene");
}

void RingFightManager::StartRingFight(TimelineDirector& /*director*/) {
    GameManager* game = GameManager::Instance.Ptr();
    if (!game) return;
    SetAllActive({Ring, Enemy}, true);
    HandFists();
    // The first call came while the model was still hidden for the cut scene; this one chooses the
    // fists again once it is shown.
    CallAfter(FistsAgainDelay, &RingFightManager::selectMaleeWeapon);
    SetAllActive({game->HudCanvas, game->MapCanvas, game->MiniMapSmallCanvas}, false);
    PlayersData* hero = Hero();
    if (hero && hero->PlayerModel) {
        // Placed before it is shown, so the robot is not seen at its old spot outside.
        if (PlayerRingPosition) hero->PlayerModel->SetWorldPose(PlayerRingPosition->WorldPose());
        hero->PlayerModel->Show();
    }
    game->PlayerCamera_OnOff(true);
    if (hero && hero->PlayerCamera) {
        if (Ref<Zorvik::RobotCameraController> camera =
                hero->PlayerCamera->Get<Zorvik::RobotCameraController>())
            camera->HaradResetCamera();
    }
    SetShown(game->QuestInstructionBox, false);
    if (hero) SetShown(hero->PlayerControles, false);
    SetShown(game->PlayerRingControlls, true);
    SetShown(game->NavigationInterface, false);
    SetShown(game->MasterUserInterface, true);
    if (FightStartCutscene) FightStartCutscene->Self().Hide();
    if (Enemy) {
        // The opponent was shown further up, so its `OnEnable` has already filled health and swing
        // timer when the walk begins.
        if (Ref<FightingEnemy> opponent = Enemy->Get<FightingEnemy>()) opponent->SetTarget();
    }
    FbAnalytics::Instance().LogEvent("RingFight_Start");
}

void RingFightManager::selectMaleeWeapon() { HandFists(); }

void RingFightManager::FinishRingFight() {
    // A second call during the celebration starts it over, so two routines do not both restore the
    // scene.
    if (IsRoutineRunning(finishing)) StopRoutine(finishing);
    finishing = StartRoutine(Finish());
}

Routine RingFightManager::Finish() {
    GameManager* game = GameManager::Instance.Ptr();
    SetShown(Celebrations, true);
    if (game) SetShown(game->MasterUserInterface, false);
    if (PlayersData* hero = Hero()) SetShown(hero->PlayerModel, false);
    co_await Seconds(CelebrationSeconds);

    PlayersData* hero = Hero();
    if (hero) SetShown(hero->PlayerModel, true);
    SetShown(Celebrations, false);
    // Looked up again, like the hero above, because either may have changed or gone during the
    // wait.
    game = GameManager::Instance.Ptr();
    if (game) SetShown(game->MasterUserInterface, true);
    SetTriggerOn(true);
    SetShown(Particle, true);
    if (game) {
        if (hero) SetShown(hero->PlayerControles, true);
        SetAllActive({game->NavigationInterface, game->QuestInstructionBox}, true);
        SetShown(game->PlayerRingControlls, false);
        SetAllActive({game->HudCanvas, game->MapCanvas, game->MiniMapSmallCanvas}, true);
        // Only the position is set; the robot keeps the way it faced in the ring.
        if (hero && hero->PlayerModel && PlayerOutsidePosition)
            hero->PlayerModel->SetPosition(PlayerOutsidePosition->Position());
        game->ActivateGun(GunAfterFight);
        game->RingFight = nullptr;
        SetShown(game->RingFightButton, false);
        if (!game->OnQuest) game->CallTimerStop = false;
    }
    // The opponent hid itself when knocked out. Showing it runs its `OnEnable`, which refills bar
    // and health, and it stands idle because its reset cleared `isFightStart`.
    SetShown(Enemy, true);
    FbAnalytics::Instance().LogEvent("RingFight_End");
}

void RingFightManager::SetTriggerOn(bool on) {
    for (const Ref<Collider>& collider : Self().GetAll<Collider>()) {
        // Solid colliders are left as they are; only the triggers that offer the fight are
        // switched.
        if (collider->IsTrigger()) collider->SetEnabled(on);
    }
}
