// Making and destroying objects. A new object is built and wired whole before any of its components runs.
#pragma once

#include "platform/scene/object.h"

// A root object, as scenes make them. `Object::AddChild` makes the others.
Object& AddObject(std::string name, const Template& build = {});
Object& AddHiddenObject(std::string name, const Template& build = {});

// An object from a template that content gave to a rule. An empty template throws, like an empty `Ref`.
Object& Spawn(const Template& build);
Object& Spawn(const Template& build, Vec3 position, Quat rotation = NoRotation);
Object& Spawn(const Template& build, Object& parent);

// Runs the builder of `original` again. The copy is shown or hidden like the original, but knows nothing else
// of what was done to that since.
Object& Copy(const Object& original, Vec3 position, Quat rotation = NoRotation);
Object& Copy(const Object& original, Object& parent);

// At the end of the frame; until then it goes on running.
void Destroy(Object& object);
void Destroy(Component& component);
void DestroyAfter(Object& object, float seconds);

// Spares the object's whole tree when the scene ends.
void KeepAcrossScenes(Object& object);
