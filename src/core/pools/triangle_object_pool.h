// A pool of off-screen indicators. Unlike a `Pool`, it hands out only copies that are not in use.
#pragma once

#include <vector>

#include "platform/scene/object.h"

class TriAngleObjectPool : public Component {
public:
    // The newest.
    static inline Ref<TriAngleObjectPool> current;

    Template pooledObject;
    int pooledAmount = 1;
    bool willGrow = true;

    // Hidden. Empty when all are in use and it may not grow.
    Ref<Object> GetPooledObject();
    void DeactivateAllPooledObjects();

private:
    void OnCreate() override { current = this; }
    void OnStart() override;
    Ref<Object> Grow();

    std::vector<Ref<Object>> pooledObjects;
};
