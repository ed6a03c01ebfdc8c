/*
 * Assembles the enemies on foot: soldiers, policemen, gangsters, attack dogs and police robots.
 * Their builders follow one course: stance, collider and agent first, then the range sphere and
 * the body, then the shooting AI, and last the health, which is handed the AI, the range and the
 * corpse. Clip events link the animator back to the AI, so the muzzle flash follows the animation.
 * The people share BuildPerson; the dog and the robot are wired by hand, because their bodies
 * bring their own dolls.
 */
#include "content/population/foes_foot.h"

#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/shooting.h"
#include "content/clips/machines/machine_clips.h"
#include "content/effects/specials/attraction.h"
#include "content/effects/wreckage.h"
#include "content/models/people/people.h"
#include "content/population/creature_bodies.h"
#include "content/population/creature_bodies_pace.h"
#include "content/population/foes_parts.h"
#include "content/population/foes_tuning.h"
#include "content/population/machine_bodies.h"
#include "content/population/pedestrians_bodies.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/built_when_shown.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"

namespace foes {

using effects::GunKind;
using namespace tuning;

namespace {

// Half the height is also used as the capsule's centre, .9 here, so that it stands on the origin
// instead of sinking into the ground.
constexpr float PersonRadius = .35f, PersonHeight = 1.8f;
constexpr Vec3 DogBox{.5f, .8f, 1.2f};
constexpr float RobotRadius = .6f, RobotHeight = 2.2f;

// The body lying where it fell, in the same clothes.
Object& Corpse(Object& person, const models::Look& look) {
    Object& doll = person.AddHiddenChild("DeathDoll");
    // The corpse is not built until it is first shown, so a crowd of living enemies does not pay
    // for a second model each. The look is captured by value, because the caller's copy is gone by
    // then.
    doll.Add<BuiltWhenShown>([look](Object& corpse) {
        corpse.Add<Model>(models::Person(look.figure)).SetMaterial(look.colours.MakeMaterial());
        corpse.Add<Animator>(Playing(clips::Lie())).IgnoreUnboundEvents();
    });
    return doll;
}

// The gun may be an empty reference: the dog passes none and bites through its muzzle alone.
EnemyAIPre& Shooter(Object& enemy, const Ref<Object>& gun, const Ref<Object>& muzzle, int damage) {
    auto& ai = enemy.Add<EnemyAIPre>();
    ai.Gun = gun;
    ai.GunMuzzle = muzzle;
    ai.ShootDamage = damage;
    return ai;
}

void BindShots(Animator& animator, EnemyAIPre& ai) {
    animator.ApplyRootMotion = false;
    // The clip turns the flash on and off, so a shooting clip needs both events, or the muzzle
    // would stay lit or never light.
    animator.On(clips::GunMuzzleOnEvent).Bind(ai, &EnemyAIPre::ActivateGunMuzzle);
    animator.On(clips::GunMuzzleOffEvent).Bind(ai, &EnemyAIPre::DeactivateGunMuzzle);
    // Comes after the two bindings: the other events in the clips have no listener here and are
    // let pass.
    animator.IgnoreUnboundEvents();
}

// Needs the AI and the range sphere to exist already, as it stores both. Foot enemies are all
// worth the same points; what differs between kinds is set by the caller afterwards.
EnemyHealth& Health(Object& enemy, float hitPoints, EnemyAIPre& ai, Object& range) {
    auto& health = enemy.Add<EnemyHealth>();
    effects::HeldByAttraction(enemy);
    health.maxHealth = hitPoints;
    health.EnemyArtificialIntelligence = ai;
    health.EnemyRangeSphere = range;
    health.DeathPoints = FootDeathPoints;
    return health;
}

Ref<Object> FallFlash(Object& enemy) { return enemy.AddHiddenChild("DeathEffect", effects::FootEnemyDeath); }

// Expects a person that AddWalker and one of the body builders have already been over. The look
// must come from the same seed as the body, or the corpse would wear other clothes than the one
// who fell.
void BuildPerson(Object& person, const models::Look& look, const population::ArmedBody& body, GunKind kind,
                 int damage, float hitPoints, bool police) {
    // Police notice the hero at four fifths of a soldier's range: if that were 50, theirs would be
    // 40.
    Object& range = parts::Range(person, police ? SoldierRange * .8f : SoldierRange);
    person.Add<population::AgentPace>();
    EnemyAIPre& ai = Shooter(person, body.Gun, body.GunMuzzle, damage);
    // The police mark is set twice, here on the AI and below on the health. The two components
    // keep it separately, so they have to agree.
    ai.PoliceEnemy = police;
    parts::Gun(ai, *body.GunBulletSpawner, kind);
    BindShots(*body.Animator, ai);
    EnemyHealth& health = Health(person, hitPoints, ai, range);
    health.CharacterMeshes = {body.Body};
    health.DeathDoll = Corpse(person, look);
    health.DeathEffect = FallFlash(person);
    health.PoliceEnemy = police;
}

// Called before the body is dressed, so the agent is there by the time the figure's pace is read.
Object& AddWalker(Object& person, float pace) {
    parts::Stand(person, tags::Enemy);
    person.Add<CapsuleCollider>(PersonRadius, PersonHeight, Vec3(0, PersonHeight / 2, 0));
    parts::Feet(person, pace);
    return person;
}

}  // namespace

Template Soldier(uint32_t seed) {
    return Template("Soldier", [seed](Object& soldier) {
        AddWalker(soldier, SoldierPace);
        const population::ArmedBody body = population::SoldierBody(soldier, seed);
        BuildPerson(soldier, models::SoldierLook(seed), body, GunKind::Rifle, SoldierShot, SoldierHealth,
                    false);
    });
}

Template Policeman(uint32_t seed) {
    return Template("Policeman", [seed](Object& policeman) {
        AddWalker(policeman, SoldierPace);
        const population::ArmedBody body = population::PolicemanBody(policeman, seed);
        BuildPerson(policeman, models::PolicemanLook(seed), body, GunKind::Laser, PolicemanShot,
                    PolicemanHealth, true);
    });
}

// Not a template: it builds onto an object that the caller already has and returns the AI, so the
// caller can decide when this one joins the fight.
EnemyAIPre& Gangster(Object& gangster, uint32_t seed) {
    AddWalker(gangster, SoldierPace);
    const population::ArmedBody body = population::GangsterBody(gangster, seed);
    BuildPerson(gangster, models::GangsterLook(seed), body, GunKind::Rifle, GangsterShot, GangsterHealth,
                false);
    // BuildPerson does not return the health or the AI, so both are fetched back from the object;
    // it has just added them, so they are there.
    gangster.Get<EnemyHealth>()->MobsterEnemy = true;
    auto& ai = *gangster.Get<EnemyAIPre>();
    // Starts switched off, so the gangster stands idle until the caller enables the returned AI.
    ai.Disable();
    return ai;
}

Template AttackDog() {
    return Template("AttackDog", [](Object& dog) {
        parts::Stand(dog, tags::Enemy);
        dog.Add<BoxCollider>(DogBox, Vec3(0, DogBox.y / 2, 0));
        // The agent's radius of .4 lies between the box's half width of .25 and its half length of
        // .6.
        parts::Feet(dog, DogPace).Radius = .4f;
        Object& range = parts::Range(dog, DogRange);
        const population::DogParts body = population::DogBody(dog);
        EnemyAIPre& ai = Shooter(dog, {}, body.GunMuzzle, DogBite);
        ai.Dogs = true;
        // Set directly, since the dog has no gun and so does not go through parts::Gun as the
        // people do.
        ai.GunBulletSpawner = body.GunBulletSpawner;
        BindShots(body.animator, ai);
        EnemyHealth& health = Health(dog, DogHealth, ai, range);
        health.isDogs_deathSound = true;
        health.CharacterMeshes = {body.body};
        // The body brings its own doll with a falling clip, so the lying human corpse is not used.
        health.DeathDoll = body.DeathDoll;
        health.DeathEffect = FallFlash(dog);
    });
}

Template PoliceRobot() {
    return Template("PoliceRobot", [](Object& robot) {
        parts::Stand(robot, tags::Enemy);
        robot.Add<CapsuleCollider>(RobotRadius, RobotHeight, Vec3(0, RobotHeight / 2, 0));
        parts::Feet(robot, RobotPace).Radius = RobotRadius;
        Object& range = parts::Range(robot, BotRange);
        // Doll, death effect and projectile come ready-made with this body, which is why neither
        // Corpse nor FallFlash is called here.
        const GunnerBody body = BuildGunBotBody(robot);
        EnemyAIPre& ai = Shooter(robot, body.Gun, body.GunMuzzle, BotShot);
        ai.PoliceEnemy = true;
        ai.newRobot = true;
        ai.projectile = body.projectile;
        parts::Aim(ai, body);
        BindShots(*body.Animator, ai);
        EnemyHealth& health = Health(robot, PoliceRobotHealth, ai, range);
        // Set on top of the AI's police mark, so the health can tell the robot apart from a human
        // policeman, who carries PoliceEnemy instead.
        health.PoliceRobotEnemy = true;
        health.CharacterMeshes = {body.Model};
        health.DeathDoll = body.DeathDoll;
        health.DeathEffect = body.DeathEffect;
    });
}

}  // namespace foes
