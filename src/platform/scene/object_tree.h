// Owns every object: builds them, finds them by tag, and frees them at the end of a frame. For the scene
// folder and the runtime only; everything else goes through `spawn.h` and `find.h`.
#pragma once

#include <map>
#include <optional>

#include "platform/base/per_run.h"
#include "platform/scene/object.h"

class ObjectTree {
public:
    struct Birth {
        Object* parent = nullptr;
        std::optional<Pose> worldPose;
        std::optional<bool> shown;  // as its builder leaves it, when absent
    };
    using Tagged = std::map<uint64_t, Object*>;  // by serial

    static ObjectTree& Get() { return PerRun<ObjectTree>(); }

    Object& Build(std::string name, const Template& build, const Birth& birth);
    Object& BuildCopy(const Object& original, Birth birth);

    void Doom(Object& object) { doomedObjects.push_back(object); }
    void Doom(Component& component) { doomedComponents.push_back(component); }
    void KeepAcrossScenes(Object& object) { object.Root().persistent = true; }
    void DestroyDoomed();
    // Destroys all that is not kept across scenes.
    void EndScene() { DestroyRoots(false); }
    void EndRun() { DestroyRoots(true); }

    void Retag(Object& object, std::string tag);
    const Tagged& WithTag(std::string_view tag) const;
    const std::vector<Object*>& Roots() const { return roots; }
    int Count() const { return count; }

private:
    friend class Object;

    void DestroyRoots(bool persistentToo);
    static std::vector<Component*> Unended(const std::vector<Ref<Object>>& objects);
    void Free(Object* object);

    std::vector<Object*> roots;  // owned
    std::map<std::string, Tagged, std::less<>> byTag;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    int count = 0;
};
