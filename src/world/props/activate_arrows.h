// Clears the screen for a guide: while it is on, the whole play interface is hidden; when it goes off, the
// guide's arrows are shown and the interface comes back.
#pragma once

#include "platform/scene/component.h"

class ActivateArrows : public Component {
public:
    Ref<Object> Arrows;

private:
    void OnEnable() override;
    void OnDisable() override;
};
