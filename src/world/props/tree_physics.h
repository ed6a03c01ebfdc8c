// A street prop that the player knocks over: a tree, a lamp post or a market stall, with a body and a box
// collider. It falls under physics, is gone (or, a stall, can be walked through) 3 s later, and stands again
// at its place once the player is far away.
//
//     lamp.Add<Rigidbody>().SetMass(40);
//     lamp.Add<BoxCollider>(Vec3(0.3f, 5, 0.3f), Vec3(0, 2.5f, 0));
//     lamp.Add<TreePhysics>();
#pragma once

#include "platform/math/rotation.h"
#include "platform/scene/component.h"

class BoxCollider;
class Drawable;
class Rigidbody;

class TreePhysics : public Component {
public:
    static constexpr float TakeDownDelay = 3;

    bool Once = false;
    bool Hit = false;
    Vec3 OriginalPosition;
    Quat OriginalRotation = NoRotation;
    // Beyond this distance of the player a taken-down prop is put back.
    float CullDistance = 99;
    Ref<Rigidbody> RBody;
    // A stall stays visible when taken down.
    bool isStall = false;

    void InactiveTree();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnUpdate() override;
    void Restore();

    Ref<BoxCollider> box;
    Ref<Drawable> look;
};
