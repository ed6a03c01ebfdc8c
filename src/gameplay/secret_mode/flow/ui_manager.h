// The secret mode's own screens, by name, with the fader over them, and its pause, restart and home.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class Image;

namespace secret_mode {

enum class FADE { FadeIn = 0, FadeOut = 1 };

// A full-screen shade: `FadeIn` clears it, `FadeOut` darkens it.
class UIFader : public Component {
public:
    Ref<Image> img;

    void Fade(FADE type, float duration, float delay);

private:
    Routine FadeCoroutine(FADE type, float duration, float delay);
};

struct UI_Screen {
    std::string UI_Name;
    Ref<Object> UI_Gameobject;
    bool showTouchControls = false;
};

class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    Ref<::secret_mode::UIFader> UI_fader;
    std::vector<UI_Screen> UIMenus;
    Ref<Object> PauseScreen;
    // Carries the loader that leaves by build index.
    Ref<Object> Loader;

    void ShowMenu(const std::string& name, bool disableAllScreens);
    void ShowMenu(const std::string& name) { ShowMenu(name, true); }
    void CloseMenu(const std::string& name);
    void DisableAllScreens();
    void Pause();
    void Resume();
    void Restart();
    void Home();
    void RestartGame();
    void GotoHome();

private:
    void OnCreate() override;
    Routine Adsshow();
    RoutineId adsShowing{};
};

}  // namespace secret_mode
