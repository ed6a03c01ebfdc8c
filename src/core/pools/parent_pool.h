// On each member of a gang: the way back to its gang. Attacks also take it as the mark of a pooled enemy.
#pragma once

#include "platform/scene/component.h"

class MobInteractable;

class ParentPool : public Component {
public:
    Ref<MobInteractable> MobTriggerPool;
};
