/*
 * Hidden objects are placed by random trial: the list is walked round and round, one spot tried
 * per turn, until nothing is hidden or the tries run out. A spot is a random offset from the
 * object before, moved to walkable ground and refused if something tagged stands too near.
 */
#include "gameplay/interactables/chests_container.h"

#include "core/tags.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/spawn.h"

namespace {

// A jump pad is set on the ground, not in it.
constexpr float JumperLift = 1;

bool Crowded(Vec3 point, float room) {
    for (const Ref<Collider>& near : Physics::OverlapSphere(point, room)) {
        const Object& owner = near->Self();
        if (owner.HasTag(tags::Hydrant) || owner.HasTag(tags::Chests) || owner.HasTag(tags::Jumper))
            return true;
    }
    return false;
}

}  // namespace

void chestsContainer::OnCreate() {
    if (instance && &*instance != this) {
        Destroy(*this);
        return;
    }
    instance = this;
}

void chestsContainer::activateChestWhenSloteEmpty() {
    if (chestObjs.empty()) return;
    const size_t count = chestObjs.size();
    size_t k = 0;
    for (int tries = 0; tries < MaxTries && checkActiveChestObj(); ++tries, k = (k + 1) % count) {
        const Ref<Object> near = k == 0 ? Ref<Object>(Self()) : chestObjs[k - 1];
        // An empty entry loses its own turn and that of the next one, which then has nothing to be
        // placed near.
        if (chestObjs[k] && near) activateChestObj(*chestObjs[k], *near);
    }
}

void chestsContainer::activateChestObj(Object& obj, const Object& pos) {
    const Vec3 guess = pos.Position() + Random::InsideUnitSphere() * maxRandomDirection;
    const std::optional<Vec3> ground = Navigation::Sample(guess, maxDistance, nav_areas::Walkable);
    // A refused spot leaves the object untouched but still uses up a try.
    if (!ground || Crowded(*ground, maxColliderDistance)) return;
    const float lift = obj.HasTag(tags::Jumper) ? JumperLift : 0;
    obj.SetWorldPose({*ground + Vec3(0, lift, 0), NoRotation});
    obj.Show();
}

bool chestsContainer::checkActiveChestObj() const {
    for (const Ref<Object>& chest : chestObjs) {
        // Empty entries don't count as hidden, or the loop would run to its limit for them.
        if (chest && !chest->IsShown()) return true;
    }
    return false;
}
