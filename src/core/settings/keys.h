// Every key of the stored settings. Saved games hold these texts, so never correct their spelling. Values are
// integers unless noted, flags are 0 or 1, and an absent key reads 0.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace keys {

// Launch
inline constexpr const char* Version = "Version";                // a string: the version that ran last
inline constexpr const char* CurrentVersion = "CurrentVersion";  // the same, for `DeletePreviousData`
inline constexpr const char* TermsShown = "TermsShown";
inline constexpr const char* UserConsent = "userConsent";
inline constexpr const char* AppOpenShouldLoad = "AppOpenShouldLoad";
// MorvaneDataManager::ApplyFetched stores its text here, which is the defaults' JSON when the
// fetch brought none.
inline constexpr const char* RemoteRecord = "FireBaseConfigDataQX";  // a string, never read back
inline constexpr const char* Tutorial = "Tutorial";                  // only its presence counts
// CareerLevels::LevelComplete adds 1 to this and to the next key together, and to neither once the
// next one has reached the level total less 1.
inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* TotalUnlockedLevels = "TotalUnlockedLevels";
inline constexpr const char* IsWeaponEquipQuestComplete = "IsWeaponEquipQuestComplete";
inline constexpr const char* AdShownOnIntroScene = "AdShownOnIntroScene";
inline constexpr const char* CanShowAdOnGameplayStart = "CanShowAdOnGameplayStart";

// Secret mode
inline constexpr const char* SecretModeUnlock = "SecretModeUnlock";
// The text is spelt unlike the name, so a search of saved settings must look for
// ScrectModeTimerDone.
inline constexpr const char* SecretModeTimerDone = "ScrectModeTimerDone";
inline constexpr const char* SecretModeAdverts = "ModeAdAqty";
inline constexpr const char* LeftSecretMode = "kk";
inline constexpr const char* BossMode = "BossMod";
inline std::string CutScenePlayed(int quest) { return fmt::format("isCutScenePlayed{}", quest); }

// Economy
inline constexpr const char* Coins = "Coins";
inline constexpr const char* XP = "XP";
inline constexpr const char* FirstTimeInitialize = "FirstTimeInitialize";
inline constexpr const char* DailyRewardOpenFirstTime = "DailyRewardOpenFirstTime";
inline constexpr const char* KilledBots = "KilledBots";

// The figures on a quest's reward panel, which last only while it shows
inline constexpr const char* PanelQuest = "Quest";
// These plain words share one store with the other keys, so a new key that reused one would
// overwrite a figure.
inline constexpr const char* PanelReward = "Reward";
inline constexpr const char* PanelTime = "time";
inline constexpr const char* PanelTotal = "Total";

// Story
inline constexpr const char* CurrentQuest = "CurrentQuest";
// Differs from the next key's text only by the final 1, and the two hold separate values. Dropping
// the digit would merge them.
inline constexpr const char* IntroSeen = "FirstTimeCutScenePlayed1";
inline constexpr const char* TutorialSceneDone = "FirstTimeCutScenePlayed";
inline constexpr const char* TutorialPlayed = "TutorialPlayed";
inline constexpr const char* TutorialPlayed1 = "TutorialPlayed1";
inline constexpr const char* GamePlayFirstRun = "GamePlayFirstRun";
inline constexpr const char* ShopGuideDone = "shopTutorialFirstTime";
inline constexpr const char* MapGuideDone = "FirstTime_mapQuestTutorial";
inline constexpr const char* MapQuestsOpened = "lockedMapQuest";
inline constexpr const char* UnlockedCharacter = "UnlockedCharacter";
inline constexpr const char* RobotSkinGiven = "NewSkinunlocked";
inline constexpr const char* LirraSkinGiven = "NewLirraSkinunlocked";
// Quest 2 gives cutscenNo2, which is apart from the isCutScenePlayed2 that CutScenePlayed gives.
inline std::string AgentCutSceneSeen(int quest) { return fmt::format("cutscenNo{}", quest); }

// Hints that show once
inline constexpr const char* ATMTutorial = "ATMTutorial";
inline constexpr const char* EnergyChargerTutorial = "EnergyChargerTutorial";
inline constexpr const char* HealthStandTutorial = "HealthStandTutorial";
inline constexpr const char* ShowToggle = "ShowToogle";
inline constexpr const char* StaminaPanel = "StaminaPanel";
inline constexpr const char* StaminaPanelSecond = "StaminaPanelSecond";

// Carousels
inline constexpr const char* SelectedRobot = "SelectedRobot";
inline constexpr const char* SelectedCar = "SelectedCar";
inline constexpr const char* SelectedAnimal = "SelectedAnimal";
inline constexpr const char* RobotUnlocked = "RobotUnlocked";
inline constexpr const char* CarUnlocked = "CarUnlocked";
inline constexpr const char* AnimalUnlocked = "AnimalUnlocked";
// RobotUnlocked with 2 gives RobotUnlocked2. A key that ended in a digit could clash: X1 with 2
// and X with 12 both give X12.
inline std::string Unlocked(std::string_view key, int index) { return fmt::format("{}{}", key, index); }

// Shop. Nothing parts the numbers of a key, so a category holds ten items at most.
inline constexpr const char* CurrentItemIndex = "CurrentItemIndex";
inline constexpr const char* DefaultPlayerChosen = "CalloneTime";
// Category 1 with item 2 gives isBought12. Items 0 to 9 take one digit, so the last digit is the
// item. An item 12 in category 1 would share isBought112 with item 2 of category 11.
inline std::string IsBought(int category, int item) { return fmt::format("isBought{}{}", category, item); }
inline std::string IsEquipped(int category, int item) {
    return fmt::format("isEquipped{}{}", category, item);
}
inline std::string IsBoughtByDefault(int category, int item) {
    return fmt::format("isBoughtByDefault{}{}", category, item);
}
// The sub-item's text follows the two numbers, so category 1, item 2 and sub-item Gun end in
// 12Gun. An empty sub-item leaves just the numbers at the end.
inline std::string AdvertsWatched(int category, int item, std::string_view subItem) {
    return fmt::format("CurrentWatchedVideosthisItem{}{}{}", category, item, subItem);
}
inline std::string VideoWatchForItem(int category, std::string_view id) {
    return fmt::format("CurrentVideoWatchForthisItem{}{}", category, id);
}
// The id comes first and no category is in the text: Bat gives BatBought, and two items with the
// same id would share the key.
inline std::string ItemBought(std::string_view id) { return fmt::format("{}Bought", id); }
inline std::string ItemEquipped(std::string_view id) { return fmt::format("{}Equipped", id); }

// Skins, which are read with -1 for an absent key
inline constexpr const char* RobotSkin = "Robot_EquippedSkin";
// The -1 is needed because a plain read gives 0 for an absent key, which could not be told from a
// stored 0.
inline constexpr const char* CarSkin = "Car_EquippedTruckSkin";
inline constexpr const char* LirraSkin = "Lirra_EquippedBikeSkin";
inline constexpr const char* PantherSkin = "Panther_equippedSkinIndex";
inline constexpr const char* CrocodileSkin = "Crocodile_equippedSkinIndex";
inline constexpr const char* EagleSkin = "Eagle_equippedSkinIndex";

// Adverts and rating
inline constexpr const char* AlternateAd = "AlternateAd";
inline constexpr const char* Rated = "rateus";
inline constexpr const char* StoreReviewShown = "ShowGoogleRating";
// Number 7 gives Lock7. The number is written as it comes, with no check of its range.
inline std::string AbilityLock(int number) { return fmt::format("Lock{}", number); }

}  // namespace keys
