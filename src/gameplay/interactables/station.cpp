/*
 * One trigger entry drives a whole use: the base class marks the station used, hides the glow,
 * calls Serve, shows the hint if due, calls AfterUse and schedules Recharge, which opens the
 * station again. The derived classes fill in the reward, the stored key, the hint number and the
 * analytics event. A missing game manager, sound manager or ammo counter drops its own effect and
 * the rest goes on.
 */
#include "gameplay/interactables/station.h"

#include "combat/robot_form/ammo_counter.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/settings/keys.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/storage/settings.h"

namespace {

SoundManager* Sounds() { return SoundManager::Instance ? &*SoundManager::Instance : nullptr; }

}  // namespace

void Station::OnTriggerEnter(Collider& other) {
    // The tag may sit on the collider's own object or on its owner, so a part of the player
    // without the tag still counts.
    if (Once || !(other.Self().HasTag(tags::Player) || other.Owner().HasTag(tags::Player))) return;
    // Set before serving, so another of the player's colliders coming in gets no second reward.
    Once = true;
    if (Particles) Particles->Hide();
    Serve();
    ShowFirstUseHint();
    AfterUse();
    CallAfter(RechargeTime(), &Station::Recharge);
}

// The developer's switch shows the hint at every use and stores nothing, so it can be looked at again.
void Station::ShowFirstUseHint() {
    const bool firstUse = Settings::GetInt(TutorialKey()) == 0;
    const bool everyUse = GameManager::Instance && GameManager::Instance->DeveloperTutorialWindowOverride;
    if (!firstUse && !everyUse) return;
    if (!everyUse) Settings::SetInt(TutorialKey(), 1);
    if (GameManager::Instance) GameManager::Instance->ShowInteractableTutorialBox(Hint());
    // With the developer's switch on, a flag of 0 stays 0 and this runs at every use; once the
    // flag is 1, the hint still shows but this does not run.
    if (firstUse) OnFirstUse();
}

void Station::Recharge() {
    Once = false;
    if (Particles) Particles->Show();
}

// The cash machine pays through the counter, which keeps the coins only while a quest is not being given up.
void ATMTrigger::Serve() {
    if (GameManager::Instance) GameManager::Instance->addcoins(Coins);
    if (SoundManager* sounds = Sounds()) sounds->PlayATMSound();
    if (CoinShower) CoinShower->Restart();
}

const char* ATMTrigger::TutorialKey() const { return keys::ATMTutorial; }

void ATMTrigger::AfterUse() { FbAnalytics::Instance().LogEvent("ATMAccessed"); }

void FoodStallTrigger::Serve() {
    if (GameManager::Instance) GameManager::Instance->AddHealth(HealthPoints);
    if (SoundManager* sounds = Sounds()) sounds->PlayHealthPickUpSound();
    if (SalesWoman) SalesWoman->SetTrigger("GiveHealth");
}

const char* FoodStallTrigger::TutorialKey() const { return keys::HealthStandTutorial; }

// Hung on the first use, while the other two stations log every use through AfterUse.
void FoodStallTrigger::OnFirstUse() { FbAnalytics::Instance().LogEvent("FoodStallAccessed"); }

// The guns' refill comes with the guns.
void EnergyChargerTrigger::Serve() {
    if (GameManager::Instance) GameManager::Instance->AddEnergy(Energy);
    if (AmmoCounter::Instance) AmmoCounter::Instance->RechargeAmmo();
    if (SoundManager* sounds = Sounds()) sounds->PlayEnergyChargerSound();
}

const char* EnergyChargerTrigger::TutorialKey() const { return keys::EnergyChargerTutorial; }

void EnergyChargerTrigger::AfterUse() { FbAnalytics::Instance().LogEvent("EnergyChargerAccessed"); }
