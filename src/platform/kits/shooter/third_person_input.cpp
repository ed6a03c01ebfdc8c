/*
 * Reads the controls and passes them on: looking and shooting each frame, movement and jumps each
 * physics step. The camera's yaw gives the stick its heading, and its position and forward
 * direction give the gun its ray.
 */
#include "platform/kits/shooter/third_person_input.h"

#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/kits/shooter/character_motor.h"
#include "platform/kits/shooter/shooter_gun.h"
#include "platform/kits/shooter/third_person_camera.h"
#include "platform/math/geometry.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"

void ThirdPersonInput::OnCreate() {
    if (!motor) motor = Get<CharacterMotor>();
}

void ThirdPersonInput::SetWeapon(int index) {
    // With four guns, 0 to 4 are valid; 5 or -1 puts the weapons away.
    weapon = index >= 0 && index <= static_cast<int>(Guns.size()) ? index : 0;
    for (size_t i = 0; i < Guns.size(); ++i) {
        if (Guns[i]) Guns[i]->Self().SetActive(static_cast<int>(i) + 1 == weapon);
    }
    OnWeaponChanged.Raise(weapon);
}

Ref<ShooterGun> ThirdPersonInput::SelectedGun() const {
    return weapon > 0 ? Guns[weapon - 1] : Ref<ShooterGun>();
}

void ThirdPersonInput::OnUpdate() {
    if (!HaltCameraInput) Look();
    Shoot();
}

void ThirdPersonInput::Look() {
    if (!camera) return;
    const float step = LookSpeed * Time::Delta();
    camera->Horizontal += Controls::Axis(LookX) * step;
    // Up on the pad looks up, which is a smaller pitch.
    camera->Vertical -= Controls::Axis(LookY) * step;
}

void ThirdPersonInput::Shoot() {
    const Ref<ShooterGun> gun = SelectedGun();
    if (!gun) return;
    // Reloading comes before firing, so a gun that ran dry can shoot again in the same frame if
    // the rate allows.
    if (Controls::IsDown(ReloadButton) || (gun->LoadedAmmo == 0 && gun->ReserveAmmo > 0)) gun->Reload();
    if (!Controls::IsHeld(FireButton) || !camera) return;
    const Object& eye = camera->Self();
    // The body turns to the aim only for a shot that really went off.
    if (gun->Fire({eye.Position(), eye.Forward()}) && motor) motor->Face(eye.Forward());
}

void ThirdPersonInput::OnPhysicsStep() {
    if (!motor) return;
    if (!MovementInput) {
        // The motor keeps its last wish, so without this zero the character would run on.
        motor->Move(Vec3(0), false);
        return;
    }
    const Vec2 stick{Controls::Axis(MoveX), Controls::Axis(MoveY)};
    // Yaw alone: with the pitch included, looking down would tilt the move and shorten it once
    // flattened.
    const Quat heading = camera ? Euler(0, camera->Horizontal, 0) : Self().Rotation();
    motor->Move(heading * Vec3(stick.x, 0, stick.y), Controls::IsHeld(SprintButton));
    if (Controls::IsDown(JumpButton)) motor->Jump();
}
