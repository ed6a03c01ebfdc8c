// The shooter kit's input: the named axes and buttons of the on-screen controls turned into the motor's moves
// along the camera's heading, the camera's turn, and the guns' selection, fire and reload.
//
//     auto& input = rig.Add<ThirdPersonInput>();   // beside a CharacterMotor
//     input.camera = eye.Get<ThirdPersonCamera>();
//     input.Guns = {pistol, smg, shotgun, rifle};
//
// Weapon 0 is none; weapon i holds up `Guns[i - 1]` and hides the others.
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"

class CharacterMotor;
class ShooterGun;
class ThirdPersonCamera;

class ThirdPersonInput : public Component {
public:
    Ref<CharacterMotor> motor;
    Ref<ThirdPersonCamera> camera;
    std::vector<Ref<ShooterGun>> Guns;

    // The names that it reads.
    std::string MoveX = "Horizontal", MoveY = "Vertical";
    std::string LookX = "Mouse X", LookY = "Mouse Y";
    std::string JumpButton = "Jump", SprintButton = "Sprint";
    std::string FireButton = "Fire1", ReloadButton = "Reload";
    // Degrees a second at a full look.
    float LookSpeed = 160;
    // The camera keeps still while this is set, as while a screen covers the play.
    bool HaltCameraInput = false;
    // The player's moves are not read while this is clear.
    bool MovementInput = true;

    // Raised with the new selection.
    Event<int> OnWeaponChanged;

    int Weapon() const { return weapon; }
    void SetWeapon(int index);
    // The next gun, and none after the last.
    void NextWeapon() { SetWeapon((weapon + 1) % (static_cast<int>(Guns.size()) + 1)); }
    Ref<ShooterGun> SelectedGun() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void Look();
    void Shoot();

    int weapon = 0;
};
