// Game-wide state that lasts across scenes: the mode, the career and some tuning.
#pragma once

#include <string>

#include "core/settings/career_levels.h"
#include "platform/scene/component.h"

enum class CurrentMode { CAREER, OPENWORLD };
enum class DifficultyLevel { easy, normal, hardcode };

// The field names are those of its JSON.
struct JsonGameData {
    int weaponIndex = 0;
    int waitBeforeShowingAdInSeconds = 200;
    float waitBeforeStartingWantedLevel = 2;
    float waitBeforeCoolDown = 2;
    float robotSpeedMultiplier = 1;
    int waitBeforeFirstQuestCall = 10;
    int waitBeforeNextQuest = 15;
};

class GlobalGameManager : public Component, public CareerLevels {
public:
    static inline Ref<GlobalGameManager> Instance;

    CurrentMode currentGameMode = CurrentMode::CAREER;
    DifficultyLevel difficultyLevel = DifficultyLevel::easy;
    JsonGameData m_JsonData;
    bool isTutorialLevel = false;
    bool isFirstOpen = false;
    std::string currentEquippedWeaponID;

    // Carried for content to set; no rule depends on them.
    std::string selectedLevel = "0-0";
    int maxScore = 0;
    int numberOfAi = 0;
    bool checkLowEndDevice = false;
    bool canShowAdOnGpStart = false;
    bool skipTutorial = true;
    bool testing = true;
    bool uiOpenGaragePanelAutoMatically = false;

    CurrentMode GetCurrentMode() const { return currentGameMode; }
    float GetRobotSpeedMultiplier() const { return m_JsonData.robotSpeedMultiplier; }
    // Text that is not a JSON object changes nothing, and is a warning.
    void SetJsonData(const std::string& text);

    void SetEquippedWeapon(std::string shopId) { currentEquippedWeaponID = std::move(shopId); }
    int getCurrentCoins() const;
    void addToCoins(int amount);
    // Adds nothing: coins that are counted up on the screen go through the heads-up display.
    void addToCoins(int /*amount*/, bool /*withCounter*/) {}
    void tutorialCompleted();

private:
    void OnCreate() override;
};
