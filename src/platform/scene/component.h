// The base of all behaviour. A component lives on an object and overrides the call-backs that it needs.
//
// Its life: it is *created* when its object is first active (enabled or not), *enabled* and *disabled* as it
// or its object is switched, *started* once before its first step, and *destroyed* at the end of a frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/ref.h"
#include "platform/math/vector.h"
#include "platform/scene/routine.h"
#include "platform/scene/timed_calls.h"

class Collider;
class Object;
struct Collision;

// The call-backs that are costly to deliver, so they go only to components that override them.
enum class Hook : uint8_t {
    Update,
    PhysicsStep,
    LateUpdate,
    TriggerStay,
    CollisionStay,
    AnimatorMove,
    AnimatorIK
};

class Component : public Tracked {
public:
    // The object that it is on. Already set in a constructor.
    Object& Self() const { return self; }

    // Short for the same on `Self()`.
    template <class T>
    Ref<T> Get() const;
    bool HasTag(std::string_view tag) const;
    Vec3 Position() const;
    void Show();
    void Hide();
    void SetActive(bool active);

    // Its own switch, whatever its object's.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    // Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    bool IsCreated() const { return created; }

    // Timed calls run in game time, outlive disabling and deactivation, and die with the component.
    template <class T>
    void CallAfter(float seconds, void (T::*method)()) {
        timed_calls::Schedule(*this, MethodKey(method), seconds, {}, Bound(method));
    }
    template <class T>
    void CallRepeating(float first, float interval, void (T::*method)()) {
        timed_calls::Schedule(*this, MethodKey(method), first, interval, Bound(method));
    }
    template <class T>
    void CancelCall(void (T::*method)()) {
        timed_calls::Cancel(*this, MethodKey(method));
    }
    template <class T>
    bool IsCallPending(void (T::*method)()) const {
        return timed_calls::IsPending(*this, MethodKey(method));
    }
    void CancelCalls() { timed_calls::Cancel(*this, {}); }

    // Runs it at once up to its first wait. It ends when the object is deactivated or the component
    // destroyed, not when the component is disabled. Starting one on an inactive object is an error.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These reach disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    // Sent to the particle system's object with what was hit, and to what was hit with the system's object.
    virtual void OnParticleCollision(Object& /*other*/) {}
    // A tap that no widget took landed on this object's collider.
    virtual void OnTap() {}

    // Overriding this takes over the root motion of the animator on the same object.
    virtual void OnAnimatorMove() {}
    virtual void OnAnimatorIK() {}

    // The window was minimised or brought back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool Overrides(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }
    // Rises in build order: the one order that everything is visited in.
    uint64_t Serial() const { return serial; }
    std::string Describe() const override;

protected:
    // Only `Object::Add` makes components.
    Component();

private:
    friend class EngineComponent;
    friend class LifeCycle;
    friend class Object;
    friend class ObjectTree;

    template <class T>
    std::function<void()> Bound(void (T::*method)()) {
        return [target = static_cast<T*>(this), method] { (target->*method)(); };
    }

    Object& self;
    uint64_t serial;
    uint8_t hooks = 0;
    bool builtIn = false;
    bool enabled = true;
    bool beingBuilt = true;
    bool created = false;
    bool inOnCreate = false;
    bool running = false;
    bool started = false;
    bool hasRoutines = false;
    bool ended = false;
};

// The base of the platform's own components (colliders, animators, widgets). When objects are switched on
// together these are enabled before any rule and disabled after, so a rule can always use them.
class EngineComponent : public Component {
public:
    // While `WatchMoves` is on: the world pose or scale was written, here or on an ancestor. Only take a
    // note: it comes once for every write.
    virtual void OnMoved() {}
    // The layer was set, or this object or an ancestor got another parent or place among its siblings.
    virtual void OnRearranged() {}

protected:
    EngineComponent() { builtIn = true; }
    // Switch it on in `OnEnable` and off in `OnDisable`.
    void WatchMoves(bool watch);

private:
    friend class Object;
    bool watching = false;
};
