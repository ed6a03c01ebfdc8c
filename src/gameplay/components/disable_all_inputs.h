// Goes with a panel that is opened over the controls: when it closes, nothing that was held under it stays
// held.
#pragma once

#include "platform/scene/component.h"

class DisableAllInputs : public Component {
public:
    void OnDisable() override;
};
