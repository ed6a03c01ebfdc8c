/*
 * Fills a list with hidden children at start and lends the first one that is not shown, adding
 * another if it may grow.
 */
#include "core/pools/triangle_object_pool.h"

Ref<Object> TriAngleObjectPool::GetPooledObject() {
    for (const Ref<Object>& copy : pooledObjects) {
        // Being shown is the only mark of use, so a caller that asks twice without showing the
        // first copy gets the same one again.
        if (!copy->IsShown()) return copy;
    }
    return willGrow ? Grow() : nullptr;
}

void TriAngleObjectPool::DeactivateAllPooledObjects() {
    for (const Ref<Object>& copy : pooledObjects) copy->Hide();
}

void TriAngleObjectPool::OnStart() {
    for (int i = 0; i < pooledAmount; ++i) Grow();
}

Ref<Object> TriAngleObjectPool::Grow() {
    return pooledObjects.emplace_back(Self().AddHiddenChild(pooledObject.Name(), pooledObject));
}
