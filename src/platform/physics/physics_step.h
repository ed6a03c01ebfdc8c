// The runtime's side of physics.
#pragma once

namespace physics {

// Advances every body by `Time::PhysicsStep`, then delivers the contacts.
void Step();
// Brings every shape up to where its object truly is. Called before the picture's smoothing, the queries of
// late steps need not work out each shape's unsmoothed pose.
void PlaceShapes();

}  // namespace physics
