/*
 * Keeps the first manager as the shared one and sets its launch flags from the stored settings.
 * Coins are not held in the object: they are read from and added to the settings at each call.
 */
#include "core/flow/global_game_manager.h"

#include "core/settings/keys.h"
#include "core/singletons/keep_first.h"
#include "platform/base/log.h"
#include "platform/storage/json_record.h"
#include "platform/storage/settings.h"

void GlobalGameManager::SetJsonData(const std::string& text) {
    // The read starts from the defaults, not from the current values, and `m_JsonData` is replaced
    // only once it has succeeded.
    JsonGameData data;
    const bool isRecord =
        ReadJson(text, {{"weaponIndex", &data.weaponIndex},
                        {"waitBeforeShowingAdInSeconds", &data.waitBeforeShowingAdInSeconds},
                        {"waitBeforeStartingWantedLevel", &data.waitBeforeStartingWantedLevel},
                        {"waitBeforeCoolDown", &data.waitBeforeCoolDown},
                        {"robotSpeedMultiplier", &data.robotSpeedMultiplier},
                        {"waitBeforeFirstQuestCall", &data.waitBeforeFirstQuestCall},
                        {"waitBeforeNextQuest", &data.waitBeforeNextQuest}});
    if (!isRecord) return Log::Warning("the game data is not a JSON object, and is ignored");
    m_JsonData = data;
}

int GlobalGameManager::getCurrentCoins() const { return Settings::GetInt(keys::Coins); }

void GlobalGameManager::addToCoins(int amount) { Settings::AddInt(keys::Coins, amount); }

void GlobalGameManager::tutorialCompleted() {
    Settings::SetInt(keys::Tutorial, 1);
    // `OnCreate` works this out only once, so the live flag has to change along with the stored
    // one.
    isTutorialLevel = false;
}

void GlobalGameManager::OnCreate() {
    if (!KeepFirst(Instance, *this)) return;
    // The key's presence counts, not its value: a stored 0 would end the tutorial as well.
    isTutorialLevel = !Settings::Has(keys::Tutorial);
    isFirstOpen = true;
}
