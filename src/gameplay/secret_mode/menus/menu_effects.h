// Small moving touches for menus: a picture that fades in or out, and a button or word that blinks to be
// noticed ("Press any key").
#pragma once

#include "platform/scene/component.h"

class Graphic;

namespace secret_mode {

// Takes `graphic` from `startAlpha` to `endAlpha` over `fadeDuration` after `startDelay`, each time it is
// shown; in real time, so that it also plays while the game is paused.
class UISpriteFade : public Component {
public:
    Ref<Graphic> graphic;
    float fadeDuration = 1;
    float startDelay = 0;
    float startAlpha = 0;
    float endAlpha = 1;

private:
    void OnEnable() override;
    Routine Fade();
};

// Shows and hides `target` by turns, `interval` seconds (real time) each, while it runs; leaves it shown.
class ButtonFlicker : public Component {
public:
    Ref<Object> target;
    float interval = .5f;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Flicker();

    RoutineId flickering{};
};

}  // namespace secret_mode
