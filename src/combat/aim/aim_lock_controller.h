// The aim assist of a gameplay scene. Each frame it looks for the nearest lockable target (`IAimLockable`)
// in front of the camera, around where the fixed crosshair points, and moves the locked crosshair onto it.
// Every aimed action takes its ray from here, so the gun, the laser, the rope and the launcher hit what is
// locked, or aim through the screen's centre:
//
//     if (AimLockController::instance) ray = AimLockController::instance->GetRayFromPlayerCamera();
#pragma once

#include <limits>

#include "platform/math/geometry.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "platform/sequence/tween_handle.h"

class Camera;
class Image;

class AimLockController : public Component {
public:
    static inline Ref<AimLockController> instance;

    // Metres above an enemy, pedestrian, car or boss where the locked crosshair is drawn.
    float AimYOffset = 0;
    float aimRadius = 15;
    // From the crosshair ray's hit point.
    float maxDistance = 10;
    LayerMask targetLayers;
    Ref<Object> currentPlayer;
    Ref<Camera> currentPlayerCamera;
    Ref<Image> lockedCrossHairImage;
    Ref<Object> CurrentLockedTarget;
    Ref<Object> normalCrossHair;
    // The widget that moves onto the target.
    Ref<Object> lockedCrossHair;
    // Screen pixels added to the fixed crosshair's position for the search ray.
    Vec3 offset{0};
    float yOffset = 0;
    // The last hit of the crosshair ray: the search's centre.
    RaycastHit hit;

    // Tints of the locked crosshair.
    static constexpr Color LockedTint{1, 0, 0, 1};
    static constexpr Color FreeTint{1, 0.92f, 0.016f, 1};
    // Seconds that the locked crosshair takes to glide back to the fixed one.
    static constexpr float GlideBackSeconds = 0.3f;

    // From the form's camera through the locked crosshair.
    Ray GetRayFromPlayerCamera() const;
    // Re-reads the image of the locked crosshair: at start and after each form change.
    void ChangePlayerStats();

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
    void OnStart() override { ChangePlayerStats(); }
    void OnUpdate() override;

    Ref<Object> NearestTarget();
    bool InView(const Object& target) const;
    void Lock(Object& target);
    void Release();

    TweenHandle glide;
    Vec2 glideTo{0};
};
