/*
 * Swaps a car for its wreck, then takes the wreck back. `Initialize` has to run while the wreck is
 * still under the car, since it records the parent and the parent's box colliders that the swap
 * relies on.
 */
#include "world/traffic/destroyable_traffic_car.h"

#include "platform/physics/collider.h"
#include "platform/scene/object.h"

void DestroyableTrafficCar::Initialize() {
    parent = Self().Parent();
    colliders = {};
    if (!parent) return;
    const std::vector<Ref<BoxCollider>> found = parent->GetAll<BoxCollider>();
    // Takes at most three colliders; slots left empty are skipped when switching.
    for (size_t i = 0; i < found.size() && i < colliders.size(); ++i) colliders[i] = found[i];
}

void DestroyableTrafficCar::SwitchColliders(bool on) {
    for (const Ref<BoxCollider>& collider : colliders) {
        if (collider) collider->SetEnabled(on);
    }
}

// The wreck stays where the car was while the car itself is hidden.
void DestroyableTrafficCar::DestroyTrafficCar() {
    SwitchColliders(false);
    // Detached before the parent is hidden, or the wreck would disappear along with the car.
    Self().SetParent({});
    Self().Show();
    if (parent) parent->Hide();
    SwitchColliders(true);
    CallAfter(ReturnDelay, &DestroyableTrafficCar::MakeChildAgain);
}

void DestroyableTrafficCar::MakeChildAgain() {
    Self().SetParent(parent, Keep::LocalPose);
    // A zero local pose puts the wreck back exactly on the car, wherever the car is by then, ready
    // for the next swap.
    Self().SetLocalPose({Vec3(0), NoRotation});
    Self().Hide();
}
