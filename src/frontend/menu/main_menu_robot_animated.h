// Lets an animation event of the menu's hero light up its effect.
#pragma once

#include "platform/scene/object.h"

class MainMenuRobot_Animated : public Component {
public:
    Ref<Object> MainMenu_vfx;

    // The animation event.
    void MainmenuRobot_Anim() {
        if (MainMenu_vfx) MainMenu_vfx->Show();
    }
};
