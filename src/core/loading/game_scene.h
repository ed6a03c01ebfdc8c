// The scenes, by name and by build index.
#pragma once

#include <array>

// A value's number is its scene's build index.
enum class GameScene {
    UserConsent,
    Splash,
    Cutscene,
    MainMenu,
    TutorialScene,
    GamePlayMain,
    secretMode,
    BossFightMod
};

namespace scene_names {

inline constexpr const char* UserConsent = "UserConsent";
inline constexpr const char* Splash = "Splash";
inline constexpr const char* Cutscene = "Cutscene";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* TutorialScene = "TutorialScene";
inline constexpr const char* GamePlayMain = "GamePlayMain";
inline constexpr const char* SecretMode = "secretMode";
inline constexpr const char* BossFightMode = "BossFightMod";

// What the splash and the intro go by while they run. They answer to the names above as well.
inline constexpr const char* SplashTest = "Splash_test";
inline constexpr const char* Intro = "Cutscene 149";

}  // namespace scene_names

constexpr int IndexOf(GameScene scene) { return static_cast<int>(scene); }

constexpr const char* NameOf(GameScene scene) {
    using namespace scene_names;
    return std::array{UserConsent,   Splash,       Cutscene,   MainMenu,
                      TutorialScene, GamePlayMain, SecretMode, BossFightMode}[IndexOf(scene)];
}
