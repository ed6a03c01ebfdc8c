/*
 * Each collider that enters shifts the object by another `MoveOffset` along x.
 */
#include "gameplay/secret_mode/support/tiling_floor_trigger.h"

#include "platform/physics/collider.h"

namespace secret_mode {

void TilingFloorTrigger::OnTriggerEnter(Collider&) {
    if (ObjectToMove) ObjectToMove->Move({Sign(MoveDirection) * MoveOffset, 0, 0});
}

}  // namespace secret_mode
