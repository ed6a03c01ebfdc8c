#include "platform/kits/droid/droid.h"

#include <algorithm>
#include <cmath>

#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace {

// Near enough to a patrol point to pick the next.
constexpr float PatrolArrival = 0.5f;
// It neither closes in nor backs off while this near its standing-off distance, so it does not hunt.
constexpr float StandOffSlack = 1;
// Kept between its body and a wall, so that the next cast does not start touching it.
constexpr float WallGap = 0.05f;

}  // namespace

void Droid::OnStart() {
    started = true;
    home = Position();
    patrolPoint = home;
}

void Droid::OnEnable() {
    if (!started) return;
    patrolPoint = home;
    untilShot = SecondsBetweenShots;
}

void Droid::OnUpdate() {
    Object* target = Target && Target->IsActive() ? Target.Ptr() : nullptr;
    seeing = target && Distance(Position(), target->Position()) <= SightRange;
    if (seeing) {
        Engage(*target);
    } else {
        untilShot = SecondsBetweenShots;
        Patrol();
    }
}

void Droid::Patrol() {
    if (blocked || Length(Flat(patrolPoint - Position())) < PatrolArrival) {
        const Vec2 offset = Random::InsideUnitCircle() * PatrolRadius;
        patrolPoint = home + Vec3(offset.x, 0, offset.y);
    }
    TurnTowards(Flat(patrolPoint - Position()));
    FlyTowards(patrolPoint);
}

void Droid::Engage(Object& target) {
    const Vec3 toward = target.Position() - Position();
    TurnTowards(Flat(toward));
    const float distance = Length(Flat(toward));
    if (std::abs(distance - StandOffDistance) > StandOffSlack)
        FlyTowards(Position() + Normalized(Flat(toward)) * (distance - StandOffDistance));
    untilShot -= Time::Delta();
    if (untilShot > 0) return;
    untilShot += SecondsBetweenShots;
    if (Angle(Flat(Self().Forward()), Flat(toward)) <= AimTolerance) Fire(target);
}

void Droid::Fire(Object& target) {
    ++shots;
    Object& muzzle = Muzzle ? *Muzzle : Self();
    if (FireHook) FireHook(muzzle, Normalized(target.Position() - muzzle.Position()));
}

// Keeps its height above where it was put, whatever the target's.
void Droid::FlyTowards(Vec3 point) {
    point.y = home.y + HoverHeight;
    const Vec3 step = MoveTowards(Position(), point, Speed * Time::Delta()) - Position();
    blocked = false;
    Self().SetPosition(Position() + (Obstacles == LayerMask{} ? step : ClearPart(step)));
}

// Up to the wall, then along it with what is left of the step; a corner stops it.
Vec3 Droid::ClearPart(Vec3 step) {
    const QueryFilter walls{.mask = Obstacles, .triggers = false};
    Vec3 from = Position();
    for (int leg = 0; leg < 2 && step != Vec3{}; ++leg) {
        const auto hit = Physics::SphereCast({from, step}, Radius, Length(step), walls);
        if (!hit) return from + step - Position();
        blocked = true;
        const Vec3 way = Normalized(step);
        const Vec3 reached = way * std::max(0.f, hit->distance - WallGap);
        from += reached;
        step -= reached;
        step -= hit->normal * Dot(step, hit->normal);
    }
    return from - Position();
}

void Droid::TurnTowards(Vec3 direction) {
    if (direction == Vec3{}) return;
    Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(direction), TurnSpeed * Time::Delta()));
}
