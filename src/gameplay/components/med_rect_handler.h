// Goes with a panel that has room for the medium rectangle: while the panel is up, the rectangle takes the
// place of the top banner.
#pragma once

#include "platform/scene/component.h"

class MedRectHandler : public Component {
public:
    // Swap to the rectangle when shown.
    bool showRect = false;
    // When destroyed: hide the rectangle, and show the top banner again.
    bool HideRect = false;
    bool showAdaptive = false;

    void OnEnable() override;
    void OnDestroy() override;
};
