// Fades its widget out of sight and out of reach while any of some other widgets shows, so that a fan of
// controls that opens over it stays whole and touchable.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class CanvasGroup;

class StepsAside : public Component {
public:
    std::vector<Ref<Object>> forWidgets;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CanvasGroup> group;
};
