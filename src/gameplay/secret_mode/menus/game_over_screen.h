// The end of a level as a plain screen: "Press any key to restart" after a defeat, "Press any key to
// continue" after a win. A key, a joypad button or a tap (after `inputDelay`, so that a blow held at the end
// does not skip it) plays "ButtonStart" and restarts the level, or goes on to the next one in
// `GlobalGameSettings().LevelData` (the same level again when it is the last).
#pragma once

#include <string>

#include "platform/scene/component.h"

class Text;

namespace secret_mode {

class UISceneLoader;

class GameOverScrn : public Component {
public:
    static constexpr const char* RestartText = "Press any key to restart";
    static constexpr const char* ContinueText = "Press any key to continue";

    Ref<Text> text;
    Ref<UISceneLoader> loader;
    // Set by whoever shows it.
    bool levelComplete = false;
    float inputDelay = .5f;

    void Show(bool complete);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Leave();

    double shownAt = 0;
    bool leaving = false;
};

}  // namespace secret_mode
