// The first-run defaults of the stored settings, written once per installation, and the tidying that every
// launch does. It lasts across scenes; the lasting services add it with the game's own lists.
//
//     auto& economy = object.Add<GameEconomy>();
//     economy.IntegerPreferences = {{keys::Coins, 8000}, {keys::XP, 0}};
//     economy.skipTutorial = true;
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

struct PreferenceInt {
    std::string Name;
    int Value = 0;
};
struct PreferenceFloat {
    std::string Name;
    float Value = 0;
};
struct PreferenceString {
    std::string Name;
    std::string Value;
};

class GameEconomy : public Component {
public:
    static inline Ref<GameEconomy> Instance;

    // Wipes every stored setting at each launch: for trying the first run again, never in a release.
    bool ResetPreferences = false;
    // Written in list order, integers first, so a name given twice keeps its later value.
    std::vector<PreferenceInt> IntegerPreferences;
    std::vector<PreferenceFloat> FloatPreferences;
    std::vector<PreferenceString> StringPreferences;
    // Play starts in the city rather than in the tutorial.
    bool skipTutorial = false;

    static int getCurrentCoins();

private:
    // The story's cut scenes that play again at every launch.
    static constexpr int ReplayedCutScenes = 7;

    void OnCreate() override;
    void WriteDefaults() const;
};
