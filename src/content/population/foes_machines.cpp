/*
 * Assembles four shooting machines, each by a build function that its template runs on a bare
 * object. The builders share an order: tag and rigidbody first, then colliders and senses, then
 * the visible body, then the AI and health that take their references from that body. Their shots
 * reach the hero by different routes: the gun bot's AI gets a projectile, the roaming robot a bolt
 * that carries its own damage, the gunship a fireball. The droid instead calls DroidGun through a
 * hook, which settles the hit at once with a ray and reports it to the game manager.
 */
#include "content/population/foes_machines.h"

#include "combat/damage/cut_mesh_on_death.h"
#include "content/clips/machines/machine_clips.h"
#include "content/effects/specials/attraction.h"
#include "content/models/machines/droid.h"
#include "content/models/machines/gun_bot.h"
#include "content/population/foes_parts.h"
#include "content/population/foes_tuning.h"
#include "content/population/machine_bodies.h"
#include "core/layers.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/droid/droid.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "world/enemies/bot_robot_health.h"
#include "world/enemies/enemy_missile.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemies/flying_enemy_support.h"
#include "world/enemies/flying_tank_health.h"
#include "world/spawning/despawn_ai_if_out_of_range.h"

namespace foes {

using namespace tuning;

namespace {

constexpr float BotRadius = .7f, BotHeight = 2.2f;
constexpr Vec3 DroidBox{1.2f, 1, 1.2f};
constexpr float GunshipRadius = 2.2f;
// Metres a second of a robot's bolt.
constexpr float BoltSpeed = 30;
constexpr const char* ShootingFlag = "Shooting";
// As far as the droid can see.
constexpr float DroidShotReach = 40;

// Where a gun bot's shots are aimed from: on its middle line, low, so that a hero right ahead of it is in its
// sights whether it aims at the hero's feet or middle. The bolts and the beam still leave the cannon.
Object& Sight(Object& bot) {
    constexpr float AheadOfArmour = .2f, Height = .5f;
    // Puts the point .9 m ahead of the bot's middle (.7 + .2), just outside its own capsule, so
    // that a ray from here does not begin inside the armour.
    return bot.AddChild("Sight").SetLocalPosition({0, Height, BotRadius + AheadOfArmour});
}

// The scorched wreck that a simple machine leaves, to be copied at its death.
Object& Wreck(Object& machine, ModelData (*model)(const Livery&)) {
    // Kept as a hidden child so that the model is already built when the machine falls.
    return machine.AddHiddenChild("Wreck",
                                  [model](Object& wreck) { wreck.Add<Model>(model(liveries::Scorched)); });
}

void Armour(Object& machine) {
    // The centre lies at half the height, 1.1 m, so the capsule spans 0 to 2.2 m and the object's
    // origin stays at the feet.
    machine.Add<CapsuleCollider>(BotRadius, BotHeight, Vec3(0, BotHeight / 2, 0));
}

// A bolt that bursts on what it meets, and hurts the hero when that is the hero.
Template Bolt(Template bolt, int damage) {
    return Template("Bolt", [bolt, damage](Object& shot) {
        bolt.ApplyTo(shot);
        // The collider comes with the base template, so that has to be applied first. It is made
        // solid to collide with what it meets, not just overlap it; a template without a sphere is
        // left as it is.
        if (Ref<SphereCollider> solid = shot.Get<SphereCollider>()) solid->SetTrigger(false);
        auto& missile = shot.Add<EnemyMissile>();
        missile.Damage = damage;
        // At 30 m/s a bolt takes about .83 s to cross the 25 m of BotRange, which leaves a moving
        // hero time to dodge.
        missile.Speed = BoltSpeed;
    });
}

void BuildGunBot(Object& bot) {
    parts::Stand(bot, tags::BotsAI);
    Armour(bot);
    parts::Feet(bot, RobotPace).Radius = BotRadius;
    Object& range = parts::Range(bot, BotRange);
    const GunnerBody body = BuildGunBotBody(bot);
    auto& ai = bot.Add<BotsAi>();
    parts::Aim(ai, body);
    // This must follow parts::Aim, which has just set the same field to the cannon's mouth. The
    // mouth is still passed on below as the projectile's spawn point.
    ai.GunBulletSpawner = Sight(bot);
    ai.Gun = body.Gun;
    ai.projectile = body.projectile;
    ai.projectielSpawnpoint = body.GunBulletSpawner;
    ai.ShootDamage = BotShot;
    // The flash follows the clip: its events switch the muzzle on and off through the AI. The
    // clips' other events have no listener here and are ignored.
    body.Animator->On(machine_events::ActivateGunMuzzle).Bind(ai, &BotsAi::ActivateGunMuzzle);
    body.Animator->On(machine_events::DeactivateGunMuzzle).Bind(ai, &BotsAi::DeactivateGunMuzzle);
    body.Animator->IgnoreUnboundEvents();
    auto& health = bot.Add<BotRobotHealth>();
    health.Health = BotHealth;
    health.DeathDoll = body.DeathDoll;
    health.DeathEffect = body.DeathEffect;
    health.CharacterMeshes = {body.Mesh};
    health.EnemyArtificialIntelligence = ai;
    health.DeathPoints = MachineDeathPoints;
    health.EnemyRangeSphere = range;
}

void BuildDroid(Object& machine) {
    parts::Stand(machine, tags::Enemy);
    machine.Add<BoxCollider>(DroidBox, Vec3(0, DroidBox.y / 2, 0));
    const GunnerBody body = BuildDroidBody(machine);
    body.Animator->IgnoreUnboundEvents();
    // The leading colons are needed: inside this namespace the plain name means the function that
    // returns the template, not the component.
    auto& droid = machine.Add<::Droid>();
    droid.Muzzle = body.GunBulletSpawner;
    // The streets are its to patrol: walls and the island's rim turn it aside.
    droid.Obstacles = LayerMask{layers::Buildings, layers::Edge};
    droid.Radius = DroidBox.x / 2;
    auto& gun = machine.Add<DroidGun>();
    gun.droid = droid;
    gun.animator = body.Animator;
    gun.GunMuzzle = body.GunMuzzle;
    gun.TargetLine = body.TargetLine;
    gun.GunHit = body.GunHit;
    gun.ShootDamage = DroidShot;
    // Links the droid's decision to shoot with the gun's effect. The hook tests its reference
    // first, so a shot without a gun does nothing.
    droid.FireHook = [shooter = Ref<DroidGun>(gun)](Object& muzzle, Vec3 aim) {
        if (shooter) shooter->Fire(muzzle, aim);
    };
    auto& health = machine.Add<CutMeshOnDeath>();
    effects::HeldByAttraction(machine);
    health.isSimpleEnemies = true;
    health.objectToCut = Wreck(machine, models::DroidWreck);
    health.enemyEffectParticles = body.GunHit;
}

// Wears the same body as the gun bot but is run differently: EnemyHelicopterAI in its bot mode,
// the Enemy tag, a death that uses a scorched wreck, and removal by distance.
void BuildRoamingRobot(Object& robot) {
    parts::Stand(robot, tags::Enemy);
    Armour(robot);
    parts::Feet(robot, RobotPace).Radius = BotRadius;
    parts::Range(robot, BotRange);
    const GunnerBody body = BuildGunBotBody(robot);
    body.Animator->IgnoreUnboundEvents();
    auto& ai = robot.Add<EnemyHelicopterAI>();
    ai.isBot = true;
    parts::Aim(ai, body);
    ai.GunBulletSpawner = Sight(robot);
    // The damage travels in the bolt, so it is set here and not as ShootDamage on the AI.
    ai.Missile = Bolt(body.projectile, RobotBolt);
    auto& health = robot.Add<CutMeshOnDeath>();
    effects::HeldByAttraction(robot);
    health.isSimpleEnemies = true;
    health.objectToCut = Wreck(robot, models::GunBotWreck);
    health.enemyEffectParticles = body.GunHit;
    robot.Add<DespawnAIIfOutOfRange>().despawnDistance = RoamingReach;
}

void BuildGunship(Object& craft) {
    // Unlike the other machines it is not kinematic, so physics moves it; with gravity left on it
    // would drop out of the sky.
    parts::Stand(craft, tags::FlyingEnemy, false).SetGravity(false);
    craft.Add<SphereCollider>(GunshipRadius);
    parts::Range(craft, SquadRange);
    const GunshipBody body = BuildGunshipBody(craft);
    body.Animator->IgnoreUnboundEvents();
    auto& ai = craft.Add<FlyingEnemyAI>();
    parts::Aim(ai, body);
    ai.Fireball = body.Fireball;
    ai.ShootDamage = SquadFireball;
    auto& health = craft.Add<FlyingTankHealth>();
    effects::HeldByAttraction(craft);
    health.Health = GunshipHealth;
    health.BodyMesh = body.BodyMesh;
    health.HideGameObject = body.HideGameObject;
    health.ShowDieGameObject = body.ShowDieGameObject;
    health.DeathMaterial = body.DeathMaterial;
    health.DeathExplosion = body.DeathExplosion;
    craft.Add<FlyingTankDeactivate>();
}

}  // namespace

Template GunBot() { return Template("GunBot", BuildGunBot); }
Template Droid() { return Template("Droid", BuildDroid); }
Template RoamingRobot() { return Template("RoamingRobot", BuildRoamingRobot); }
Template Gunship() { return Template("Gunship", BuildGunship); }

// The target is renewed on each update, so that a change of the hero's form is followed.
// SeesTarget is read only afterwards, so the animator's flag speaks of the current target.
void DroidGun::OnUpdate() {
    if (!droid) return;
    droid->Target = EnemyRangeAI::Player();
    if (animator) animator->SetBool(ShootingFlag, droid->SeesTarget());
}

// Takes aim as a direction of any length, not as a point. The ray skips triggers, or range spheres
// and zones would stop the shot. If it meets a wall at 12 m, the beam and sparks end there; if it
// meets nothing, they end at the full 40 m.
void DroidGun::Fire(Object& muzzle, Vec3 aim) {
    const Vec3 from = muzzle.Position();
    const Vec3 along = Normalized(aim);
    Vec3 end = from + along * DroidShotReach;
    const auto struck = Physics::Raycast({from, along}, DroidShotReach, {.triggers = false});
    if (struck) end = struck->point;
    if (GunMuzzle) GunMuzzle->Show();
    if (GunHit) Spawn(GunHit, end);
    if (TargetLine) {
        TargetLine->Points = {from, end};
        TargetLine->Self().Show();
    }
    // The hit is tested before its collider is read, since a miss has none. Without a game manager
    // the shot still shows but takes nothing off the hero.
    if (struck && EnemyRangeAI::IsPlayer(*struck->collider) && GameManager::Instance)
        GameManager::Instance->PlayerDamage(ShootDamage);
}

}  // namespace foes
