/*
 * Builds objects from templates, keeps the tag index in step with their tags, and destroys them in
 * two phases. A build links the object into the tree, lets the template fill it, then applies what
 * the caller asked for. Dooming only queues; DestroyDoomed later ends the components, then unlinks
 * and frees. Ending a scene or a run dooms the roots and goes through that same path.
 */
#include "platform/scene/object_tree.h"

#include "platform/scene/life_cycle.h"

Object& ObjectTree::Build(std::string name, const Template& build, const Birth& birth) {
    // Declared first so that it ends last, after the pose and the switch below have been set.
    const BuildScope scope;
    Object& object = *new Object(std::move(name), build);
    ++count;
    object.Link(birth.parent);
    if (birth.parent) {
        object.layer = birth.parent->layer;
        object.active = birth.parent->active;
    }
    build.ApplyTo(object);
    // Comes after the template, so the caller's pose and switch win over what the builder chose.
    if (birth.worldPose) object.SetWorldPose(*birth.worldPose);
    if (birth.shown) object.SetActive(*birth.shown);
    return object;
}

// Runs the original's builder again and takes over only its name and its switch; other changes
// made to it since are not copied.
Object& ObjectTree::BuildCopy(const Object& original, Birth birth) {
    if (!original.origin) throw std::logic_error("copied " + original.Path() + ", which has no builder");
    birth.shown = original.shown;
    return Build(original.name, original.origin, birth);
}

// Everything doomed is told before anything is freed, so the last call-backs can still use their references.
void ObjectTree::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // The lists are emptied before any call-back runs, so whatever is doomed meanwhile lands
        // in new lists and gets the next round.
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});

        for (const auto& component : components) {
            if (component) LifeCycle::Get().End({component.Ptr()});
        }
        // Those call-backs may add to the doomed trees.
        for (auto left = Unended(objects); !left.empty(); left = Unended(objects)) LifeCycle::Get().End(left);

        for (const auto& component : components) {
            if (!component) continue;
            auto& siblings = component->Self().components;
            siblings.erase(std::ranges::find(siblings, component.Ptr(), &std::unique_ptr<Component>::get));
        }
        for (const auto& object : objects) {
            // Passes over an object that went earlier in this batch, such as a child doomed along
            // with its parent.
            if (!object) continue;
            object->Unlink();
            Free(object.Ptr());
        }
    }
}

std::vector<Component*> ObjectTree::Unended(const std::vector<Ref<Object>>& objects) {
    std::vector<Component*> unended;
    for (const auto& top : objects) {
        if (!top) continue;
        top->ForEachInTree(Search::All, [&](Object& object) {
            for (const auto& component : object.components) {
                // Skips components that were already told, including those doomed on their own, so
                // none is told twice.
                if (!component->ended) unended.push_back(component.get());
            }
        });
    }
    return unended;
}

void ObjectTree::DestroyRoots(bool persistentToo) {
    // Again and again, for whatever the dying objects spawn.
    do {
        DestroyDoomed();
        for (Object* root : roots) {
            if (persistentToo || !root->persistent) Doom(*root);
        }
    } while (!doomedObjects.empty());
}

void ObjectTree::Free(Object* object) {
    // Children go without being unlinked, since their parent goes too; only the top of a doomed
    // tree is unlinked, by the caller.
    for (Object* child : std::exchange(object->children, {})) Free(child);
    // An empty tag takes the object out of the index, which would otherwise keep a pointer to
    // freed memory.
    Retag(*object, {});
    --count;
    delete object;
}

void ObjectTree::Retag(Object& object, std::string tag) {
    // The old entry must go before the tag is overwritten, because the old tag is the key to it.
    if (!object.tag.empty()) byTag[object.tag].erase(object.serial);
    object.tag = std::move(tag);
    if (!object.tag.empty()) byTag[object.tag][object.serial] = &object;
}

const ObjectTree::Tagged& ObjectTree::WithTag(std::string_view tag) const {
    static const Tagged none;
    const auto found = byTag.find(tag);
    return found == byTag.end() ? none : found->second;
}
