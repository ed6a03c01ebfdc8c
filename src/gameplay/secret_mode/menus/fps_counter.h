// The frame rate in a corner, for tuning: "60 FPS", counted over half a second of real time. It hides
// itself unless the mode's settings ask for it (`GameSettings::showFPSCounter`).
#pragma once

#include "platform/scene/component.h"

class Text;

namespace secret_mode {

class FPSCounter : public Component {
public:
    Ref<Text> text;
    float updateInterval = .5f;

    int Shown() const { return shown; }

private:
    void OnStart() override;
    void OnUpdate() override;

    int frames = 0;
    float elapsed = 0;
    int shown = 0;
};

}  // namespace secret_mode
