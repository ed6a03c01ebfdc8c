/*
 * Stands between the stamina count, which `FreeMovementAbility` owns, and what the player sees of
 * it. PanelOn and PanelOff work as a pair on the global time scale, so a panel that is opened must
 * be closed through PanelOff for the game to go on.
 */
#include "character/movement/stamina_handler.h"

#include "character/movement/free_movement_ability.h"
#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"

namespace {

bool RemoteSwitchOn() { return MorvaneDataManager::Instance && RemoteData().Stamina == 1; }

}  // namespace

// True also means that `Instance` is set, which `SpendStamina` relies on when it dereferences it.
bool StaminaHandler::IsOn() { return RemoteSwitchOn() && Instance; }

void StaminaHandler::OnCreate() {
    Instance = this;
    if (StaminaBar) StaminaBar->SetActive(RemoteSwitchOn());
}

void StaminaHandler::UpdateStaminaUI(float Am) {
    if (UIImage) UIImage->SetFillAmount(Am);
}

void StaminaHandler::SetBlinking(bool blinking) {
    if (!UIImage) return;
    if (const Ref<Animator> blinker = UIImage->Get<Animator>()) blinker->SetEnabled(blinking);
}

void StaminaHandler::PanelOn() {
    if (!RemoteSwitchOn()) return;
    Time::SetScale(0);
    if (Panel) Panel->Show();
}

void StaminaHandler::PanelOff() {
    Time::SetScale(1);
    if (Panel) Panel->Hide();
}

void StaminaHandler::Watch_RewardedAd() {
    const Ref<AdsManagerWrapper> adverts = AdsManagerWrapper::Instance;
    if (adverts && adverts->IsRewardedInterstitialAvailable()) {
        adverts->ShowRewardedInterStitial({*this, &StaminaHandler::CompletedAd});
    }
    // Runs whether or not an advert was available; the refill comes separately, through
    // `CompletedAd`.
    PanelOff();
}

void StaminaHandler::CompletedAd() {
    if (Tpi) {
        Tpi->Stamina = 1;
        // Also clears `tired`, without which a full bar would still refuse the sprint until a
        // later step.
        Tpi->FullHealth();
    }
    UpdateStaminaUI(1);
}
