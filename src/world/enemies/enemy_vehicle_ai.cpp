/*
 * Runs four kinds of shooter on the range events of `EnemyRangeAI`. Entering and leaving flip
 * `Once` and, where there is a nav agent, stop or restart it. For tanks and helicopters the
 * agent's enabled state also picks the work of each update: chase while it is on, count the shot
 * clock while it is off. The clock or a clip event sets `Shoot`, and `OnPlayerStay` spends it
 * through `ShotCheck`, so a shot that falls due out of range waits for the player.
 */
#include "world/enemies/enemy_vehicle_ai.h"

#include <cmath>

#include "core/audio/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"

namespace {

void Chase(NavAgent& agent) {
    if (Ref<Object> player = EnemyRangeAI::Player()) agent.SetDestination(player->Position());
}

void ThrowForward(const Template& build, const Object& from, float impulse) {
    if (Ref<Rigidbody> body = Spawn(build, from.Position()).Get<Rigidbody>())
        body->AddForce(from.Forward() * impulse, ForceMode::Impulse);
}

}  // namespace

// Tanks.

void EnemyTankAI::OnCreate() {
    AI = Get<NavAgent>();
    // The rest poses are the base that `TrainTurret` turns from on each update, so the angles do
    // not pile up in the stored rotations.
    if (Turret) turretRest = Turret->LocalRotation();
    if (Barrel) barrelRest = Barrel->LocalRotation();
}

void EnemyTankAI::OnUpdate() {
    if (AI->IsEnabled())
        Chase(*AI);
    else
        CountShotFrame(ShootFrames, 0);
    if (Turret) TrainTurret();
}

// Toward the player while in range, back to the front otherwise; each no faster than the turret turns.
void EnemyTankAI::TrainTurret() {
    float yaw = 0, pitch = 0;
    // `playerBody` still names the last collider after the player has left, so `Once` has to
    // confirm that the player is in range.
    const bool aiming = Once && playerBody && playerBody->IsRunning();
    // At rest on a tank that drives: nothing to move.
    if (!aiming && turretYaw == 0 && barrelPitch == 0) return;
    if (aiming) {
        const Vec3 aim = playerBody->WorldBounds().Center();
        // Measured in the frame that carries the turret, so the hull's own heading and tilt are
        // already taken out of the yaw.
        const Object& ring = Turret->Parent() ? *Turret->Parent() : Self();
        const Vec3 onRing = ring.PointToLocal(aim) - Turret->LocalPosition();
        // A target 10 to the right and 10 ahead gives 45 degrees. One straight above or below has
        // no heading, so the yaw stays 0.
        if (Flat(onRing) != Vec3{}) yaw = Degrees(std::atan2(onRing.x, onRing.z));
        if (Barrel) {
            // The rise is taken against the whole level distance, so it holds even while the
            // turret is still coming round. A target 10 away and 3 lower gives about -16.7
            // degrees, which is held to -8 and becomes a pitch of 8.
            const Vec3 along = Turret->DirectionToLocal(aim - Barrel->Position());
            const float rise = Degrees(std::atan2(along.y, Length(Flat(along))));
            // A positive pitch dips the gun.
            pitch = -Clamp(rise, -MostDepression, MostElevation);
        }
    }
    // The largest step for this frame: at 60 degrees a second and a frame of 0.02 s it is 1.2
    // degrees, so a turn of 45 degrees takes 0.75 s.
    const float most = TurretTurnSpeed * Time::Delta();
    turretYaw += Clamp(DeltaAngle(turretYaw, yaw), -most, most);
    Turret->SetLocalRotation(turretRest * Euler(0, turretYaw, 0));
    if (!Barrel) return;
    barrelPitch = MoveTowards(barrelPitch, pitch, most);
    Barrel->SetLocalRotation(barrelRest * Euler(barrelPitch, 0, 0));
}

// Clearing `Once` lets the next entry count as a new one, and sends the turret back to the front
// once updates resume.
void EnemyTankAI::OnDisable() {
    Once = false;
    DeactivateGunMuzzle();
}

void EnemyTankAI::OnPlayerEnter() {
    if (Once) return;
    // This also starts the shot clock, since `OnUpdate` counts only while the agent is off.
    AI->Disable();
    Once = true;
}

void EnemyTankAI::OnPlayerStay() {
    if (!Turret) TurnToPlayerAtOwnHeight();
    ShotCheck();
}

void EnemyTankAI::OnPlayerExit() {
    if (!Once) return;
    AI->Enable();
    Once = false;
}

void EnemyTankAI::ShotCheck() {
    if (!Shoot) return;
    if (CastShot(ShotReach)) {
        Log::Debug("Did Hit");
        if (HitPlayer()) {
            Log::Debug("Player Found");
            FlashMuzzle();
            if (GunHit) Spawn(GunHit, hit.point);
            HurtPlayer(ShootDamage);
            LayBeam(true);
        }
    }
    // Spent whether or not the ray found the player, so the next shot waits for the clock again.
    Shoot = false;
}

// Helicopters, and what borrows their rules.

void EnemyHelicopterAI::OnCreate() { AI = Get<NavAgent>(); }

void EnemyHelicopterAI::OnEnable() {
    // A bot's first shot is due at once and does not wait for the 50 frames of the clock.
    if (isBot) Shoot = true;
    anim = Get<Animator>();
}

