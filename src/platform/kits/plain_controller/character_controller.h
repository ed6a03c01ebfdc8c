// A stand-in for a plain capsule character controller: it walks at a speed that it is given and falls by
// itself. Put it on an object with a body that has its rotation frozen and a capsule.
//
//     rig.Add<Rigidbody>(60.f).SetConstraints(Freeze::Rotation);
//     rig.Add<CapsuleCollider>(.4f, 1.8f, Vec3(0, .9f, 0));
//     rig.Add<CharacterController>().SimpleMove(direction * 3);
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Rigidbody;

class CharacterController : public Component {
public:
    LayerMask groundMask = layers::Castable;
    // How far below its feet the ground may be and still count.
    float skinWidth = .1f;

    // Metres a second along the ground; the vertical part is left out, since gravity has that. Lasts until
    // the next call.
    void SimpleMove(Vec3 speed);
    bool isGrounded() const;

private:
    void OnCreate() override;

    Ref<Rigidbody> body;
};
