// Bases for a component of which there is one: `class FbAnalytics : public Hollet::Singleton<FbAnalytics>`.
#pragma once

#include "core/singletons/keep_first.h"
#include "platform/scene/find.h"

namespace Hollet {

// Records the first one, and leaves later ones be. It ends with its scene.
template <class T, class Base = Component>
class SingletonInternal : public Base {
public:
    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
    }

protected:
    static inline Ref<T> instance;
};

// The same, and it can be reached from anywhere.
template <class T, class Base = Component>
class SingletonScene : public SingletonInternal<T, Base> {
public:
    // The recorded one, else one that is in the scene, else a new one.
    static T& Instance() {
        Ref<T>& recorded = SingletonScene::instance;
        if (!recorded) recorded = FindComponent<T>();
        if (!recorded) recorded = AddObject(TypeName(typeid(T))).Add<T>();
        return *recorded;
    }
};

// The same, but it lasts across scenes, and later ones are destroyed.
template <class T, class Base = Component>
class Singleton : public SingletonScene<T, Base> {
public:
    void OnCreate() override { KeepFirst(this->instance, static_cast<T&>(*this)); }
};

// Marks a second family of singletons.
class ROL : public Component {};

template <class T>
using SingletonPro = Singleton<T, ROL>;
template <class T>
using SingletonScenePro = SingletonScene<T, ROL>;

}  // namespace Hollet
