// Taking over what stands parked: the offer, the scan of the hero's rig, and the new rig put where the
// parked object stood, in its paint.
#include "character/forms/pickable_car_info.h"
#include "character/forms/transformation_animation_manager.h"
#include "core/helpers/object_list.h"
#include "frontend/adverts/ad_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/manager/quest_scene.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using quest_scene::Remote;

// A scene may lack the object, so an empty reference is skipped and callers need no check of their
// own.
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& text, const std::string& words) {
    if (text) text->SetText(words);
}

}  // namespace

// Unless the remote setting is 1, the take-over starts at once. Otherwise the offer is filled in
// for the car of the current trigger id, and its buttons decide whether `PickableCar_fun` runs.
void GameManager::Pick_PickableEnv_Car_fun_Transformation() {
    if (Remote().Pickable_ONOFF_Ad != 1) {
        PickableCar_fun();
        return;
    }
    AdManager* ads = AdManager::Instance.Ptr();
    const Ref<pickableCarinfo> car = CurrentTriggerCar();
    if (!ads || !car) return;
    // Time stops only after both checks have passed, since the buttons wired below are what set it
    // going again.
    Time::SetScale(0);
    SetShown(ads->CoinsDialogBox, true);
    // The first set's stage has a picture for what stands in the city to be taken.
    ads->RewardedImagesShow(RewardImage::EnvCar);
    SetText(ads->CoinsBoxTextHeading, "Pick " + car->Name);
    SetText(ads->CoinBoxTextDescription, "Do You Want To Watch a Video To Pick " + car->Name);
    SetText(ads->RewardText, "You have  Unlocked  " + car->Name);
    if (ads->WatchVideoBtn) {
        // The dialog is reused for each offer. Without this, a second offer would leave two
        // handlers on the button, and one click would run both.
        ads->WatchVideoBtn->OnClick.RemoveAdded();
        ads->WatchVideoBtn->OnClick.Add(*this, [this] {
            AdsManagerWrapper* adverts = AdsManagerWrapper::Instance.Ptr();
            // With no video ready the click changes nothing: the offer stays open and time stays
            // stopped.
            if (!adverts || !adverts->IsRewardedVideoAvailable()) return;
            adverts->ShowRewardedVideo({*this, &GameManager::PickableCar_fun});
            if (AdManager::Instance) SetShown(AdManager::Instance->CoinsDialogBox, false);
        });
    }
    if (ads->WatchAdBoxBackBtn) {
        ads->WatchAdBoxBackBtn->OnClick.RemoveAdded();
        ads->WatchAdBoxBackBtn->OnClick.Add(*this, [] {
            if (AdManager* dialogs = AdManager::Instance.Ptr()) {
                SetAllActive(
                    {dialogs->CoinsDialogBox, dialogs->RewardBox, dialogs->VideoNotAvailableDialogBox},
                    false);
            }
            // Outside the check, so that time runs again even when the dialogs are gone by the
            // time of the click.
            Time::SetScale(1);
        });
    }
}

// The same take-over, paid for with a rewarded interstitial. When none is ready, a notice opens
// instead, and closing it drops the offer too and restarts time.
void GameManager::ShowRewarded_ad() {
    AdsManagerWrapper* adverts = AdsManagerWrapper::Instance.Ptr();
    AdManager* ads = AdManager::Instance.Ptr();
    if (adverts && adverts->IsRewardedInterstitialAvailable()) {
        adverts->ShowRewardedInterStitial({*this, &GameManager::PickableCar_fun});
        if (ads) SetShown(ads->CoinsDialogBox, false);
        return;
    }
    if (!ads) return;
    SetShown(ads->VideoNotAvailableDialogBox, true);
    if (ads->CloseBtnADNotAvaible) {
        ads->CloseBtnADNotAvaible->OnClick.RemoveAdded();
        ads->CloseBtnADNotAvaible->OnClick.Add(*this, [] {
            if (AdManager* dialogs = AdManager::Instance.Ptr())
                SetAllActive({dialogs->VideoNotAvailableDialogBox, dialogs->CoinsDialogBox}, false);
            Time::SetScale(1);
        });
    }
}

// Both the advert routes and the route without one end here. It closes the dialogs, hides the
// controls and starts the scan; `RobotScan_fun` does the exchange once the active form's
// `ScanTime` is over.
void GameManager::PickableCar_fun() {
    StartRoutine(Traffic_on());
    if (AdManager* ads = AdManager::Instance.Ptr()) {
        // The second set's picture is the one that callers show.
        if (ads->RewardimageBox1) ads->RewardimageBox1->Self().Hide();
        SetAllActive({ads->CoinsDialogBox, ads->VideoNotAvailableDialogBox, ads->CoinsDialogBox1,
                      ads->VideoNotAvailableDialogBox1},
                     false);
    }
    // Must come before the scan: `CallAfter` counts game time, so at scale 0 `RobotScan_fun` would
    // never be reached.
    Time::SetScale(1);
    TransformationAnimationManager* forms = TransformationAnimationManager::Instance.Ptr();
    if (!forms) return;
    isTransforming = true;
    CallTimerStop = true;
    for (const PlayersData& record : forms->PlayerData) SetShown(record.PlayerControles, false);
    const PlayersData& active = TransformationAnimationManager::Active();
    SetShown(active.ScanObject, true);
    SetAllActive({UserInterface, MapCanvas}, false);
    CallAfter(active.ScanTime, &GameManager::RobotScan_fun);
}

