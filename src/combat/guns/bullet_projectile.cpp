/*
 * Starts a flight with `SetTargetPosition`, which borrows a trail and ties it to the bullet. Each
 * update then steps towards the point, and the arriving step hands the trail over to fade on its
 * own before the bullet hides.
 */
#include "combat/guns/bullet_projectile.h"

#include "core/pools/object_pooler.h"
#include "platform/base/time.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/scene/object.h"

namespace {

// The trail outlives its bullet: the routine runs on the trail's own renderer, since the bullet is put away.
Routine HideAfter(Ref<Object> fading, float realSeconds) {
    co_await RealSeconds(realSeconds);
    if (fading) fading->Hide();
}

}  // namespace

void BulletProjectile::SetTargetPosition(Vec3 point) {
    targetPosition = point;
    const Ref<Zorvik::ObjectPooler> pooler = Zorvik::ObjectPoolerHandler::objectPooler();
    trail = pooler ? pooler->GetObject(TrailPool) : Ref<Object>();
    if (!trail) return;
    // A pooled trail may still hold the points of its last flight.
    if (const Ref<TrailRenderer> streak = trail->Get<TrailRenderer>()) streak->Clear();
    trail->SetParent(Self(), Keep::LocalPose);
    trail->SetLocalPose({Vec3(0), NoRotation});
    trail->Show();
}

void BulletProjectile::OnUpdate() {
    const float before = Distance(Position(), targetPosition);
    // At a delta of 0.02 a step is 4 metres; the last one stops at the point instead of passing
    // it.
    Self().SetPosition(MoveTowards(Position(), targetPosition, Speed * Time::Delta()));
    const float after = Distance(Position(), targetPosition);
    // There once a step brings it no nearer.
    if (after < before && after > 0) return;
    LeaveTrail();
    Hide();
}

void BulletProjectile::LeaveTrail() {
    if (!trail) return;
    Object& fading = *trail;
    trail = {};
    // Untied first, or hiding the bullet would take the trail out of sight with it.
    fading.SetParent({});
    const Ref<TrailRenderer> streak = fading.Get<TrailRenderer>();
    if (streak && fading.IsActive()) {
        streak->StartRoutine(HideAfter(fading, TrailFade));
    } else {
        fading.Hide();
    }
}
