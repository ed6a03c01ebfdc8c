// What every shooting enemy has in common: a range sphere that notices the player, a gun that casts a shot
// ray, a muzzle flash and a beam. Each kind says what it does as the player comes into range, stays and
// leaves, and how its shot lands.
//
// The range sphere is a child of the enemy with a trigger `SphereCollider` on `layers::Zone`, and no body of
// its own: it belongs to the enemy's body, so its contacts reach the AI on the enemy itself. What the enemy's
// own solid colliders feel in other triggers is left out, because only a solid player collider counts.
//
//     Object& range = enemy.AddChild("Range");
//     range.Add<SphereCollider>(18.f).MakeTrigger(layers::Zone);
//     enemy.Add<EnemyTankAI>().ShootDamage = 10;
#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class LineRenderer;

// Frames between the shots of the clocked kinds.
inline constexpr int ShotClockFrames = 100;
// How long a muzzle flash and a beam show.
inline constexpr float MuzzleFlashSeconds = 1;

class EnemyRangeAI : public Component {
public:
    // The player is inside the range sphere. Cleared when the component is switched off.
    bool Once = false;
    // The shot ray starts here and goes its way; what a shot fires starts here too.
    Ref<Object> GunBulletSpawner;
    Ref<Object> GunMuzzle;
    // Copied where a shot lands.
    Template GunHit;
    // A shot is due.
    bool Shoot = false;
    // The beam from the gun to where the shot landed.
    Ref<LineRenderer> TargetLine;
    int ShootDamage = 0;
    LayerMask layerMask = layers::Castable;
    // The last thing that the shot ray hit.
    RaycastHit hit;

    // The end of the shooting clip, and a timed call after a shot.
    void DeactivateGunMuzzle();

    // The active form's model, while there is a form switcher.
    static Ref<Object> Player();
    static bool IsPlayer(const Collider& collider);

protected:
    virtual void OnPlayerEnter() {}
    virtual void OnPlayerStay() {}
    virtual void OnPlayerExit() {}

    // Along the gun's forward direction; fills `hit`. True when it hit something.
    bool CastShot(float length);
    bool HitPlayer() const { return hit.collider && IsPlayer(*hit.collider); }
    // A turn about the vertical axis only, so that a soldier or a tank stays upright.
    void TurnToPlayerAtOwnHeight();
    // Puts the beam from the line's own place to where the last shot landed.
    void LayBeam(bool show);
    // A frame of a shot clock: at or below `threshold` a shot is due and the clock starts again.
    void CountShotFrame(int& frames, int threshold);
    // Shows the muzzle flash, and hides it and the beam a second later.
    void FlashMuzzle();
    void HurtPlayer(int damage) const;

    // The player's collider that was last heard in range, to aim at its middle.
    Ref<Collider> playerBody;

private:
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
    // Only a running AI reacts, and only to the player's solid colliders.
    bool Hears(const Collider& other) const;
};
