// A trigger across the street that moves a stretch of floor on ahead when something walks into it, so that a
// few tiles make an endless road.
#pragma once

#include "gameplay/secret_mode/fighters/unit_state.h"
#include "platform/scene/component.h"

namespace secret_mode {

class TilingFloorTrigger : public Component {
public:
    float MoveOffset = 0;
    DIRECTION MoveDirection = DIRECTION::Right;
    Ref<Object> ObjectToMove;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace secret_mode