// The car is looked up afresh, so the trigger id at the end of the scan decides what is taken.
// Each way out clears `isTransforming` and `CallTimerStop`, which `PickableCar_fun` set.
void GameManager::RobotScan_fun() {
    TransformationAnimationManager* forms = TransformationAnimationManager::Instance.Ptr();
    if (!forms) {
        isTransforming = CallTimerStop = false;
        return;
    }
    const Ref<pickableCarinfo> car = CurrentTriggerCar();
    const Players form = car ? car->TakeOverForm() : Players::PickableCar;
    PlayersData& into = forms->PlayerData[static_cast<int>(form)];
    // Checked before any form is hidden, so that giving up can still bring the old one back.
    // Without a car, the form chosen above is only a placeholder for the index.
    if (!car || !into.PlayerModel) {
        AbandonTakeOver();
        return;
    }
    // Has to precede the change of `CurrentAcivePlayer`, while `Active()` still means the form
    // that was scanned.
    SetShown(TransformationAnimationManager::Active().ScanObject, false);
    if (SoundManager::Instance) SoundManager::Instance->PlayTransformationSound(true);
    if (form == Players::Wolf) Log::Debug("122");
    if (form == Players::PickableCar) Log::Debug("111");
    forms->CurrentAcivePlayer = form;

    // Every form goes off, the new one included, so that just one is on after the switch below.
    for (const PlayersData& record : forms->PlayerData)
        SetAllActive({record.PlayerModel, record.PlayerCamera, record.PlayerControles}, false);
    StandCarArrows_fun(false);

    Object& parked = car->Self();
    into.PlayerModel->SetPosition(parked.Position());
    // Only the heading is kept: a car parked at angles (10, 90, 5) gives a rig at (0, 90, 0),
    // upright on a slope.
    into.PlayerModel->SetRotation(Euler(0, parked.WorldEuler().y, 0));
    Activate_all_Env_pickableCar();
    parked.Hide();

    SetAllActive({into.PlayerModel, into.PlayerCamera, into.PlayerControles}, true);
    SetShown(pickCar_button, false);
    SetAllActive({UserInterface, MapCanvas}, true);

    if (MapUI) {
        MapUI->UpdateCameraAndPlayer(into.PlayerCamera ? into.PlayerCamera->Get<Camera>() : nullptr,
                                     into.PlayerModel);
        MapUI->ShowMiniMapUI();
    }
    DisconnectStickyInput();
    SetShown(into.Transformation_btn, true);
    CallTimerStop = false;
    isTransforming = false;
}

// Undoes what `PickableCar_fun` hid, and relies on `CurrentAcivePlayer` being unchanged. Only the
// old form's controls return, though those of all forms were switched off.
void GameManager::AbandonTakeOver() {
    Log::Warning("The take-over of parked object {} has nothing to put the hero in", current_triggerCar_Id);
    const PlayersData& old = TransformationAnimationManager::Active();
    SetShown(old.ScanObject, false);
    SetAllActive({old.PlayerModel, old.PlayerCamera, old.PlayerControles, UserInterface, MapCanvas}, true);
    CallTimerStop = false;
    isTransforming = false;
}

// More than a lookup: it also copies the car's paint into `tex` and the `PickableCarmatis`
// material, so even making an offer changes them. Null when no car has the id. If several share
// it, the last is returned.
Ref<pickableCarinfo> GameManager::CurrentTriggerCar() {
    Ref<pickableCarinfo> found;
    for (const Ref<pickableCarinfo>& car : allEnvPickable_Cars) {
        if (!car || car->ID != current_triggerCar_Id) continue;
        found = car;
        // An ATV, or a car without a material, is still found but leaves the earlier paint in
        // place.
        if (car->isThisATVCar || !car->CarMaterial) continue;
        tex = car->CarMaterial->texture;
        if (PickableCarmatis) PickableCarmatis->texture = tex;
    }
    return found;
}

void GameManager::StandCarArrows_fun(bool on) { SetAllActive(StandCarArrows, on); }

// Brings back what was taken earlier: after car 3 and then car 5, car 3 stands in the city again
// while `RobotScan_fun` hides car 5.
void GameManager::Activate_all_Env_pickableCar() {
    for (const Ref<pickableCarinfo>& car : allEnvPickable_Cars) {
        if (car && car->ID != current_triggerCar_Id) car->Self().Show();
    }
}
