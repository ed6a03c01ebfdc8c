// Health, energy, the hurt overlay and death. Enemies hurt the hero only through `PlayerDamage`; the health
// kept here, not the rig's own hit points, is what ends the game.
#include "character/forms/transformation_animation_manager.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/object_list.h"
#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

// The energy controls at zero energy.
constexpr Color SpentTint{1, 0, 0};

int FullHealth() { return MorvaneDataManager::Instance ? std::max(RemoteData().PlayerHealth, 1) : 1; }

void ShowIfHidden(const Ref<Object>& object) {
    if (object && !object->IsShown()) object->Show();
}

}  // namespace

// While a call, a cut scene or a pan has taken the controls and the heads-up display away, the roaming
// enemies would wear the hero down with no chance to answer.
bool GameManager::ControlsInHand() const {
    const auto shown = [](const Ref<Object>& part) { return !part || part->IsActive(); };
    return shown(AllPlayerControls) && shown(UserInterface);
}

void GameManager::PlayerDamage(int Damage) {
    if (PlayerInvincible || !ControlsInHand()) return;
    Health -= Damage;
    UpdateHealthFiller(Damage, false);
    if (Health <= 0) Die();
    ActivateHurtScreen();
}

void GameManager::AddHealth(int HealthPoints) {
    Health = std::min(Health + HealthPoints, FullHealth());
    UpdateHealthFiller(HealthPoints, true);
    ShowIfHidden(HealthUpTextFlash);
}

void GameManager::AddEnergy(int EnergyPoints) {
    Energy = std::min(Energy + EnergyPoints, MaximumEnergy);
    ShowIfHidden(EnergyUpTextFlash);
    ShowIfHidden(EnergyShield);
    ToggleEnergyFunctions(true);
}

// Nothing else reads `Energy`: the moves that spend it are held back by the controls disabled at zero.
void GameManager::ConsumeEnergy(int EnergyPoints) {
    if (Energy <= 0) return;
    Energy -= EnergyPoints;
    if (Energy > 0) return;
    Energy = 0;
    ToggleEnergyFunctions(false);
}

// The image keeps its fill within 0..1, so a heal at full health leaves the bar full.
void GameManager::UpdateHealthFiller(int Value, bool Positive) {
    if (!HealthFiller) return;
    const float change = static_cast<float>(Value) * HealthUnit;
    HealthFiller->SetFillAmount(HealthFiller->FillAmount() + (Positive ? change : -change));
}

void GameManager::CheckDeath() {
    if (Health <= 0) Die();
}

// Ignored while the call timer is stopped (pause, shop, cut scenes): the next hit after that brings it, since
// the health stays at or below 0. Ignored for good once the player is on the way out, under the cover.
void GameManager::Die() {
    if (Dead || CallTimerStop || (DumyLoading && DumyLoading->IsActive())) return;
    SetAllActive({DeathScreen}, true);
    if (TransformationAnimationManager::Instance) {
        const PlayersData& form = TransformationAnimationManager::Active();
        const bool robot = TransformationAnimationManager::Instance->CurrentAcivePlayer == Players::Robot;
        if (robot && form.PlayerModel) {
            if (Ref<Animator> animator = form.PlayerModel->GetInTree<Animator>())
                animator->SetTrigger("Dead");
        }
        SetAllActive({form.PlayerControles}, false);
    }
    Audio::SetVolume(0);
    if (SoundManager::Instance) SoundManager::Instance->PlaySadBGM();
    SetAllActive({CallScreen, FirstCallBox}, false);
    SetAllActive({UserInterface, MapCanvas}, true);
    FbAnalytics::Instance().LogEvent("PlayerDead");
    CallAfter(FailedScreenDelay, &GameManager::ActivateFailedScreen);
    Dead = true;
}

// There is no revive: the failed screen offers only a restart and the way home.
void GameManager::ActivateFailedScreen() {
    Time::SetScale(0);
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    if (adverts.IsInterstitialAvailable()) adverts.ShowInterstitial();
    SetAllActive({MapCanvas}, false);
    SetAllActive({FailedScreen}, true);
}

void GameManager::ActivateHurtScreen() {
    HurtScreenTimer = HurtFrames;
    ShowIfHidden(HurtScreen);
}

void GameManager::ToggleEnergyFunctions(bool State) {
    const Color tint = State ? colors::White : SpentTint;
    if (EnergyLightningButton) {
        if (Ref<Image> image = EnergyLightningButton->Get<Image>()) image->SetColor(tint);
        EnergyLightningButton->SetInteractable(State);
    }
    if (JumpButtonSprite) {
        if (Ref<Image> image = JumpButtonSprite->Get<Image>()) {
            image->SetColor(tint);
            image->BlocksTouches = State;
        }
    }
    if (JumpButton) {
        if (Ref<TouchButton> jump = JumpButton->Get<TouchButton>()) jump->SetEnabled(State);
    }
    if (!State) ShowInteractableTutorialBox(EnergyHint);
}
