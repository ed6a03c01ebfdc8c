// Keeps a lesson's arrow beside the control that it points at, wherever that control is placed on a screen
// of any shape: above it, pointing down, or under it when the control is too near the top edge.
#pragma once

#include "platform/scene/component.h"

class LessonPointer : public Component {
public:
    // Canvas units between the control's edge and the arrow's middle.
    static constexpr float Standoff = 60;
    static constexpr float ArrowSize = 72;

    Ref<Object> target;

private:
    void OnLateUpdate() override;
};
