// The start of the secret mode's scene: its settings, the services that it makes when the scene has none
// (sound player, input, screens, camera), its music, and the first screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"

namespace secret_mode {

// The build's settings asset for the mode.
struct GameSettings {
    float timeScale = 1;
    int framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = .7f;
    float SFXVolume = .9f;
};

struct LevelData {
    std::string levelTitle;
    Sprite levelSprite;
    std::string sceneToLoad;
    int levelId = 0;
};

// What lasts from one of the mode's levels to the next.
struct GlobalGameSettingsState {
    Template Player1Prefab;
    std::vector<::secret_mode::LevelData> LevelData;
    int currentLevelId = 0;
};
GlobalGameSettingsState& GlobalGameSettings();

// The build's resources that the mode loads by name ("GameSettings", "AudioPlayer", "InputManager", "UI",
// "GameCamera", projectiles, effects). Content registers them; an unknown name finds nothing.
namespace Resources {
void AddTemplate(const std::string& name, Template build);
const Template* FindTemplate(const std::string& name);
void SetGameSettings(const GameSettings& settings);
const GameSettings* FindGameSettings();
void Clear();
}  // namespace Resources

class LevelInit : public Component {
public:
    std::string LevelMusic = "Music";
    std::string showMenuAtStart;
    bool playMusic = true;
    bool createInputManager = false;
    bool createUI = false;
    bool createAudioPlayer = false;
    bool createGameCamera = false;
    Ref<Object> audioplayer;
    GameSettings settings;

private:
    void OnCreate() override;
    void OnStart() override;
    void PlayMusic();
};

}  // namespace secret_mode
