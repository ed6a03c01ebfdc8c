#include "core/pools/pool.h"

#include "platform/scene/spawn.h"

namespace Zorvik {

Ref<Object> Pool::GetObject() {
    if (budget < 1) return {};
    if (std::ssize(createdObjects) < budget) return createdObjects.emplace_back(Spawn(objectTemplate));

    if (++index >= std::ssize(createdObjects)) index = 0;
    // A copy may have been destroyed with whatever it stuck to.
    if (!createdObjects[index]) createdObjects[index] = Spawn(objectTemplate);
    return createdObjects[index];
}

}  // namespace Zorvik
