// What a component is told in `OnCollisionEnter`, `OnCollisionStay` and `OnCollisionExit`.
//
// Two solid colliders *collide* when at least one is on a body that is not kinematic. A *trigger* reports any
// collider, other triggers too, as long as one of the two is on a body, be it kinematic or asleep. Colliders
// of one body never meet.
//
// After each physics step come the exits, then the enters, then the stays, each in build order. Both sides
// hear, on the collider's object and on its body's. Collisions stop staying while their bodies sleep.
// Switching a collider off forgets its pairs without an exit, along with whatever of this step is still
// untold; only the contact being told at that moment still reaches its other side.
#pragma once

#include "platform/physics/collider.h"

// Not to be kept beyond the call-back. An exit repeats the last touch.
struct Collision {
    Collider& own;
    Collider& other;
    // Where they press hardest into each other.
    Vec3 point;
    // Out of `other`, towards `own`.
    Vec3 normal;
    // How `other` moved as seen from `own`, before the impact.
    Vec3 relativeVelocity;
};
