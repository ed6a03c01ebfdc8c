#include "platform/animation/posing/root_mover.h"

#include "platform/base/time.h"
#include "platform/physics/rigidbody.h"

namespace animation {

void RootMover::Move(Object& root, Vec3 travel, Quat turn) {
    if (turn != NoRotation) root.SetLocalRotation(root.LocalRotation() * turn);
    // A body is stopped once when the travel ends. After that it is left alone, free to be knocked about.
    const bool wasTravelling = travelling;
    travelling = travel != Vec3(0) || (wasTravelling && Time::Delta() == 0);
    if (!travelling && !wasTravelling) return;

    const Ref<Rigidbody> body = root.Get<Rigidbody>();
    if (!body || !body->IsRunning() || body->IsKinematic()) return root.Move(travel);
    if (Time::Delta() == 0) return;
    Vec3 velocity = travel / Time::Delta();
    if (body->UsesGravity()) velocity.y = body->Velocity().y;
    body->SetVelocity(velocity);
}

}  // namespace animation
