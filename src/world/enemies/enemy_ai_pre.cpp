/*
 * Chases the player every frame until the range hooks take over: entering starts the shooting
 * clip, staying holds the enemy still and turned to the player, leaving lets it chase again. Once
 * marks that an engagement is running. The clip only raises Shoot; the next OnPlayerStay fires and
 * lowers it, so a shot needs the player in range.
 */
#include "world/enemies/enemy_ai_pre.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/audio/sound_manager.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"

namespace {

// Far enough for any range sphere.
constexpr float AimReach = 200;

}  // namespace

void EnemyAIPre::OnCreate() {
    AI = Get<NavAgent>();
    animator = Get<Animator>();
    if (Gun) Gun->Show();
}

void EnemyAIPre::OnUpdate() {
    if (!AI || !AI->IsEnabled() || !AI->IsOnMesh()) return;
    if (Ref<Object> player = Player()) AI->SetDestination(player->Position());
}

// Left up, it would make OnPlayerEnter return at once when the enemy is switched on again.
void EnemyAIPre::OnDisable() { Once = false; }

bool EnemyAIPre::CanSteer() const { return AI && AI->IsRunning() && Self().IsActive(); }

void EnemyAIPre::OnPlayerEnter() {
    if (Once || !AI) return;
    // Skipped for an agent that is still off; OnPlayerStay stops it once it runs.
    if (CanSteer()) AI->Stopped = true;
    // An enemy whose agent was off chases from here on.
    AI->Enable();
    Once = true;
    if (animator) {
        animator->Enable();
        animator->SetBool(ShootingFlag(), true);
    }
}

void EnemyAIPre::OnPlayerStay() {
    TurnToPlayerAtOwnHeight();
    if (CanSteer()) AI->Stopped = true;
    ShotCheck();
}

void EnemyAIPre::OnPlayerExit() {
    if (!Once) return;
    if (CanSteer()) AI->Stopped = false;
    Once = false;
    if (animator) animator->SetBool(ShootingFlag(), false);
}

void EnemyAIPre::ActivateGunMuzzle() {
    if (GunMuzzle) GunMuzzle->Show();
    Shoot = true;
}

void EnemyAIPre::AimAtPlayer() {
    hit = {};
    Ref<Object> player = Player();
    if (!player) return;
    const Vec3 from = GunBulletSpawner ? GunBulletSpawner->Position() : Position();
    const Vec3 to = player->Position();
    // Stands when the ray meets nothing, so the spark and beam still have an end at the player.
    hit.point = to;
    if (auto found = Physics::Raycast({from, Normalized(to - from)}, AimReach, {.mask = layerMask}))
        hit = *found;
}

void EnemyAIPre::ShotCheck() {
    // One shot for each raised flag, however many frames the player stays; two events before the
    // next check also give one.
    if (!Shoot) return;
    // A thrown body follows the gun's own direction, with no aiming ray, and without a spawner it
    // leaves from the enemy itself.
    if (newRobot) {
        const Vec3 from = GunBulletSpawner ? GunBulletSpawner->Position() : Position();
        const Vec3 along = GunBulletSpawner ? GunBulletSpawner->Forward() : Self().Forward();
        if (Ref<Rigidbody> body = Spawn(projectile, from).Get<Rigidbody>())
            body->AddForce(along * ProjectileImpulse, ForceMode::Impulse);
    } else {
        AimAtPlayer();
        if (Gun) Gun->Show();
        if (GunHit) Spawn(GunHit, hit.point);
        LayBeam(true);
        if (SoundManager::Instance) {
            if (PoliceEnemy)
                SoundManager::Instance->PlayEnemyLaserShootSound();
            else
                SoundManager::Instance->PlayEnemyShootSound();
        }
    }
    if (GameManager::Instance) GameManager::Instance->PlayerDamage(ShootDamage);
    Shoot = false;
}
