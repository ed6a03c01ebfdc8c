#include "platform/navigation/crowd/walker.h"

#include "platform/base/time.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/rigidbody.h"

namespace {

// Metres.
constexpr float FootingReach = 3;
constexpr float LongestNudge = 1;
constexpr float CloseEnough = 0.01f;
constexpr float Rounding = 0.001f;

// Seconds, after it was last caught between a wall and another agent.
constexpr float SqueezeTime = 1;
// It plans to brake with this share of its acceleration, so that it never overshoots.
constexpr float BrakingShare = 0.8f;
// How fast overlapping agents part, as for `Approach`.
constexpr float PartingRate = 30;
// How fast a shove dies away, likewise.
constexpr float ShoveDrag = 5;
// Metres a second. Any slower, and its heading is mostly noise.
constexpr float SlowestTurningSpeed = 0.2f;

}  // namespace

// A flyer finds its footing anywhere between the ground and its altitude.
bool Walker::FindFooting() {
    NavView* view = NavMesh::View(agent.Areas);
    const Vec3 position = agent.Position();
    if (view && view == route.View() && Distance(position, lastSeen) <= LongestNudge) return true;
    LeaveMesh();
    const auto footing =
        view ? view->Nearest(position, FootingReach, std::max(agent.BaseOffset, 0.f)) : std::nullopt;
    if (footing) route.StartAt(*view, *footing);
    lastSeen = position;
    return footing.has_value();
}

void Walker::LeaveMesh() {
    route.LeaveMesh();
    velocity = {};
}

void Walker::PlaceObject() {
    agent.Self().SetPosition(route.View()->Settle(route.Position()) + axis::Up * agent.BaseOffset);
    lastSeen = agent.Position();
}

void Walker::FollowObject(float seconds) {
    route.MoveBy(Flat(agent.Position() - lastSeen));
    // A free body that is held up for long would gather the speed of a whole fall, and never lose a shove.
    const Ref<Rigidbody> body = agent.Get<Rigidbody>();
    if (body && !body->IsKinematic() && body->Velocity() != Vec3(0)) {
        body->SetVelocity(Flat(body->Velocity()) * (1 - Approach(ShoveDrag, seconds)));
    }
}

CrowdMember Walker::Intent(float seconds) {
    const Vec3 here = route.Position();
    CrowdMember member{here + axis::Up * agent.BaseOffset, agent.Radius, agent.Height, velocity};
    member.squeezing = Time::Now() < squeezesUntil;
    corner = {};
    if (agent.Stopped || !route.HasPath()) return member;

    const float braking = 2 * BrakingShare * agent.Acceleration;
    member.wayLeft = Length(Flat(route.End() - here)) - agent.StoppingDistance;
    // Measuring the whole path is only worth it once the end is near.
    if (member.wayLeft * braking < agent.Speed * agent.Speed + braking) {
        member.wayLeft = route.RemainingDistance() - agent.StoppingDistance;
    }
    if (member.wayLeft < CloseEnough) return member;
    const float speed =
        std::min({agent.Speed, std::sqrt(braking * member.wayLeft), member.wayLeft / seconds});
    corner = route.NextCorner();
    member.wanted = Normalized(Flat(corner.position - here)) * speed;
    return member;
}

void Walker::Move(const CrowdMember& member, float seconds) {
    const Vec3 steered = ClampLength(member.wanted + member.sidestep, Length(member.wanted));
    velocity = MoveTowards(velocity, steered, agent.Acceleration * seconds);
    if (Dot(velocity, member.overlap) < 0) velocity = ProjectOnPlane(velocity, member.overlap);

    const Vec3 before = route.Position();
    const Vec3 stride = velocity * seconds + member.overlap * Approach(PartingRate, seconds);
    route.MovePast(corner, stride);
    const Vec3 blocked = stride - Flat(route.Position() - before);
    if (Length(blocked) > Rounding) {
        if (Dot(velocity, blocked) > 0) velocity = ProjectOnPlane(velocity, blocked);
        if (member.overlap != Vec3(0)) squeezesUntil = Time::Now() + SqueezeTime;
    }
    PlaceObject();
    if (member.wanted != Vec3(0)) FaceForward(seconds);
}

void Walker::FaceForward(float seconds) {
    if (Length(velocity) < SlowestTurningSpeed || agent.TurnSpeed <= 0) return;
    Object& object = agent.Self();
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(velocity), agent.TurnSpeed * seconds));
}
