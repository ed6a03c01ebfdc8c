// One of the shooter kit's guns: a magazine loaded from a reserve, a rate of fire, and hit-scan shots that
// tell what they hit through `ShotReceiver::OnHit`. The kit's input fires the selected one.
//
//     auto& pistol = hand.AddChild("Pistol").Add<ShooterGun>();
//     pistol.MagazineSize = 12;
//     pistol.ReserveAmmo = 70;
//     pistol.OnShot.Add(sounds, &Sounds::Bang);
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

struct Ray;
struct RaycastHit;

class ShooterGun : public Component {
public:
    int MagazineSize = 30;
    // Cartridges in the magazine, and in the pockets.
    int LoadedAmmo = 30;
    int ReserveAmmo = 90;
    // Shots a second.
    float FireRate = 8;
    float Range = 150;
    // What its rays hit.
    LayerMask hitMask;
    // Where the flash shows; the gun's own object when empty.
    Ref<Object> Muzzle;

    // At each shot, where it ended (the range's end when it hit nothing).
    Event<Vec3> OnShot;
    Event<> OnEmpty;

    // A shot along the ray, when one is due by the rate and the magazine holds one; false otherwise.
    bool Fire(const Ray& aim);
    // Fills the magazine from the reserve.
    void Reload();
    bool CanFire() const;

private:
    double nextShotAt = 0;
};
