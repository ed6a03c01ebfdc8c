// A hint that goes away by itself: each time it is shown it hides its object again after `showTime`.
#pragma once

#include "platform/scene/component.h"

namespace secret_mode {

class UIHelpText : public Component {
public:
    float showTime = 2;

private:
    void OnEnable() override;
    void HideText();
};

}  // namespace secret_mode
