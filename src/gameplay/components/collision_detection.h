// Puts an enemy that runs into it back at a point: for the edges of the city that enemies must not cross.
#pragma once

#include "platform/scene/component.h"

class CollisionDetection : public Component {
public:
    Ref<Object> positionHandler;

    void OnCollisionEnter(const Collision& collision) override;
};
