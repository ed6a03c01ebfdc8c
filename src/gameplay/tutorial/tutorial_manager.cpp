/*
 * Runs the training yard by showing and hiding wired objects, and answers its buttons for guns,
 * inventory, hints and kill effects. Creation publishes the shared instance; StartTutorial hands
 * over to ActivateTutorial after a delay, and EndTutorial brings up the closing window. How far
 * the lessons have come is not stored but read back from which windows are active.
 */
#include "gameplay/tutorial/tutorial_manager.h"

#include "combat/robot_form/ammo_counter.h"
#include "combat/weapons/character_inventory.h"
#include "core/flow/global_timer.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/manager/station_hints.h"
#include "platform/base/time.h"
#include "platform/ui/text.h"

namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TutorialManager::OnCreate() {
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowSmartBanner();
    Instance = this;
}

void TutorialManager::StartTutorial() { CallAfter(OpenDelay, &TutorialManager::ActivateTutorial); }

void TutorialManager::ActivateTutorial() {
    SetShown(UserControlsTutorial, true);
    SetShown(TutorialManagers, true);
    SetShown(TutorialStartWindow, false);
}

void TutorialManager::EndTutorial() {
    SetShown(TutorialEndWindow, true);
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(false);
}

// EndTutorial leaves TutorialManagers showing, so it is the end window's test that turns this
// false.
bool TutorialManager::LessonsUnderWay() const {
    const auto shown = [](const Ref<Object>& object) { return object && object->IsActive(); };
    return shown(TutorialManagers) && !shown(TutorialStartWindow) && !shown(TutorialEndWindow);
}

// 0 and below are bare fists, and take the ammunition window away.
void TutorialManager::ActivateGun(int a) {
    CurrentGun = a;
    if (TPI) TPI->OnEquipWeapon(a);
    // CurrentGun and TPI are up to date by now; only the ammunition window is skipped.
    if (TutorialActive || !AmmoCounterWindow) return;
    AmmoCounter& window = *AmmoCounterWindow;
    if (a <= NoGun) {
        window.Self().Hide();
        window.GunEquipped = false;
    } else {
        window.Self().Show();
        // Guns count from 1 and the window from 0, so gun 3 selects 2.
        window.SelectedWeapon = a - 1;
        window.GunEquipped = true;
    }
}

void TutorialManager::OpenInventory() {
    SetShown(InventoryInterface, true);
    // Game time stands still until CloseInventory, so a StartTutorial delay that is still running
    // waits too.
    Time::SetScale(0);
}

void TutorialManager::CloseInventory() {
    SetShown(InventoryInterface, false);
    Time::SetScale(1);
}

void TutorialManager::ShowInteractableTutorialBox(int MessageIdentifier) {
    if (InteractableTutorialWindow && !InteractableTutorialWindow->IsShown())
        InteractableTutorialWindow->Show();
    if (const char* hint = station_hints::Hint(MessageIdentifier); hint && InteractableTutorialText)
        InteractableTutorialText->SetText(hint);
}

void TutorialManager::EnableParticlesOnKillingTrafficCars(Object& pos) {
    if (EffectOnDestroyTrafficCars.empty()) return;
    // Wrapped before use, so the index fits even if the list has become shorter. With three
    // effects the turns go 0, 1, 2, 0.
    if (currentkillingEffect >= static_cast<int>(EffectOnDestroyTrafficCars.size())) currentkillingEffect = 0;
    if (const Ref<Object>& effect = EffectOnDestroyTrafficCars[currentkillingEffect]) {
        effect->SetPosition(pos.Position());
        effect->Show();
    }
    // Moves on past an empty slot too, or the ring would stall there.
    ++currentkillingEffect;
}
