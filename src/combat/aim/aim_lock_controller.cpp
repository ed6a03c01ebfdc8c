#include "combat/aim/aim_lock_controller.h"

#include "combat/aim/aim_lockable.h"
#include "core/tags.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/sequence/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace {

Vec2 ScreenPositionOf(const Object& widget) { return widget.Get<Widget>()->ScreenPosition(); }

// A passer-by carries its mark on the body above its collider; it counts while its model is out of view.
bool IsHiddenPasserBy(const Object& object) {
    if (!object.HasTag(tags::NPC) || !object.GetInParents<IAimLockable>()) return false;
    const Ref<Model> model = object.GetInTree<Model>();
    return model && !model->IsVisible();
}

}  // namespace

Ray AimLockController::GetRayFromPlayerCamera() const {
    return currentPlayerCamera->ScreenRay(ScreenPositionOf(*lockedCrossHair));
}

void AimLockController::ChangePlayerStats() {
    if (lockedCrossHair) lockedCrossHairImage = lockedCrossHair->Get<Image>();
}

void AimLockController::OnUpdate() {
    // Until the form switcher has handed over a camera there is nothing to aim with.
    if (!currentPlayerCamera) return;
    CurrentLockedTarget = NearestTarget();
    if (CurrentLockedTarget) {
        Lock(*CurrentLockedTarget);
    } else {
        Release();
    }
}

Ref<Object> AimLockController::NearestTarget() {
    const Vec2 aimedAt = ScreenPositionOf(*normalCrossHair) + Vec2(offset);
    const auto found =
        Physics::Raycast(currentPlayerCamera->ScreenRay(aimedAt), Infinity, {.mask = targetLayers});
    // Aiming at the sky locks nothing, rather than whatever was under the crosshair long ago.
    if (!found) return {};
    hit = *found;

    Ref<Object> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(hit.point, aimRadius, {.mask = targetLayers})) {
        Object& candidate = collider->Self();
        // Most of what the sphere meets is street and wall: the distance turns those away before the
        // search for a mark among their components.
        const float distance = Distance(hit.point, candidate.Position());
        if (distance >= nearestDistance || distance >= maxDistance) continue;
        const bool lockable = IsHiddenPasserBy(candidate) || candidate.Get<IAimLockable>();
        if (!lockable || !InView(candidate)) continue;
        nearestDistance = distance;
        nearest = candidate;
    }
    return nearest;
}

// Generous at the sides, so that a target just off the screen still holds the lock, but never behind.
bool AimLockController::InView(const Object& target) const {
    const Vec3 view = currentPlayerCamera->WorldToViewport(target.Position());
    return view.z > 0 && view.x >= -1 && view.x <= 1 && view.y >= -1 && view.y <= 1;
}

void AimLockController::Lock(Object& target) {
    if (lockedCrossHairImage) lockedCrossHairImage->SetColor(LockedTint);
    const bool raised = target.HasTag(tags::Enemy) || target.HasTag(tags::NPC) ||
                        target.HasTag(tags::TrafficCar) || target.HasTag(tags::BossEnemy);
    yOffset = raised ? AimYOffset : 0;
    glide.Kill();
    const Vec3 onScreen = currentPlayerCamera->WorldToScreen(target.Position() + Vec3(0, yOffset, 0));
    lockedCrossHair->Get<Widget>()->SetScreenPosition(Vec2(onScreen));
    lockedCrossHair->SetLocalRotation(NoRotation);
}

// One glide at a time, so that it arrives in its 0.3 s.
void AimLockController::Release() {
    if (lockedCrossHairImage) lockedCrossHairImage->SetColor(FreeTint);
    CurrentLockedTarget = nullptr;
    const Vec2 home = ScreenPositionOf(*normalCrossHair);
    Widget& crossHair = *lockedCrossHair->Get<Widget>();
    if (crossHair.ScreenPosition() == home || (glide.IsRunning() && glideTo == home)) return;
    glide.Kill();
    glideTo = home;
    glide =
        Tweens::To(crossHair, &Widget::ScreenPosition, &Widget::SetScreenPosition, home, GlideBackSeconds);
}
