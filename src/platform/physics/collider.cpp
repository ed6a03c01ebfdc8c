/*
 * Turns changes to a collider into work for the physics world. A changed setting, a move or a
 * rearrangement leads to Changed, which stirs the collider's shape, but only while the collider
 * runs. Switching on goes the same way through OnRearranged, and switching off takes the shape out
 * of the world. Each kind of collider reduces its own sizes to a common Form at a given scale.
 */
#include "platform/physics/collider.h"

#include "platform/base/log.h"
#include "platform/physics/simulation/world.h"

Collider::Collider(Vec3 offset) : shape(std::make_unique<physics::Shape>(*this)) { SetCenter(offset); }

// Shape is only declared in the header, and deleting it needs the full type, so the destructor is
// defined here.
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool on) {
    if (std::exchange(trigger, on) != on) Changed();
    return *this;
}

Collider& Collider::SetLayer(Layer ownLayer) {
    layer = ownLayer;
    Changed();
    return *this;
}

Collider& Collider::SetCenter(Vec3 offset) {
    if (offset != center && shape->body) shape->body->Reshaped();
    Change(center, offset);
    return *this;
}

Collider& Collider::SetFriction(float grip) {
    Change(friction, std::max(grip, 0.f));
    return *this;
}

Collider& Collider::SetBounce(float share) {
    Change(bounce, Clamp01(share));
    return *this;
}

Bounds Collider::WorldBounds() const {
    shape->Place();
    return {physics::ToVec3(shape->box.Mins()), physics::ToVec3(shape->box.Maxs())};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    shape->Place();
    return physics::ToVec3(shape->ClosestPoint(physics::ToBullet(point)));
}

// While the collider is off, the answer is the body that it would have.
Ref<Rigidbody> Collider::Body() const {
    for (Ref<Object> object = Self(); object; object = object->Parent()) {
        const Ref<Rigidbody> body = object->Get<Rigidbody>();
        // A body that does not qualify is passed over, and the search goes on from the parent.
        if (body && (IsRunning() ? body->IsRunning() : body->IsEnabled())) return body;
    }
    return {};
}

Object& Collider::Owner() const {
    const Ref<Rigidbody> body = Body();
    return body ? body->Self() : Self();
}

void Collider::OnEnable() {
    WatchMoves(true);
    OnRearranged();
}

void Collider::OnDisable() {
    WatchMoves(false);
    physics::World::Get().Remove(*shape);
}

void Collider::OnMoved() {
    if (shape->leaf) shape->hasMoved = true;
    Changed();
}

void Collider::OnRearranged() {
    shape->seeksBody = true;
    Changed();
}

template <class Value>
void Collider::Change(Value& field, Value value) {
    // Vec3 of a single number repeats it, so one test serves both types. A refused value leaves
    // the old one in place.
    if (!IsFinite(Vec3(value)))
        return Log::Error("{}: refused a collider value that is not finite", Self().Path());
    if (std::exchange(field, value) != value) Changed();
}
// The header's inline setters call Change, whose body is only here, so each type of value needs
// such a line to link.
template void Collider::Change(float&, float);
template void Collider::Change(Vec3&, Vec3);

void Collider::Changed() {
    if (IsRunning()) physics::World::Get().Stir(*shape);
}

Collider::Form BoxCollider::FormAt(Vec3 scale) const { return {.halfSize = glm::abs(size) * scale / 2.f}; }

Collider::Form SphereCollider::FormAt(Vec3 scale) const {
    return {.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center, Along along)
    : Collider(center), along(along) {
    SetRadius(radius);
    SetHeight(height);
}

Collider::Form CapsuleCollider::FormAt(Vec3 scale) const {
    const int axis = static_cast<int>(along);
    Form form{.radius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3])};
    // What the round ends leave of half the height: at scale 1, height 2 and radius 0.5 give 1 -
    // 0.5 = 0.5. Height 0.6 would give 0.3 - 0.5, so it stops at 0 and a sphere of radius 0.5
    // remains.
    form.halfSize[axis] = std::max(height * scale[axis] / 2 - form.radius, 0.f);
    return form;
}

MeshCollider::MeshCollider(MeshPtr triangles) : Collider({}) {
    if (triangles && triangles->TriangleCount() > 0) {
        mesh = std::move(triangles);
    } else {
        Log::Error("{}: a mesh collider has no triangles", Self().Path());
    }
}

Collider::Form MeshCollider::FormAt(Vec3) const { return {.mesh = mesh}; }
