/*
 * Keeps shapes and bodies in step with their objects and runs the physics step. Changed shapes
 * wait in `unplaced` until Placed brings them into the index, and changed bodies join `stepping`.
 * A step finds solid contacts before Solve, which works on those manifolds, then moves the bodies,
 * writes their poses and looks for triggers at the new places. Mail is delivered last.
 */
#include "platform/physics/simulation/world.h"

#include "platform/physics/physics_step.h"
#include "platform/physics/simulation/travel_limit.h"

namespace physics {

void Step() { World::Get().Step(); }
void PlaceShapes() { World::Get().Placed(); }

void World::Stir(Shape& shape) {
    // The three sets are emptied at different times. A query that places the shape early therefore
    // does not stop the next step from testing its contacts.
    unplaced.Add(shape);
    solids.Stir(shape);
    triggers.Stir(shape);
}

void World::Remove(Shape& shape) {
    unplaced.Remove(shape);
    solids.Forget(shape);
    triggers.Forget(shape);
    index.Remove(shape);
    shape.AttachTo(nullptr);
    ++shape.absences;
}

const ShapeIndex& World::Placed() {
    if (unplaced.Members().empty()) return index;
    for (Shape* shape : unplaced.Members()) {
        shape->Place();
        if (std::exchange(shape->seeksBody, false)) {
            const Ref<Rigidbody> above = shape->collider.Body();
            shape->AttachTo(above ? &Body::Of(*above) : nullptr);
        }
        // Until the end of a step the travel is still set, so the index also covers the way a
        // shape has come. Triggers that look back need this.
        index.Cover(*shape, Swept(shape->box, -shape->Travel()));
    }
    unplaced.Clear();
    index.Balance();
    return index;
}

void World::Add(Body& body) {
    // This must come first, since Stir ignores a body that is not running.
    body.running = true;
    Stir(body);
    Reclassify(body);
    for (const Ref<Collider>& collider : body.Self().GetAllInTree<Collider>()) {
        if (collider->IsRunning()) collider->OnRearranged();
    }
}

void World::Remove(Body& body) {
    body.running = false;
    if (std::exchange(body.stepping, false)) stepping.Remove(body);
    if (body.Bullet().isInWorld()) solver.removeRigidBody(&body.Bullet());
    // Detaching a shape shortens this list, so the loop takes the last one until none is left.
    while (!body.Shapes().empty()) {
        Shape& shape = *body.Shapes().back();
        shape.AttachTo(nullptr);
        shape.collider.OnRearranged();
    }
}

// Only free bodies are in Bullet's world. It meets the kinematic ones through their contacts.
void World::Reclassify(Body& body) {
    btRigidBody& bullet = body.Bullet();
    if (bullet.isInWorld()) solver.removeRigidBody(&bullet);
    bullet.setCollisionFlags(body.IsKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    // Minus one stands for no island and no slot in Bullet's solver, so nothing is carried over
    // from the body's former kind.
    bullet.setIslandTag(-1);
    bullet.setCompanionId(-1);
    if (body.IsKinematic()) {
        // Bullet lets a kinematic body that is awake wake whatever it touches. Asleep, it leaves
        // that decision to SolidPairs.
        bullet.setActivationState(ISLAND_SLEEPING);
    } else {
        solver.addRigidBody(&bullet, 0, 0);
    }
    body.Reshaped();
    for (Shape* shape : body.Shapes()) Stir(*shape);
}

void World::NoteMoved(Body& body) {
    // Writing a pose moves the object, which must not count as a move from outside.
    if (&body == beingWritten) return;
    if (beingWritten && !body.IsKinematic()) {
        // The body above it has just dragged its object along, which is to be undone.
        unwritten.push_back(&body);
    } else {
        // A kinematic body follows its object, so being dragged along is a move like any other.
        body.Displaced();
    }
}

void World::Stir(Body& body) {
    // The flag mirrors membership in the roster, so a body is added only once.
    if (body.running && !std::exchange(body.stepping, true)) stepping.Add(body);
}

void World::IgnoreLayers(Layer layer, LayerMask others, bool ignore) {
    filter.IgnoreLayers(layer, others, ignore);
    Placed().Search(
        ShapeIndex::All, [](const Aabb&) { return true; },
        [&](Shape& shape) {
            // Any pair that the rule affects has a shape in this layer, and stirring one side is
            // enough to test it again.
            if (shape.layer == layer) Stir(shape);
        });
}

void World::Step() {
    Placed();
    stepping.ForEach([&](Body& body) {
        body.BeginStep();
        // Its velocities are now zero, as they stay until it is ordered or moved again.
        if (body.IsIdle() && std::exchange(body.stepping, false)) stepping.Remove(body);
    });
    solids.Update(index, filter, mail);
    solver.Solve();
    MoveBodies();
    WritePoses();
    triggers.Update(Placed(), filter, mail);
    // Not earlier, because both Placed and the trigger tests above read the travel.
    for (Body* body : travellers) body->travel.setZero();
    travellers.clear();
    mail.Deliver();
}

void World::MoveBodies() {
    stepping.ForEach([&](Body& body) {
        if (!body.PlanTravel()) return;
        travellers.push_back(&body);
        for (Shape* shape : body.Shapes()) index.Cover(*shape, Swept(shape->box, body.travel));
    });
    // Limits depend on the travel of other bodies, so all plans are made before the first limit,
    // and all limits are set before any body advances.
    for (Body* body : travellers) LimitTravel(*body, index, filter);
    for (Body* body : travellers) body->Advance();
}

void World::WritePoses() {
    // A copy, because this list grows while `travellers` is still needed to reset the travel.
    unwritten = travellers;
    // By index: the list grows as bodies drag those below them along.
    for (size_t i = 0; i < unwritten.size(); ++i) {
        beingWritten = unwritten[i];
        beingWritten->WritePose();
    }
    // From here on, NoteMoved again takes a move as one from outside.
    beingWritten = nullptr;
}

}  // namespace physics
