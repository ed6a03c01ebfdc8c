// The runtime's side of physics.
#pragma once

namespace physics {

// Advances every body by `Time::PhysicsStep`, then delivers the contacts.
void Step();

}  // namespace physics
