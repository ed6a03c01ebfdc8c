/*
 * Turns each way of making an object into a builder, a name and a `Birth` for `ObjectTree`, which
 * does the building and the dooming. Added objects are named by the caller and may have an empty
 * template; spawned ones take the template's name and must have a recipe.
 */
#include "platform/scene/spawn.h"

#include "platform/scene/object_tree.h"

namespace {

Object& SpawnFrom(const Template& build, const ObjectTree::Birth& birth) {
    if (!build) throw std::logic_error("spawned from an empty template");
    return ObjectTree::Get().Build(build.Name(), build, birth);
}

}  // namespace

Object& AddObject(std::string name, const Template& build) {
    return ObjectTree::Get().Build(std::move(name), build, {});
}

Object& AddHiddenObject(std::string name, const Template& build) {
    return ObjectTree::Get().Build(std::move(name), build, {.shown = false});
}

Object& Spawn(const Template& build) { return SpawnFrom(build, {}); }

Object& Spawn(const Template& build, Vec3 position, Quat rotation) {
    return SpawnFrom(build, {.worldPose = Pose{position, rotation}});
}

Object& Spawn(const Template& build, Object& parent) { return SpawnFrom(build, {.parent = &parent}); }

Object& Copy(const Object& original, Vec3 position, Quat rotation) {
    return ObjectTree::Get().BuildCopy(original, {.worldPose = Pose{position, rotation}});
}

Object& Copy(const Object& original, Object& parent) {
    return ObjectTree::Get().BuildCopy(original, {.parent = &parent});
}

void Destroy(Object& object) { ObjectTree::Get().Doom(object); }
void Destroy(Component& component) { ObjectTree::Get().Doom(component); }

void DestroyAfter(Object& object, float seconds) {
    // No interval, so it runs once. The object owns the call, which is dropped if the object goes
    // first; the captured reference is therefore not used after that.
    timed_calls::Schedule(object, {}, seconds, {}, [&object] { Destroy(object); });
}

void KeepAcrossScenes(Object& object) { ObjectTree::Get().KeepAcrossScenes(object); }
