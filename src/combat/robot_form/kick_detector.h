// Shows the jet robot's kick button while something that can be kicked stands within reach of its trigger.
// A passing traffic car takes the button with it when it leaves; the kick's end hides it otherwise.
#pragma once

#include "platform/scene/component.h"

class KickDetector : public Component {
public:
    Ref<Object> KickButton;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
