// Small moves that the deaths and resets of enemies make on the parts that content may or may not give them.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/object.h"

namespace enemy_parts {

// The component of that kind on the object, where it has one.
template <class T>
void Switch(const Object& object, bool on) {
    if (Ref<T> found = object.Get<T>()) found->SetEnabled(on);
}

inline void SetShown(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

inline void Forget(std::vector<Ref<Object>>& list, const Object& object) {
    std::erase_if(list, [&](const Ref<Object>& entry) { return entry.Ptr() == &object; });
}

// Back in a pool list, once: a vehicle that retires without a fight was never taken out of it.
inline void Remember(std::vector<Ref<Object>>& list, Object& object) {
    if (std::none_of(list.begin(), list.end(),
                     [&](const Ref<Object>& entry) { return entry.Ptr() == &object; }))
        list.push_back(object);
}

}  // namespace enemy_parts
