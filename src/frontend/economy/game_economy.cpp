#include "frontend/economy/game_economy.h"

#include "core/settings/keys.h"
#include "core/singletons/keep_first.h"
#include "platform/storage/settings.h"

int GameEconomy::getCurrentCoins() { return Settings::GetInt(keys::Coins); }

// A copy that a later scene brings does all of this too before it goes, so every launch tidies the same way.
void GameEconomy::OnCreate() {
    for (int quest = 0; quest < ReplayedCutScenes; ++quest) Settings::Delete(keys::CutScenePlayed(quest));
    if (ResetPreferences) Settings::DeleteAll();
    if (Settings::GetInt(keys::FirstTimeInitialize) == 0) WriteDefaults();
    if (skipTutorial) Settings::SetInt(keys::TutorialSceneDone, 1);
    // The daily reward opens again once after every launch.
    Settings::Delete(keys::DailyRewardOpenFirstTime);
    KeepFirst(Instance, *this);
}

void GameEconomy::WriteDefaults() const {
    for (const PreferenceInt& preference : IntegerPreferences)
        Settings::SetInt(preference.Name, preference.Value);
    for (const PreferenceFloat& preference : FloatPreferences)
        Settings::SetFloat(preference.Name, preference.Value);
    for (const PreferenceString& preference : StringPreferences)
        Settings::SetString(preference.Name, preference.Value);
    Settings::SetInt(keys::FirstTimeInitialize, 1);
}
