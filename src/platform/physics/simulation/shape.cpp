/*
 * Keeps a collider's geometry in the world and answers queries about it. `Place` caches the pose,
 * form and box, and the queries read only that cache, so a moved or changed collider must be
 * placed again before they see it. A plain shape is tested as one convex, a mesh piece by piece
 * within a region.
 */
#include "platform/physics/simulation/shape.h"

#include "platform/physics/simulation/body.h"
#include "platform/scene/step_smoothing.h"

namespace physics {

void Shape::Place() {
    const Object& object = collider.Self();
    const Vec3 newScale = object.WorldScale();
    const Collider::Form newForm = collider.FormAt(glm::abs(newScale));
    if (newForm != form || newScale != scale) {
        form = newForm;
        scale = newScale;
        convex.half = ToBullet(form.halfSize);
        convex.radius = form.radius;
        if (form.mesh) triangles = std::make_unique<Triangles>(*form.mesh, scale);
        if (body && !trigger) body->Reshaped();
    }
    convex.pose = ToBullet(StepSmoothing::TruePose(object));
    // The pose already holds the object's origin and rotation, so it can carry the local centre
    // into the world. The scale keeps its sign here, unlike in the form: a centre at x = 2 under a
    // scale of -1 lands at -2.
    convex.pose.setOrigin(convex.pose(ToBullet(collider.Center() * scale)));
    box = triangles ? triangles->Box(convex.pose) : convex.Box();
    layer = collider.GetLayer();
    if (std::exchange(trigger, collider.IsTrigger()) != trigger && body) body->Reshaped();
}

void Shape::AttachTo(Body* newBody) {
    if (newBody == body) return;
    if (body) body->Remove(*this);
    body = newBody;
    if (body) body->Add(*this);
}

bool Shape::IsDynamic() const { return body && !body->IsKinematic() && !trigger && !IsMesh(); }

btVector3 Shape::Travel() const { return body ? body->travel : Zero; }

btVector3 Shape::ClosestPoint(const btVector3& point) const {
    const Convex probe = Convex::Sphere(point, 0);
    // Starting at infinity lets the first piece win. If there is none, or the point lies inside a
    // piece, the point itself comes back.
    Gap nearest{point, Zero, Infinity};
    ForEachPieceIn(box, [&](const Convex& piece) {
        const Gap gap = GapBetween(probe, piece);
        if (gap.distance < nearest.distance) nearest = gap;
    });
    return nearest.distance > 0 ? nearest.point : point;
}

bool Shape::Overlaps(const Convex& other) const {
    if (!triangles) return Overlap(other, convex);
    bool found = false;
    ForEachPieceIn(other.Box(), [&](const Convex& piece) { found = found || Overlap(other, piece); });
    return found;
}

std::optional<Hit> Shape::HitBy(const Convex& moving, const Path& path) const {
    if (!triangles) return Cast(moving, path, convex);

    const Aabb start = moving.Box();
    // No touch can happen farther along than this, so a very long path does not sweep a huge
    // region. Centres 10 apart with lengths adding up to (3, 4, 0) give 15.
    const btScalar beyondMesh =
        box.Center().distance(moving.Center()) + (box.Lengths() + start.Lengths()).length();
    Path left{path.direction, std::min(path.length, beyondMesh)};
    if (moving.IsBall() && moving.radius == 0) return triangles->Raycast(convex.pose, moving.Center(), left);

    std::optional<Hit> nearest;
    ForEachPieceIn(Swept(start, left.direction * left.length), [&](const Convex& piece) {
        if (const auto hit = Cast(moving, left, piece)) {
            nearest = hit;
            // Shortening the path means that a later piece replaces this hit only if it is met no
            // farther along.
            left.length = hit->distance;
        }
    });
    return nearest;
}

}  // namespace physics
