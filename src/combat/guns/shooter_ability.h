// Holds, aims and fires the equipped gun. It keeps an aim point where the aim assist's ray meets something,
// aims while fire is held (or, where the remote switch allows, while an enemy is in the sights), fires by the
// firing rule once a short aim delay has passed, bends the right hand, head and body towards the aim point,
// kicks the hand back at each shot, and asks the animator for a reload when the gun is empty.
//
//     auto& shooter = rig.Add<ShooterAbility>();
//     hub.allAbilities.push_back(shooter);  // it hears the inventory on its own
#pragma once

#include "character/hub/character_ability.h"
#include "platform/base/event.h"
#include "platform/math/geometry.h"

namespace Zorvik {
class RangedWeapon;
class Weapon;
}  // namespace Zorvik

// Raised with true at every shot.
using ShootingEvent = Event<bool>;

class ShooterAbility : public Zorvik::CharacterAbility {
public:
    static inline ShootingEvent shootingEvent;

    // Where the aim point lies when the ray meets nothing, and how far the ray looks for something.
    static constexpr float AimPointDistance = 200;
    static constexpr float AimRayLength = 100;
    // Seconds: the first aim after the hero appears, every later one, and how long aiming outlasts the
    // trigger.
    static constexpr float FirstAimDelay = 0.3f;
    static constexpr float AimDelay = 0.1f;
    static constexpr float AimLinger = 0.2f;
    // A recoil lasts an eighth of a second.
    static constexpr float RecoilPace = 8;
    // How fast the aim pivot swings onto the aim point.
    static constexpr float PivotTurnRate = 15;

    Ref<Zorvik::RangedWeapon> currentWeapon;
    // The equipped gun, kept while it is hidden.
    Ref<Zorvik::RangedWeapon> backUpWeapon;
    bool isAiming = false;
    bool attackInput = false;
    bool isWeaponActive = false;
    bool recoilIsInit = false;
    float recoilT = 0;
    Vec3 basePosition{0}, baseRotation{0};
    Vec3 offsetRotation{0}, offsetPosition{0};
    Ref<Object> shoulder;
    // Child of the aim pivot; the right hand reaches for it.
    Ref<Object> rightHandTarget;
    // The gun's left-hand grip, for the hand's own reach.
    Ref<Object> leftHandTarget;
    // Rides the shoulder and turns to the aim point.
    Ref<Object> aimPivot;
    Vec3 aimPos{0};
    bool isReloading = false;
    // The aim delay has passed.
    bool canShoot = false;
    bool debugAim = false;
    // False while the rope or a climb keeps weapons out of sight.
    bool showHideWeapon = true;
    // The remote switch that lets an enemy in the sights pull the trigger.
    bool isAutoshoot = false;
    bool isEnemyOnAim = false;
    // Automatic fire only in play, not in the shop or the tutorial's showcase.
    bool isGamePlay = true;
    float delayAimToShot = FirstAimDelay;

    void InitAbility(Zorvik::RobotController& controller) override;
    void FixedUpdateSteps() override;
    void UpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnAnimationIKUpdateStep() override;
    void OnDead() override;

    void OnEquipWeapon(Ref<Zorvik::Weapon> weapon);
    void ShowHideWeapon(bool val);
    // When the reload state ends.
    void ReloadingComplete();
    // Not climbing, and no rope out.
    bool CanShowWeapon() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateAimPoint();
    Ray AimRay() const;
    void StopAiming();
    void TryShot();
    void StartRecoil();
};
