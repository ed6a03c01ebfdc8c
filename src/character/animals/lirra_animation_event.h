// Switches a beast's smash collider from its clips: on at the blow ("SmashNow"), off again as it lands
// ("JumpBoolFalse"), so that each attack may hit anew.
#pragma once

#include "platform/scene/component.h"

class LirraAnimationEvent : public Component {
public:
    Ref<Object> Smashollider;

    void SmashNow();
    void JumpBoolFalse();
};
