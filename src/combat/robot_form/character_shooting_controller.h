// The jet robot's rifle: while its fire button is held it turns to whatever the crosshair is on, and each
// shot of the rifle's animation (the muzzle event) strikes that for a fixed amount, with a tracer line and a
// hit effect. Holding the button without a shot never hurts anything.
//
//     animator.On("ActivateGunMuzzle").Bind(rifle, &CharacterShootingController::ActivateGunMuzzle);
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Animator;
class Collider;
class LineRenderer;
class ThirdPersonCamera;

class CharacterShootingController : public Component {
public:
    static constexpr const char* FireButton = "RobotGunFire";
    static constexpr int Damage = 50;
    // Where the camera goes back to once the rifle is lowered.
    static constexpr float CameraDistance = 9;
    // How long a hit's effect lasts.
    static constexpr float HitSeconds = 1.5f;

    Ref<ThirdPersonCamera> CharacterCam;
    Ref<Animator> AnimationController;
    Ref<Object> GunMuzzle;
    Ref<LineRenderer> TargetLine;
    Ref<Object> GunHit;
    // A shot is due.
    bool Shoot = false;
    LayerMask LayersToRaycast;
    // What the crosshair was last on.
    Ref<Collider> CollisionBody;
    std::vector<Ref<Object>> GunMuzzles;
    std::vector<Ref<LineRenderer>> TargetLines;

    void ActivateGunMuzzle();
    void DeactivateGunMuzzle();
    void SelectGun(int i);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Aim();
};
