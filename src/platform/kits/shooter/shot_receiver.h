// What the shooter kit's guns, projectiles, grenades and melee tell each component of the object that they
// hit, as a message that anything may ignore. A target that does not care where it was hit passes it on to
// its own plain `OnHit()`.
//
//     hit.collider->Owner().Send(&ShotReceiver::OnHit, hit);
#pragma once

#include "platform/physics/physics.h"

class ShotReceiver {
public:
    virtual ~ShotReceiver() = default;
    virtual void OnHit(const RaycastHit& hit) = 0;
};
