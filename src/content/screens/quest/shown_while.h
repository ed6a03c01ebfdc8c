// Keeps another object shown exactly while a rule's flag holds, for a screen that no rule shows or hides.
#pragma once

#include <functional>

#include "platform/scene/component.h"

class ShownWhile : public Component {
public:
    Ref<Object> target;
    std::function<bool()> holds;

private:
    void OnUpdate() override;
};
