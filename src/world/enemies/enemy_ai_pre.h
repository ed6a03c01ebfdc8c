// The AI of soldiers, dogs, passers-by turned shooters, policemen and gangsters: it chases the player on the
// navigation mesh, stops and turns to shoot while the player is inside its range sphere, and hurts the
// player on every shot of its shooting clip (the clip's events `ActivateGunMuzzle`, `DeactivateGunMuzzle`).
// Other rules switch it on to make something hostile, and off at death.
//
// Each shot hurts, in sight or not; a ray towards the player only says where the beam and the spark land.
#pragma once

#include "world/enemies/enemy_range_ai.h"

class Animator;
class NavAgent;

class EnemyAIPre : public EnemyRangeAI {
public:
    // Thrown along the gun, for a robot that fires bodies.
    static constexpr float ProjectileImpulse = 40;

    Ref<NavAgent> AI;
    // A dog: its shooting flag is "Shooting_dogs".
    bool Dogs = false;
    Ref<Object> Gun;
    // A police unit: it fires the laser sound.
    bool PoliceEnemy = false;
    // Fires `projectile`, a body, instead of a beam.
    bool newRobot = false;
    Template projectile;

    // Events of the shooting clip.
    void ActivateGunMuzzle();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPlayerEnter() override;
    void OnPlayerStay() override;
    void OnPlayerExit() override;

    const char* ShootingFlag() const { return Dogs ? "Shooting_dogs" : "Shooting"; }
    bool CanSteer() const;
    void ShotCheck();
    // Where the shot lands: the first thing between the gun and the player, or the player.
    void AimAtPlayer();

    Ref<Animator> animator;
};
