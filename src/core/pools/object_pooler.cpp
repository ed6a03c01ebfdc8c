/*
 * Finds a pool by its id and hands out its next copy, for which Init must have run first, as it
 * fills the lookup table and makes the parent.
 */
#include "core/pools/object_pooler.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/spawn.h"
#include "platform/storage/resources.h"

namespace Zorvik {

void ObjectPooler::Init() {
    poolDict.clear();
    // The table's keys view each pool's own id and its values point into the vector, so neither
    // may change while the table is in use. Of two pools with one id, the first stays reachable.
    for (Pool& pool : pools) {
        pool.Clear();
        if (!poolDict.emplace(pool.poolId, &pool).second)
            Log::Error("two pools are named \"{}\"", pool.poolId);
    }
    parentObject = AddObject("pool parent");
}

Ref<Object> ObjectPooler::GetObject(std::string_view id) {
    const auto row = poolDict.find(id);
    const Ref<Object> object = row == poolDict.end() ? nullptr : row->second->GetObject();
    if (!object) return {};
    // A reused copy may still be showing, so it is hidden here before the caller places it.
    object->Hide();
    object->SetParent(parentObject);
    return object;
}

int ObjectPooler::CopyCount() const {
    int alive = 0;
    // Destroyed copies stay in the list as empty references, so its size alone would count too
    // many.
    for (const Pool& pool : pools)
        alive += static_cast<int>(std::ranges::count_if(
            pool.createdObjects, [](const Ref<Object>& copy) { return static_cast<bool>(copy); }));
    return alive;
}

Ref<ObjectPooler> ObjectPoolerHandler::objectPooler() {
    return Resources::Load<ObjectPooler>(ObjectPooler::ResourceName);
}

}  // namespace Zorvik
