// One mask on the robot's face. Whenever it is shown it says so, and the hero's updater remembers it.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"

class FacePropObject : public Component {
public:
    static inline Event<FacePropObject&> onEnabledEvent;

    // The id of the shop's mask that it is.
    std::string shopID = "MSK0";

private:
    void OnEnable() override;
};
