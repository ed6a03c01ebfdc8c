// Identity, activity, the tree and components. The pose is in object_pose.cpp.
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/object_tree.h"

// The serial comes from a shared counter that only goes up, so the tag index, which is keyed by
// it, lists objects in the order they were built.
Object::Object(std::string name, Template origin)
    : serial(LifeCycle::Get().NextSerial()), name(std::move(name)), origin(std::move(origin)) {}

Object::~Object() {
    // Last first: a component may rely on those that were there before it.
    while (!components.empty()) components.pop_back();
}

Object& Object::SetName(std::string newName) {
    name = std::move(newName);
    return *this;
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

Object& Object::SetTag(std::string_view newTag) {
    ObjectTree::Get().Retag(*this, std::string(newTag));
    return *this;
}

Object& Object::SetLayer(Layer newLayer) {
    if (std::exchange(layer, newLayer) != newLayer) TellRearranged();
    return *this;
}

Object& Object::SetLayerOfTree(Layer newLayer) {
    // Inactive descendants are included, so none shows up on the old layer when it is switched on
    // later.
    ForEachInTree(Search::All, [&](Object& object) { object.SetLayer(newLayer); });
    return *this;
}

void Object::SetActive(bool on) {
    if (std::exchange(shown, on) != on) LifeCycle::Get().RefreshActivity(*this);
}

void Object::Restart() {
    Hide();
    Show();
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

Ref<Object> Object::Find(std::string_view wanted) const {
    // Searches level by level: the queue starts with the children and grows by each candidate's
    // own. With children A and B, where A has a child of the wanted name and B bears it too, B is
    // found first. The loop goes by index because the insert may move the queue's storage.
    std::vector<Object*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->name == wanted) return candidate;
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return {};
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string childName, const Template& build) {
    return ObjectTree::Get().Build(std::move(childName), build, {.parent = this});
}

Object& Object::AddHiddenChild(std::string childName, const Template& build) {
    return ObjectTree::Get().Build(std::move(childName), build, {.parent = this, .shown = false});
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent.Ptr() == parent) return;
    if (newParent && newParent->IsWithin(*this))
        return Log::Error("{}: cannot become its own ancestor", Path());

    // Copied before the object is unlinked, since afterwards the world pose would be worked out
    // from the new parent.
    const Placement before = Placed();
    Unlink();
    Link(newParent.Ptr());
    // Needed even when the local pose stays the same, because the world pose now hangs on other
    // ancestors.
    Moved();
    if (keep == Keep::WorldPose) {
        SetWorldPose(before.pose);
        // World scale 6 under a parent of scale 3 gives local scale 2. A parent axis of 0 makes
        // the quotient infinite or NaN, and then the local scale is left as it was.
        const Vec3 scale = parent ? before.scale / parent->WorldScale() : before.scale;
        if (IsFinite(scale)) SetLocalScale(scale);
    }
    ForEachInTree(Search::Active, [](Object& object) { object.TellRearranged(); });
    LifeCycle::Get().RefreshActivity(*this);
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The limit is taken after the object has left the list: of three siblings two remain, so
    // index 5 becomes 2, the last place, and a negative index becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ForEachInTree(Search::Active, [](Object& object) { object.TellRearranged(); });
}

bool Object::Overrides(Hook hook) const { return componentHooks >> static_cast<int>(hook) & 1; }

bool Object::RunHook(Hook hook, void (Component::*callBack)()) {
    bool heard = false;
    // The count is fixed beforehand, so a component added by a call-back is not visited in this
    // round.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (!component.running || !component.Overrides(hook)) continue;
        heard = true;
        Guarded(&component, [&] { (component.*callBack)(); });
    }
    return heard;
}

Object::Hosting::Hosting(Object& host) {
    LifeCycle::Get().BeginBuild();
    LifeCycle::Get().SetHost(host);
}

// Runs when Add returns, after Adopt has handed the component over, so the build does not end
// before the component has its owner and its hooks.
Object::Hosting::~Hosting() noexcept(false) { LifeCycle::Get().EndBuild(); }

void Object::Adopt(std::unique_ptr<Component> component, uint8_t hooks) {
    component->hooks = hooks;
    componentHooks |= hooks;
    LifeCycle::Get().Built(*components.emplace_back(std::move(component)));
}

// Goes by the current parent, so Link must set the parent before it calls this, and Unlink may
// clear it only afterwards.
std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : ObjectTree::Get().roots; }

void Object::Link(Object* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    if (parent) parent->CountWatchers(watchersInTree);
}

void Object::Unlink() {
    std::erase(Siblings(), this);
    if (parent) parent->CountWatchers(-watchersInTree);
    parent = nullptr;
}

void Object::TellRearranged() {
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.builtIn && component.running) static_cast<EngineComponent&>(component).OnRearranged();
    }
}

// Each ancestor counts the watchers of its whole subtree. Moving an object whose count is 3 takes
// 3 from every old ancestor and adds 3 to every new one.
void Object::CountWatchers(int change) {
    for (Object* object = this; object; object = object->parent) object->watchersInTree += change;
}
