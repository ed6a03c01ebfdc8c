/*
 * Answers searches from the object tree: tags through its index, names by walking down from the
 * roots. Inactive objects are passed over, and a search without a match gives an empty reference
 * or list.
 */
#include "platform/scene/find.h"

#include "platform/scene/object_tree.h"

const std::vector<Object*>& RootObjects() { return ObjectTree::Get().Roots(); }

int ObjectCount() { return ObjectTree::Get().Count(); }

Ref<Object> FindWithTag(std::string_view tag) {
    for (const auto& [serial, object] : ObjectTree::Get().WithTag(tag)) {
        if (object->IsActive()) return object;
    }
    return {};
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (const auto& [serial, object] : ObjectTree::Get().WithTag(tag)) {
        if (object->IsActive()) found.push_back(object);
    }
    return found;
}

Ref<Object> FindNamed(std::string_view name) {
    Ref<Object> found;
    for (Object* root : RootObjects()) {
        root->ForEachInTree(Search::Active, [&](Object& object) {
            // The walk is not cut short by a match, so `!found` keeps the first one from being
            // replaced by a later namesake.
            if (!found && object.Name() == name) found = object;
        });
    }
    return found;
}
