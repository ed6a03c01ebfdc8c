// What kills, pick-ups and the city's stations hand the hero: coins, flash labels, the health pick-up and
// the hints.
#include <array>

#include "combat/robot_form/ammo_counter.h"
#include "core/settings/keys.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/missions/map_mission_manager.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace {

// By the id that the stations, the gun and the gangs ask with; 0 has none.
constexpr std::array<const char*, 8> Hints{
    "",
    "Use The Food Stand To Recharge Health.",
    "Use The Energy Charger To Recharge AMMO And Energy For Special Moves.",
    "Use The ATMs Around The City To Collect Coins.",
    "Go To An Energy Charger To Restore Energy For Special Moves.",
    "Go To An Energy Charger To Recharge AMMO.",
    "If You Hit Or Run Into Mob Gangsters, They Will Attack You, You Can Shoot Them To Earn Cash And "
    "Respect!",
    "Use The Cell Phone Button To Play Mission!",
};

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
    const bool known = MessageIdentifier > 0 && MessageIdentifier < static_cast<int>(Hints.size());
    if (known && InteractableTutorialText) InteractableTutorialText->SetText(Hints[MessageIdentifier]);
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
