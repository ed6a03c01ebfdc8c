// Copies of one template, handed out in turn: fire balls, trails, impacts. Rules reach the pools through
// `ObjectPooler`.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace Zorvik {

struct Pool {
    std::string poolId;
    Template objectTemplate;
    // How many copies it makes before it reuses them.
    int budget = 5;

    std::vector<Ref<Object>> createdObjects;
    // Of the copy that was reused last.
    int index = 0;

    // Whether or not that copy is still in use. Empty when there is no budget.
    Ref<Object> GetObject();
    // Forgets the copies, without destroying them.
    void Clear() { createdObjects.clear(); }
};

}  // namespace Zorvik
