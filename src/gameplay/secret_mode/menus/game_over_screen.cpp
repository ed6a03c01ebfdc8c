/*
 * Shows the closing text, waits out the input delay in real time, then leaves on the first input.
 * Leaving picks the scene from `levelComplete` and loads it through `loader`, or directly when
 * there is none. Choosing the next level also moves the shared `currentLevelId` on.
 */
#include "gameplay/secret_mode/menus/game_over_screen.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/menus/ui_scene_loader.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"

namespace secret_mode {
namespace {

// The scene after the current level, or the current one again after the last.
std::string NextLevelScene() {
    const auto& levels = GlobalGameSettings().LevelData;
    // Writing `i + 1 < size` keeps an empty list from underflowing and leaves out the last level,
    // which has no successor.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        if (levels[i].levelId == GlobalGameSettings().currentLevelId && !levels[i + 1].sceneToLoad.empty()) {
            // Moved on before the load, so that the next win counts from the new level.
            GlobalGameSettings().currentLevelId = levels[i + 1].levelId;
            return levels[i + 1].sceneToLoad;
        }
    }
    return Scenes::CurrentName();
}

}  // namespace

void GameOverScrn::Show(bool complete) {
    levelComplete = complete;
    // The screen is already up, so the text and the delay are set afresh directly.
    if (IsRunning()) return OnEnable();
    Self().Show();
}

void GameOverScrn::OnEnable() {
    if (text) text->SetText(levelComplete ? ContinueText : RestartText);
    shownAt = Time::RealNow();
    leaving = false;
}

void GameOverScrn::OnUpdate() {
    if (leaving || Time::RealNow() - shownAt < inputDelay) return;
    if (Input::IsAnythingDown()) Leave();
}

void GameOverScrn::Leave() {
    // Set first, so that input on later frames cannot load again or skip a further level.
    leaving = true;
    GlobalAudioPlayer::PlaySFX("ButtonStart");
    const std::string scene = levelComplete ? NextLevelScene() : Scenes::CurrentName();
    loader ? loader->LoadScene(scene) : Scenes::Load(scene);
}

}  // namespace secret_mode
