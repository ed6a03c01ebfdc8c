// A thing in the scene: a name, a place in a tree of poses, and components. `spawn.h` makes and destroys
// them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/guarded.h"
#include "platform/math/rotation.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"
#include "platform/scene/template.h"

// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };
// Whether a search also looks at inactive objects.
enum class Search { Active, All };

class Object final : public Tracked {
public:
    ~Object() override;

    // Identity. Setters return the object, so that a builder can chain them.

    const std::string& Name() const { return name; }
    Object& SetName(std::string newName);
    // "Hud/Controls/Jump"
    std::string Path() const;
    std::string Describe() const override { return Path(); }
    uint64_t Serial() const { return serial; }

    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    Object& SetTag(std::string_view newTag);

    // A new child starts on its parent's layer.
    Layer GetLayer() const { return layer; }
    Object& SetLayer(Layer newLayer);
    Object& SetLayerOfTree(Layer newLayer);

    // Activity

    // Its own switch; it is active when that and every ancestor's is on.
    bool IsShown() const { return shown; }
    bool IsActive() const { return active; }
    void SetActive(bool on);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Off and on again, which restarts an effect or an animation.
    void Restart();

    // The tree

    Ref<Object> Parent() const { return parent; }
    Object& Root();
    // Copy it before a loop that adds, moves or reorders children.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Empty when there is none.
    Ref<Object> Child(int index) const;
    // The nearest descendant of that name, active or not; empty when there is none.
    Ref<Object> Find(std::string_view wanted) const;
    // Also true of the object itself.
    bool IsWithin(const Object& ancestor) const;

    Object& AddChild(std::string childName, const Template& build = {});
    Object& AddHiddenChild(std::string childName, const Template& build = {});
    // An empty parent makes it a root.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Visits this object and its descendants, parents first.
    template <class Visit>
    void ForEachInTree(Search search, Visit&& visit) {
        if (search == Search::Active && !active) return;
        visit(*this);
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(search, visit);
    }

    // Pose. A value that is not finite is refused with an error.

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEuler() const { return EulerAngles(local.rotation); }
    Vec3 LocalScale() const { return localScale; }
    Pose LocalPose() const { return local; }
    Object& SetLocalPosition(Vec3 position) { return SetLocalPose({position, local.rotation}); }
    Object& SetLocalRotation(Quat rotation) { return SetLocalPose({local.position, rotation}); }
    Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Object& SetLocalPose(Pose pose);
    Object& SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Placed().pose.position; }
    Quat Rotation() const { return Placed().pose.rotation; }
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    // Scales multiply axis by axis down the tree; nothing is ever sheared.
    Vec3 WorldScale() const { return Placed().scale; }
    Pose WorldPose() const { return Placed().pose; }
    Mat4 WorldMatrix() const { return Compose(Position(), Rotation(), WorldScale()); }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetWorldEuler(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    Object& SetWorldPose(Pose pose);

    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }

    // Points feel position, rotation and scale; directions only rotation.
    Vec3 PointToWorld(Vec3 point) const;
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    // Along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    // About its own axes.
    void Turn(Vec3 degrees) { SetLocalRotation(local.rotation * Euler(degrees)); }
    void TurnAround(Vec3 point, Vec3 about, float degrees);
    // Does nothing when it stands on the point.
    Object& LookAt(Vec3 point, Vec3 up = axis::Up);

    // Components. `T` may be a base class or an interface; what is not found comes back empty.

    // In a builder the component is created when the whole build is done; anywhere else, at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        const Hosting hosting(*this);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), HooksOf<T>());
        return added;
    }

    template <class T>
    T& GetOrAdd() {
        Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return {match, component->Life()};
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // On this object, or the first that its descendants have.
    template <class T>
    Ref<T> GetInTree(Search search = Search::Active) const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if (search == Search::All || (*child)->shown) found = (*child)->GetInTree<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInTree(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        CollectInTree(found, search);
        return found;
    }

    // Calls `method` on each created component that has it, enabled or not: `target.Send(&IPickup::Take)`.
    // An inactive object hears nothing.
    template <class T, class... Params, class... Args>
    void Send(void (T::*method)(Params...), Args&&... args) {
        for (size_t i = 0, count = components.size(); i < count && active; ++i) {
            Component* component = components[i].get();
            T* receiver = component->created ? dynamic_cast<T*>(component) : nullptr;
            if (receiver) Guarded(component, [&] { (receiver->*method)(args...); });
        }
    }

    // As `Send`, but only to the components that override `hook`: the others would do nothing with it.
    template <class... Params, class... Args>
    void SendHooked(Hook hook, void (Component::*method)(Params...), Args&&... args) {
        for (size_t i = 0, count = components.size(); i < count && active; ++i) {
            Component* component = components[i].get();
            if (component->created && component->Overrides(hook))
                Guarded(component, [&] { (component->*method)(args...); });
        }
    }

    // Whether any of its components overrides that call-back.
    bool Overrides(Hook hook) const;
    // Calls it on each running component that overrides it; false when there is none.
    bool RunHook(Hook hook, void (Component::*callBack)());

private:
    friend class EngineComponent;
    friend class LifeCycle;
    friend class StepSmoothing;
    friend class ObjectTree;

    struct Placement {
        Pose pose;
        Vec3 scale = Vec3(1);
    };

    // Tells the component under construction whose it is, and holds back any that its constructor adds.
    struct Hosting {
        explicit Hosting(Object& host);
        ~Hosting() noexcept(false);
    };

    Object(std::string name, Template origin);

// An override that is private cannot be named from here, which counts as overridden too.
#define LIRRA_HOOK(hook, method)                                                              \
    (!requires { requires std::same_as<decltype(&T::method), decltype(&Component::method)>; } \
     << int(Hook::hook))
    template <class T>
    static constexpr uint8_t HooksOf() {
        return LIRRA_HOOK(Update, OnUpdate) | LIRRA_HOOK(PhysicsStep, OnPhysicsStep) |
               LIRRA_HOOK(LateUpdate, OnLateUpdate) | LIRRA_HOOK(TriggerStay, OnTriggerStay) |
               LIRRA_HOOK(CollisionStay, OnCollisionStay) | LIRRA_HOOK(AnimatorMove, OnAnimatorMove) |
               LIRRA_HOOK(AnimatorIK, OnAnimatorIK);
    }
#undef LIRRA_HOOK

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->Life());
        }
    }

    template <class T>
    void CollectInTree(std::vector<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const Object* child : children) {
            if (search == Search::All || child->shown) child->CollectInTree(found, search);
        }
    }

    void Adopt(std::unique_ptr<Component> component, uint8_t hooks);
    std::vector<Object*>& Siblings() const;
    void Link(Object* newParent);
    void Unlink();
    void TellRearranged();
    void CountWatchers(int change);

    const Placement& Placed() const {
        if (stale) Recompute();
        return placed;
    }
    void Recompute() const;
    void Moved();
    void MarkStale();
    void TellMoved();

    Pose local;
    Vec3 localScale = Vec3(1);
    mutable Placement placed;
    mutable bool stale = true;  // when set, so is every descendant's
    bool shown = true;
    bool active = true;
    bool persistent = false;
    Layer layer;
    int watchersInTree = 0;
    Object* parent = nullptr;
    std::vector<Object*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    // What its components override, all together: contacts ask it of every pair in every step.
    uint8_t componentHooks = 0;
    uint64_t serial;
    std::string name;
    std::string tag;
    Template origin;
};

template <class T>
Ref<T> Component::Get() const {
    return self.Get<T>();
}
