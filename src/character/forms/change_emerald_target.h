// Keeps the character-AI kit's characters (bosses, some fighters) on the player. Every change of form raises
// `OnEemraldTargetChange` once the new form is the active one, and each of these components points its
// character at the new form's model.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class ChangeEmeraldTarget : public Component {
public:
    static inline Event<> OnEemraldTargetChange;
};
