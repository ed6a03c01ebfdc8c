// Small movers of scenery and cameras: circling a point, orbiting the player under the look axis, facing the
// aim assist's target, taking another object's pose when shown, and a chain of pieces that face each other.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

// Circles `target` about the world's up axis, facing it at the start.
class RotateAroundObjec : public Component {
public:
    Ref<Object> target;
    float speedMod = 10;  // degrees a second
    Vec3 point{0};

private:
    void OnStart() override;
    void OnUpdate() override;
};

// A camera that keeps its distance from `player` and swings round it with the horizontal look axis.
class Orbit : public Component {
public:
    float turnSpeed = 2.7f;  // degrees for each unit of the axis
    Ref<Object> player;
    Vec3 offset{0};

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

// Faces the aim assist's locked target, or straightens up when nothing is locked.
class localLookAt : public Component {
public:
    Ref<Object> Point;
    Vec3 OffSet{0};  // nothing reads it

private:
    void OnUpdate() override;
};

class ObjectPositionOnEnable : public Component {
public:
    Ref<Object> ReferenceTransform;

private:
    void OnEnable() override;
};

class PrefabContainer : public Component {
public:
    std::vector<Ref<Object>> Prefabs;
    // Nothing reads these.
    Template prefabToInstantiate;
    Ref<Object> target;

    // Each piece faces the next, and the next takes its turn.
    void UpdateRotation();
};
