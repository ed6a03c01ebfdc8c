// The throw button's twin while it cools down: its image fills up as the scene controller's cooldown runs
// out, so the player sees when the special weapon is back.
#pragma once

#include "platform/scene/component.h"

class Image;

namespace secret_mode {

class UICooldownFill : public Component {
public:
    Ref<Image> fill;
    // The whole cooldown, in seconds.
    float cooldown = 10;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace secret_mode
