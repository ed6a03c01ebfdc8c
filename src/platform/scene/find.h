// Searches of the whole scene. They see active objects only, in a stable order. Tags are indexed; the other
// searches walk every object, so keep what they find.
#pragma once

#include "platform/scene/object.h"

const std::vector<Object*>& RootObjects();
// Active or not.
int ObjectCount();

Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
Ref<Object> FindNamed(std::string_view name);

template <class T>
Ref<T> FindComponent() {
    for (const Object* root : RootObjects()) {
        if (Ref<T> found = root->IsActive() ? root->GetInTree<T>() : nullptr) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAllComponents() {
    std::vector<Ref<T>> all;
    for (const Object* root : RootObjects()) {
        if (!root->IsActive()) continue;
        for (const Ref<T>& found : root->GetAllInTree<T>()) all.push_back(found);
    }
    return all;
}
