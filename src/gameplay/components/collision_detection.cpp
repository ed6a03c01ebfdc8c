#include "gameplay/components/collision_detection.h"

#include "core/tags.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/object.h"

// The point is taken in the world and given as the enemy's local place, which is the same for enemies that
// stand at the top of the scene.
void CollisionDetection::OnCollisionEnter(const Collision& collision) {
    Object& enemy = collision.other.Owner();
    if (!enemy.HasTag(tags::Enemy)) return;
    Log::Debug("{}", enemy.Name());
    enemy.SetLocalPosition(positionHandler->Position());
}
