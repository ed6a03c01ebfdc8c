/*
 * Stores at start the body that `GetRigidBody` hands out.
 */
#include "character/health/rope_targets.h"

#include "platform/physics/rigidbody.h"

namespace Zorvik {

void DrageableTessting::OnStart() {
    rb = &Self().GetOrAdd<Rigidbody>();
    rb->SetMass(Mass);
}

}  // namespace Zorvik
