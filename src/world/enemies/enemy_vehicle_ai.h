// The shooters that ride: tanks, enemy helicopters (also the dragons and ground bots that borrow the
// helicopter's rules), the flying enemies of the eagle and dragon forms, and bot robots. Each shoots on a
// clock or on its clip's events, and only when its ray finds the player.
//
//     enemy.Add<EnemyHelicopterAI>().Missile = missiles::Rocket;
#pragma once

#include "world/enemies/enemy_range_ai.h"

class Animator;
class NavAgent;

// Chases on the ground, stands still to shoot while the player is in range: a beam every 100 frames.
//
// With a `Turret`, the hull stays as it stopped and the turret swings round to the player on its ring, the
// `Barrel` lifting or dipping to the middle of the player's body; the gun rides on them and fires where they
// point, so a shot due before they have come round is spent on whatever lies ahead. Out of range they swing
// back to the front. Without one, the whole tank turns to the player at once.
class EnemyTankAI : public EnemyRangeAI {
public:
    static constexpr float ShotReach = 90;
    static constexpr float MostElevation = 25, MostDepression = 8;

    Ref<NavAgent> AI;
    int ShootFrames = ShotClockFrames;
    bool PoliceEnemy = false;
    Ref<Object> Turret;
    Ref<Object> Barrel;
    // Degrees a second, of the turret on its ring and of the barrel.
    float TurretTurnSpeed = 60;

    void ResetShootFrames() { ShootFrames = ShotClockFrames; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPlayerEnter() override;
    void OnPlayerStay() override;
    void OnPlayerExit() override;
    void ShotCheck();
    void TrainTurret();

    Quat turretRest, barrelRest;
    // From their rest, about the turret's ring and the barrel's trunnions.
    float turretYaw = 0, barrelPitch = 0;
};

// Hovers after the player and fires a missile, the first 50 frames after it came in range, then every 100.
// A ray that finds nothing keeps the shot due for the next step.
class EnemyHelicopterAI : public EnemyRangeAI {
public:
    static constexpr float ShotReach = 400;
    static constexpr int FirstShotFrames = 50;

    Ref<NavAgent> AI;
    int ShootFrames = FirstShotFrames;
    bool PoliceEnemy = false;
    Template Missile;
    bool isDragon = false;
    // A ground bot: it idles while it shoots and runs after the player.
    bool isBot = false;
    Ref<Animator> anim;

    void ResetShootFrames() { ShootFrames = ShotClockFrames; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPlayerEnter() override;
    void OnPlayerStay() override;
    void OnPlayerExit() override;
    void ShotCheck();
};

// No agent: it faces the player and throws a fireball every 91 frames while the player is near.
class FlyingEnemyAI : public EnemyRangeAI {
public:
    static constexpr float ShotReach = 100;
    // The clock fires at this many frames left, so 91 frames after it starts.
    static constexpr int ShotThreshold = 9;
    static constexpr float FireballForce = 500;

    int ShootFrames = ShotClockFrames;
    // The shot clock runs.
    bool PlayerFound = false;
    Template Fireball;
    // The last fireball.
    Ref<Object> obj;

    void ResetShootFrames() { ShootFrames = ShotClockFrames; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnPlayerEnter() override;
    void OnPlayerStay() override;
    void OnPlayerExit() override;
    void ShotCheck();
};

// Stands where it is and shoots a projectile on its clip's events while the player is in range. It never
// walks after the player: nothing gives its agent a destination.
class BotsAi : public EnemyRangeAI {
public:
    static constexpr float ShotReach = 90;
    static constexpr float ProjectileImpulse = 40;

    Ref<NavAgent> AI;
    Ref<Object> Gun;
    bool PoliceEnemy = false;
    // Shoots silently.
    bool BadBot = false;
    Template projectile;
    Ref<Object> projectielSpawnpoint;

    // Events of the shooting clip.
    void ActivateGunMuzzle();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPlayerEnter() override;
    void OnPlayerStay() override;
    void OnPlayerExit() override;
    void ShotCheck();

    Ref<Animator> animator;
};
