// An object's pose. World values are worked out when asked for, and kept until something above moves.
#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace {

// An axis scaled to nothing has no way back; any answer will do, as long as it is finite.
Vec3 Unscaled(Vec3 vector, Vec3 scale) {
    // Dividing (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
    return {scale.x == 0 ? 0 : vector.x / scale.x, scale.y == 0 ? 0 : vector.y / scale.y,
            scale.z == 0 ? 0 : vector.z / scale.z};
}

}  // namespace

Object& Object::SetLocalPose(Pose pose) {
    if (pose.position == local.position && pose.rotation == local.rotation) return *this;
    if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) {
        Log::Error("{}: refused a pose that is not finite", Path());
        return *this;
    }
    local.position = pose.position;
    // Turn multiplies onto the stored rotation again and again, so rounding errors would pile up
    // without this. A change of position alone leaves the rotation untouched.
    if (pose.rotation != local.rotation) local.rotation = glm::normalize(pose.rotation);
    Moved();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return *this;
    if (!IsFinite(scale)) {
        Log::Error("{}: refused a scale that is not finite", Path());
        return *this;
    }
    localScale = scale;
    Moved();
    return *this;
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    // A world rotation is the parent's times the local one, so the parent's is taken off from the
    // left: 120 degrees wanted under a parent turned by 90 about the same axis leaves 30.
    return SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

Object& Object::SetWorldPose(Pose pose) {
    if (!parent) return SetLocalPose(pose);
    // Position and rotation are set in one call, so watchers hear of one move and not of a
    // half-finished one.
    return SetLocalPose({parent->PointToLocal(pose.position), Inverse(parent->Rotation()) * pose.rotation});
}

Vec3 Object::PointToWorld(Vec3 point) const { return Position() + Rotation() * (point * WorldScale()); }

// Undoes PointToWorld in reverse order: position, rotation, then scale. Unrotated at x = 10 with
// scale 2, local 3 becomes 16, and (16 - 10) / 2 is 3 again.
Vec3 Object::PointToLocal(Vec3 point) const {
    return Unscaled(DirectionToLocal(point - Position()), WorldScale());
}

void Object::TurnAround(Vec3 point, Vec3 about, float degrees) {
    const Quat turn = AngleAxis(degrees, about);
    SetWorldPose({point + turn * (Position() - point), turn * Rotation()});
}

Object& Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    return direction == Vec3(0) ? *this : SetRotation(LookRotation(direction, up));
}

void Object::Recompute() const {
    if (parent) {
        // Asking the parent brings any stale ancestor up to date first, so an object is never
        // fresh below a stale one.
        placed.pose = {parent->PointToWorld(local.position), parent->Rotation() * local.rotation};
        placed.scale = parent->WorldScale() * localScale;
    } else {
        placed = {local, localScale};
    }
    stale = false;
}

void Object::Moved() {
    // The whole subtree is marked before anyone is told, so a call-back that reads a descendant's
    // pose gets the new one.
    MarkStale();
    TellMoved();
}

void Object::MarkStale() {
    // An object already stale has only stale descendants, so the walk can stop here.
    if (std::exchange(stale, true)) return;
    for (Object* child : children) child->MarkStale();
}

void Object::TellMoved() {
    if (watchersInTree == 0) return;
    for (const auto& component : components) {
        if (!component->builtIn) continue;
        auto& builtIn = static_cast<EngineComponent&>(*component);
        if (builtIn.watching) builtIn.OnMoved();
    }
    for (Object* child : children) child->TellMoved();
}
