/*
 * Fades the screen out, waits for that to finish and then loads the scene; without a fader it
 * loads at once.
 */
#include "gameplay/secret_mode/menus/ui_scene_loader.h"

#include "gameplay/secret_mode/flow/ui_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

namespace secret_mode {

void UISceneLoader::LoadScene(const std::string& sceneName) {
    if (loading) return;
    loading = true;
    StartRoutine(LoadAfterFade(sceneName));
}

// Taken by value, because the caller's string may be gone when the routine resumes after the wait.
Routine UISceneLoader::LoadAfterFade(std::string sceneName) {
    Ref<UIFader> shade = fader;
    if (!shade && UIManager::Instance) shade = UIManager::Instance->UI_fader;
    if (shade) {
        shade->Self().Show();
        shade->Fade(FADE::FadeOut, fadeTime, 0);
        co_await Seconds(fadeTime);
    }
    Scenes::Load(sceneName);
}

}  // namespace secret_mode
