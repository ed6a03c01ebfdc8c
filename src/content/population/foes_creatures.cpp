/*
 * Assembles the dragon and its fireball as templates. The dragon's body is built first, and its
 * parts are then shared out among three rule components: the vehicle AI takes the muzzle, the
 * spawner and the fireball template, the health takes the meshes, the doll and the canvas, and the
 * dragon rules take the fire and the bar. An event in the breath clip links the animator back to
 * those rules.
 */
#include "content/population/foes_creatures.h"

#include "content/clips/winged/dragon.h"
#include "content/effects/enemy_fire.h"
#include "content/effects/specials/attraction.h"
#include "content/effects/wreckage.h"
#include "content/population/creature_bodies.h"
#include "content/population/foes_parts.h"
#include "content/population/foes_tuning.h"
#include "content/population/machine_bodies.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"
#include "world/enemies/dragon_al.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/enemy_missile.h"
#include "world/enemies/enemy_vehicle_ai.h"

namespace foes {

using namespace tuning;

namespace {

// The collider is raised by half its height, 1.25, so its underside lies level with the dragon's
// origin.
constexpr Vec3 DragonBox{3, 2.5f, 5};
// It breathes fire on a hero this close; beyond, it spits fireballs.
constexpr float BreathDistance = 14;
constexpr float FireballSpeed = 25;
constexpr float FireballMass = .6f;

void BuildFireball(Object& ball) {
    // Without gravity the ball keeps a level line instead of sinking on its way to a distant hero.
    ball.Add<Rigidbody>(FireballMass).SetGravity(false);
    ball.Add<SphereCollider>(.4f);
    effects::Fireball(ball);
    auto& missile = ball.Add<EnemyMissile>();
    missile.Damage = SquadFireball;
    missile.Speed = FireballSpeed;
    missile.DestructionParticles = EnemyMissileBlast();
}

void BuildDragon(Object& dragon) {
    parts::Stand(dragon, tags::Dragon);
    dragon.Add<BoxCollider>(DragonBox, Vec3(0, DragonBox.y / 2, 0));
    Object& range = parts::Range(dragon, DragonRange);
    // Must come before the rules below, which are wired to the parts that it returns.
    const population::DragonParts body = population::DragonBody(dragon);
    auto& ai = dragon.Add<EnemyHelicopterAI>();
    ai.isDragon = true;
    ai.GunBulletSpawner = body.GunBulletSpawner;
    ai.GunMuzzle = body.GunMuzzle;
    // Handed over as a template and not as a built ball, so the AI holds a recipe for its shots.
    ai.Missile = DragonFireball();
    auto& health = dragon.Add<EnemyHealth>();
    effects::HeldByAttraction(dragon);
    health.isDragon = true;
    health.maxHealth = DragonHealth;
    health.DeathPoints = DragonDeathPoints;
    health.CharacterMeshes = {body.body};
    health.DeathDoll = body.DeathDoll;
    health.DeathEffect = dragon.AddHiddenChild("DeathEffect", effects::DestructionBurst);
    health.EnemyRangeSphere = range;
    health.HealthCanvas = body.HealthCanvas;
    auto& rules = dragon.Add<DragonAl>();
    rules.Attack_Distance = BreathDistance;
    // The fire system was left stopped when the body was built, so it stays dark until something
    // plays it.
    rules.Particles_Dragoen = body.Particles_Dragoen;
    // The bar's fill goes to these rules, while the canvas around it went to the health component:
    // a change to the bar has to consider both.
    rules.Dragon_Health = body.HealthBar;
    // The clip sets the moment of the breath, so retiming the clip moves the call too. The rules
    // must exist before they can be bound.
    body.animator.On(clips::FireBreathEvent).Bind(rules, &DragonAl::FirePlay);
    body.animator.IgnoreUnboundEvents();
}

}  // namespace

Template Dragon() { return Template("Dragon", BuildDragon); }
Template DragonFireball() { return Template("DragonFireball", BuildFireball); }

}  // namespace foes