void EnemyHelicopterAI::OnUpdate() {
    // With no agent at all the clock runs all the time, in range or not; the shot itself still
    // waits for `OnPlayerStay`.
    if (AI && AI->IsEnabled())
        Chase(*AI);
    else
        CountShotFrame(ShootFrames, 0);
}

void EnemyHelicopterAI::OnDisable() {
    Once = false;
    DeactivateGunMuzzle();
}

void EnemyHelicopterAI::OnPlayerEnter() {
    if (!AI || Once) return;
    AI->Disable();
    if (isBot && anim) anim->Play("Idle");
    Once = true;
}

void EnemyHelicopterAI::OnPlayerStay() {
    // Looks at the player's real position, so the body pitches up or down too, unlike a tank
    // without a turret, which turns level.
    if (Ref<Object> player = Player()) Self().LookAt(player->Position());
    // An agent that was enabled again while the player is inside stops here, where `Once` would
    // hold `OnPlayerEnter` back.
    if (AI) AI->Disable();
    ShotCheck();
}

void EnemyHelicopterAI::OnPlayerExit() {
    if (!AI || !Once) return;
    AI->Enable();
    if (isBot && anim) anim->Play("Run");
    Once = false;
}

void EnemyHelicopterAI::ShotCheck() {
    // Only a ray that meets nothing keeps the shot due. One that meets a wall spends it without a
    // missile, though a dragon still plays its attack.
    if (!Shoot || !CastShot(ShotReach)) return;
    if (HitPlayer()) {
        FlashMuzzle();
        const Object& gun = GunBulletSpawner ? *GunBulletSpawner : Self();
        // The gun's rotation sets the course, because `EnemyMissile` pushes itself along its own
        // forward direction.
        Spawn(Missile, gun.Position(), gun.Rotation());
    }
    if (isDragon && anim) anim->Play("Attack");
    Shoot = false;
}

// Flying enemies.

void FlyingEnemyAI::OnUpdate() {
    // The clock pauses out of range and keeps its count: left at 40, it fires 31 frames after the
    // player is back.
    if (PlayerFound) CountShotFrame(ShootFrames, ShotThreshold);
}

void FlyingEnemyAI::OnDisable() {
    Once = false;
    DeactivateGunMuzzle();
}

void FlyingEnemyAI::OnPlayerEnter() {
    if (Once) return;
    PlayerFound = true;
    Once = true;
}

void FlyingEnemyAI::OnPlayerStay() {
    if (Ref<Object> player = Player()) {
        Self().LookAt(player->Position());
        // The gun is turned by itself, because the shot ray starts at its place and follows its
        // forward direction, not the body's.
        if (GunBulletSpawner) GunBulletSpawner->LookAt(player->Position());
    }
    PlayerFound = true;
    ShotCheck();
}

void FlyingEnemyAI::OnPlayerExit() {
    if (!Once) return;
    PlayerFound = false;
    Once = false;
}

void FlyingEnemyAI::ShotCheck() {
    if (!Shoot) return;
    if (CastShot(ShotReach) && HitPlayer()) {
        if (GunMuzzle) GunMuzzle->Show();
        if (GunHit) Spawn(GunHit, hit.point);
        const Vec3 from = GunBulletSpawner ? GunBulletSpawner->Position() : Position();
        Object& fireball = Spawn(Fireball, from);
        obj = fireball;
        // The fireball is pushed toward the point that the ray hit. The damage below comes from
        // the ray, in the same call, and does not wait for the fireball to arrive.
        if (Ref<Rigidbody> body = fireball.Get<Rigidbody>())
            body->AddForce(Normalized(hit.point - fireball.Position()) * FireballForce);
        HurtPlayer(ShootDamage);
        CallAfter(MuzzleFlashSeconds, &EnemyRangeAI::DeactivateGunMuzzle);
    }
    Shoot = false;
}

// Bot robots.

void BotsAi::OnCreate() {
    AI = Get<NavAgent>();
    animator = Get<Animator>();
}

void BotsAi::OnDisable() { Once = false; }

// Bots have no frame clock: this event makes the shot due, and the next `OnPlayerStay` casts it.
// The muzzle shows even when that ray then misses the player.
void BotsAi::ActivateGunMuzzle() {
    if (GunMuzzle) GunMuzzle->Show();
    Shoot = true;
}

void BotsAi::OnPlayerEnter() {
    if (Once) return;
    AI->Disable();
    Once = true;
    // The shooting clip carries the event that sets `Shoot`, so this flag is what starts the
    // firing.
    if (animator) animator->SetBool("Shooting", true);
}

void BotsAi::OnPlayerStay() { ShotCheck(); }

void BotsAi::OnPlayerExit() {
    if (!Once) return;
    AI->Enable();
    Once = false;
    if (animator) animator->SetBool("Shooting", false);
}

void BotsAi::ShotCheck() {
    if (!Shoot) return;
    if (CastShot(ShotReach) && HitPlayer()) {
        ThrowForward(projectile, projectielSpawnpoint ? *projectielSpawnpoint : Self(), ProjectileImpulse);
        Log::Debug("Player Found");
        if (GunHit) Spawn(GunHit, hit.point);
        HurtPlayer(ShootDamage);
        LayBeam(false);
        if (BadBot) {
            Log::Debug("LEASER");
        } else if (SoundManager::Instance) {
            if (PoliceEnemy)
                SoundManager::Instance->PlayEnemyLaserShootSound();
            else
                SoundManager::Instance->PlayEnemyShootSound();
        }
    }
    Shoot = false;
}
