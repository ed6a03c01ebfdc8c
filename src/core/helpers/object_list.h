// Objects that a scene hands to a rule, to be shown and hidden together.
#pragma once

#include <vector>

#include "platform/scene/object.h"

using ObjectList = std::vector<Ref<Object>>;

// Passes over those that are gone.
inline void SetAllActive(const ObjectList& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}
