// What kills, pick-ups and the city's stations hand the hero: coins, flash labels, the health pick-up and
// the hints.
#include <array>

#include "combat/robot_form/ammo_counter.h"
#include "core/settings/keys.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/manager/station_hints.h"
#include "gameplay/missions/map_mission_manager.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace {

constexpr int AtmCoins = 100;

void ShowIfHidden(const Ref<Object>& object) {
    if (object && !object->IsShown()) object->Show();
}

}  // namespace

// Dropped while no mission board runs the scene or a quest is being given up.
void GameManager::addcoins(int amount) {
    const Ref<MapMissionManager>& board = MapMissionManager::instance;
    if (!board || board->isAbortQuest || !hudPanelHandler) return;
    hudPanelHandler->refreshView(amount, true);
}

void GameManager::UpdateEconmyText() {
    Coins = Settings::GetInt(keys::Coins);
    XP = Settings::GetInt(keys::XP);
    if (CoinsText) CoinsText->SetText(std::to_string(Coins));
    if (XpText) XpText->SetText(std::to_string(XP));
}

// It only counts and flashes: the coins of a kill come through `addcoins`.
void GameManager::RegisterEnemyKill(int value) {
    KillPoints = value;
    ++EnemyKillCount;
    ShowIfHidden(CoinsFlashText);
    ShowIfHidden(XPFlashText);
}

// Straight into the store, past the counter's count-up: nothing calls it but scene data.
void GameManager::AddCoinsByATM() {
    Coins += AtmCoins;
    if (CoinsText) CoinsText->SetText(std::to_string(Coins));
    Settings::SetInt(keys::Coins, Coins);
    ShowIfHidden(CoinsFlashText);
}

void GameManager::FlashRespectText() { ShowIfHidden(RespectFlashText); }

// The window hides itself; an unknown id shows it with the text that it had.
void GameManager::ShowInteractableTutorialBox(int MessageIdentifier) {
    ShowIfHidden(InteractableTutorialWindow);
    if (const char* hint = station_hints::Hint(MessageIdentifier); hint && InteractableTutorialText)
        InteractableTutorialText->SetText(hint);
}

void GameManager::ActivateHealthPickUp(Object& Position) {
    if (!HealthPickUpObject || HealthPickUpActive) return;
    HealthPickUpObject->SetWorldPose({Position.Position(), NoRotation});
    HealthPickUpObject->Show();
    HealthPickUpActive = true;
}

void GameManager::EnableParticlesOnKillingTrafficCars(Object& pos) {
    if (EffectOnDestroyTrafficCars.empty()) return;
    if (currentkillingEffect >= static_cast<int>(EffectOnDestroyTrafficCars.size())) currentkillingEffect = 0;
    if (const Ref<Object>& effect = EffectOnDestroyTrafficCars[currentkillingEffect]) {
        effect->SetPosition(pos.Position());
        effect->Show();
    }
    ++currentkillingEffect;
}

// 0 is bare fists. The jet robot's ammunition window follows the gun.
void GameManager::ActivateGun(int a) {
    CurrentGun = a;
    if (!AmmoCounter::Instance) return;
    AmmoCounter& window = *AmmoCounter::Instance;
    window.GunEquipped = a > 0;
    window.Self().SetActive(a > 0);
    if (a > 0) window.SelectedWeapon = a - 1;
}
