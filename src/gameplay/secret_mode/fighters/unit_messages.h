// What the pieces of the secret mode tell each other through `Object::Send`, each as an interface that a
// component may have:
//
//     fighter.Send(&secret_mode::DeathListener::Death);
#pragma once

class Object;

namespace secret_mode {

// A fighter's hit points have run out. Its health sends this to the fighter's own object.
class DeathListener {
public:
    virtual ~DeathListener() = default;
    virtual void Death() = 0;
};

// A weapon lying on the street tells a fighter that comes within reach, and again when it leaves.
class PickupListener {
public:
    virtual ~PickupListener() = default;
    virtual void ItemInRange(Object& item) = 0;
    virtual void ItemOutOfRange(Object& item) = 0;
};

// The fighter in reach has picked the item up.
class Pickable {
public:
    virtual ~Pickable() = default;
    virtual void OnPickup() = 0;
};

// The combat half of a fighter (the hero's or an enemy's), which its animator's events and state call-backs
// reach.
class UnitCombat {
public:
    virtual ~UnitCombat() = default;
    // The moment in a move at which the blow lands.
    virtual void CheckForHit() = 0;
    // The move has ended: back to standing, or on to the next blow of a combo.
    virtual void Ready() = 0;
};

}  // namespace secret_mode
