/*
 * Assembles the street's fighters and weapons as templates. A fighter is a physics body standing
 * on its feet, with the rules' components on it and a child that carries the model and its
 * animator. `Enemy` takes shape from `BuildOf` and leaves the fighting to `ArmAsEnemy`, which
 * reads `ValuesOf`; the hero's blows come from `HeroMoveTable`. Order matters within a builder:
 * the body comes before `ArmAsEnemy`, which looks it up, and the model before the grip and the
 * shadow, which search it for bones.
 */
#include "content/scenes/secret_mode/street_fighters.h"

#include "content/clips/brawl/brawl.h"
#include "content/effects/street_blows.h"
#include "content/models/brawlers/brawlers.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/palette.h"
#include "content/scenes/secret_mode/street_sounds.h"
#include "core/tags.h"
#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "gameplay/secret_mode/hero/player_movement.h"
#include "gameplay/secret_mode/support/blob_shadow.h"
#include "gameplay/secret_mode/support/hud_health_bar.h"
#include "gameplay/secret_mode/support/projectile.h"
#include "gameplay/secret_mode/support/time_to_live.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_canvas.h"

namespace street_fighters {
namespace {

using namespace secret_mode;

constexpr int HeroHealth = 40;
constexpr float HeroRadius = .34f;
constexpr float HeroTall = 1.85f;
constexpr float HeroJumpForce = 6;
constexpr float HeroAirAcceleration = 5;
// A knock-down throws the hero about a body's length or two, not off the screen.
constexpr float HeroKnockbackForce = 3;
constexpr float HeroKnockdownUpForce = 4;

// The bodily side of a kind; how it fights is in `KindValues`. `model` is a function, so the model
// is made only when a template's builder calls it.
struct Build {
    ModelData (*model)();
    float scale;
    float radius;
    float mass;
    const char* name;
};

Build BuildOf(Kind kind) {
    switch (kind) {
        case Kind::Thug: return {[] { return models::Thug(); }, models::ThugScale, .32f, 60, "Thug"};
        case Kind::Bruiser:
            return {[] { return models::Bruiser(); }, models::BruiserScale, .46f, 120, "Bruiser"};
        case Kind::Kicker: return {[] { return models::Kicker(); }, models::KickerScale, .32f, 65, "Kicker"};
        case Kind::Boss: return {[] { return models::GangBoss(); }, models::BossScale, .5f, 160, "Boss"};
    }
    // Reached only by a value outside the enumeration, which then gets a thug's build.
    // `Kind::Thug` has its own case, so the call goes one level deep.
    return BuildOf(Kind::Thug);
}

// The fighter's origin is between its feet: the capsule's middle is raised by half its height, to
// .925 for the hero's 1.85. Placing a fighter at street level therefore stands it on the street.
void AddBody(Object& fighter, float radius, float tall, float mass) {
    // Without the frozen rotation, contacts and blows could tip the upright capsule over.
    fighter.Add<Rigidbody>(mass).SetConstraints(Freeze::Rotation);
    // The rules set the pace every step: a grip on the road would only eat into it.
    fighter.Add<CapsuleCollider>(radius, tall, Vec3(0, tall / 2, 0)).SetFriction(0);
}

// The model's side of a fighter: its animator with the clips' events bound, and the effects that it shows.
UnitAnimator& AddMoves(Object& model, const AnimatorControllerPtr& controller, bool isPlayer) {
    auto& animator = model.Add<Animator>(controller);
    // The rules move the body; the clips stay on the spot.
    animator.ApplyRootMotion = false;
    auto& unit = model.Add<UnitAnimator>();
    unit.animator = animator;
    unit.isplayer = isPlayer;
    unit.HitEffect = effects::BlowSpark();
    unit.DefendEffect = effects::GuardFlash();
    unit.DustEffectLand = effects::LandingDust();
    unit.DustEffectJump = effects::JumpDust();
    // The clips' events, such as "Check4Hit" inside each blow, reach the fighter through this
    // binding; without it a blow would play and strike nothing.
    BindClipEvents(animator, unit);
    return unit;
}

// `model` must already have its skeleton. The shadow follows the hips and not the fighter's
// origin, so it stays beneath the body when a clip, such as a fall, carries the hips aside.
void AddShadow(Object& fighter, Object& model, float size) {
    auto& shadow = fighter.Add<SimpleBlobShadow>();
    shadow.FollowBone = model.Find(bones::Hips);
    shadow.BlobShadowSize = size;
    shadow.GroundLayerMask = street_layers::Solid;
}

// A slim bar over the head that follows this enemy's hit points.
void AddOverheadBar(Object& enemy, float height) {
    // The canvas hangs from the enemy and not from its scaled model, so the bar has the same size
    // over each kind: 96 by 12 units at 120 to the metre is .8 m by .1 m.
    Object& canvas = enemy.AddChild("HealthBar").SetLocalPosition({0, height + .35f, 0});
    canvas.Add<WorldCanvas>(Vec2(96, 12)).UnitsPerMetre = 120;
    Object& bar = AddWidget(canvas, "Bar").Stretch().Self();
    bar.Add<Image>(palette::Ink);
    Object& inside = AddWidget(bar, "Inside").Stretch(2).Self();
    Image& fill = AddWidget(inside, "Fill").Add<Image>(palette::Red);
    auto& slider = bar.Add<Slider>().SetFill(fill.GetWidget());
    slider.ShowsOnly = true;
    // Full from the start, to match `ArmAsEnemy`, which sets the current health to the maximum.
    slider.SetValue(1);
    canvas.Add<UIHUDHealthBar>().HpSlider = slider;
}

// Where weapons go: the middle of the right fist, turned so that what is held points ahead of it.
Object& AddGrip(Object& model) {
    // The model must have its right hand by now, as the result of the search is used unchecked. As
    // a child of that bone, the grip goes with the fist through every clip. Each call adds another
    // grip, so call it once for a model.
    return model.Find(bones::RightHand)
        ->AddChild("Grip")
        .SetLocalPosition(humanoid::Grip)
        .SetLocalEuler({90, 0, 0});
}

// The loop lasts as long as one turn: 5 turns a second make a clip of .2 s. Linear keys hold the
// speed even across the seam, where 360 degrees meets 0. The rate must not be zero, since it
// divides.
Clip Spinning(float turnsPerSecond) {
    return Clip::Loop(1 / turnsPerSecond)
        .Rotate(Clip::Own, {{0, Vec3(0)}, {1, {0, 360, 0}}}, Interpolation::Linear);
}

}  // namespace

Template Hero() {
    return Template("Hero", [](Object& hero) {
        hero.SetTag(tags::Player).SetLayer(street_layers::Player);
        AddBody(hero, HeroRadius, HeroTall, 70);
        hero.Add<UnitState>();
        auto& health = hero.Add<HealthSystem>();
        // Both are set, so that the hero starts at full health.
        health.MaxHp = health.CurrentHp = HeroHealth;
        health.PlayerName = "LIRRA";

        Object& model = hero.AddChild("Model");
        model.Add<Model>(models::Robot());
        // The wraps are a second model on the same object as the robot, beside the animator that
        // `AddMoves` puts there.
        model.Add<Model>(models::StreetWraps());
        AddMoves(model, controllers::StreetHero(), true);
        // At chest height and .55 ahead of the middle, which is .21 beyond the front of the hero's
        // capsule.
        hero.AddChild("ProjectileSpawnPos").SetLocalPosition({0, 1.25f, .55f}).Add<ProjectileSpawnPos>();
        AddShadow(hero, model, 1);

        auto& movement = hero.Add<PlayerMovement>();
        movement.CollisionLayer = street_layers::Solid;
        movement.jumpUpVoice = street_sounds::HeroJump;
        movement.jumpLandVoice = street_sounds::HeroLand;
        // A jump about the hero's own height that is over in a second, and quick to steer.
        movement.JumpForce = HeroJumpForce;
        movement.AirAcceleration = HeroAirAcceleration;

        auto& combat = hero.Add<PlayerCombat>();
        // The table is built once, on first use, and shared by reference.
        const HeroMoves& moves = HeroMoveTable();
        combat.PunchCombo = moves.punches;
        combat.KickCombo = moves.kicks;
        combat.JumpKickData = moves.jumpKick;
        combat.GroundPunchData = moves.groundPunch;
        combat.GroundKickData = moves.groundKick;
        combat.RunningPunch = moves.runningPunch;
        combat.RunningKick = moves.runningKick;
        combat.weapon1 = SpecialWeapon();
        // Must follow the robot's model above, which brings the hand that the grip hangs from.
        combat.weaponBone = AddGrip(model);
        combat.KnockdownTimeout = 1;
        combat.hitVoiceSFX = street_sounds::HeroHit;
        combat.knockdownVoiceSFX = street_sounds::HeroKnockdown;
        combat.deathVoiceSFX = street_sounds::HeroDeath;
        combat.defenceHitSFX = street_sounds::DefendHit;
        combat.dropSFX = street_sounds::Drop;
        combat.KnockbackForce = HeroKnockbackForce;
        combat.KnockdownUpForce = HeroKnockdownUpForce;
        combat.EnemyLayer = street_layers::Enemy;
        combat.DestroyableObjectLayer = street_layers::DestroyableObject;
        combat.EnvironmentLayer = street_layers::Environment;
        // The enemy and destroyable layers set above, joined in one mask: change them together.
        combat.HitLayerMask = LayerMask{street_layers::Enemy, street_layers::DestroyableObject};
    });
}

void ArmAsEnemy(Object& enemy, Object& model, Kind kind) {
    const KindValues& values = ValuesOf(kind);
    // `GetOrAdd`, here and for the health, because a body from another builder may carry these
    // already; a second one would split its state. Health that is already there is overwritten
    // with the kind's own.
    enemy.GetOrAdd<UnitState>();
    auto& health = enemy.GetOrAdd<HealthSystem>();
    health.MaxHp = health.CurrentHp = values.health;
    UnitAnimator& unit = AddMoves(model, controllers::StreetEnemy(), false);

    auto& ai = enemy.Add<EnemyAI>();
    // The rules' `UnitAnimator`, not the platform's `Animator` that it wraps.
    ai.animator = unit;
    ai.GFX = model;
    // Looked up and not added: `AddBody`, or the caller's own code, must have run first.
    ai.rb = enemy.Get<Rigidbody>();
    ai.capsule = enemy.Get<CapsuleCollider>();
    ai.AttackList = values.attacks;
    ai.PickRandomAttack = values.PickRandomAttack;
    ai.defendChance = values.defendChance;
    ai.hitRecoveryTime = values.hitRecoveryTime;
    ai.walkSpeed = values.walkSpeed;
    ai.walkBackwardSpeed = values.walkBackwardSpeed;
    ai.attackInterval = values.attackInterval;
    ai.attackRangeDistance = values.attackRangeDistance;
    ai.KnockdownTimeout = values.KnockdownTimeout;
    ai.lookaheadDistance = .3f;
    ai.CollisionLayer = street_layers::Solid;
    ai.canHitDestroyableObjects = true;
    // The boss alone has a fixed name; the gang's three kinds draw theirs from `GangNames`.
    ai.pickARandomName = kind != Kind::Boss;
    ai.enemyNamesList = GangNames;
    ai.enemyName = kind == Kind::Boss ? "BOSS" : "";
}

Template Enemy(Kind kind) {
    const Build build = BuildOf(kind);
    // `kind` and `build` are captured by value, because the builder may run long after this call
    // has returned.
    return Template(build.name, [kind, build](Object& enemy) {
        enemy.SetTag(tags::Enemy).SetLayer(street_layers::Enemy);
        // The capsule, the spawn point and the bar all follow from this height, so a new scale in
        // `BuildOf` moves them together with the model.
        const float tall = models::BrawlerHeight * build.scale;
        AddBody(enemy, build.radius, tall, build.mass);
        // Only the model is scaled. Scaling the enemy itself would apply the scale a second time
        // to the capsule, whose height already includes it.
        Object& model = enemy.AddChild("Model").SetLocalScale(Vec3(build.scale));
        model.Add<Model>(build.model());
        ArmAsEnemy(enemy, model, kind);
        enemy.AddChild("ProjectileSpawnPos")
            .SetLocalPosition({0, tall * .65f, .5f})
            .Add<ProjectileSpawnPos>();
        // The shadow grows with the girth: .83 for a thug's radius of .32, 1.3 for the boss's .5.
        AddShadow(enemy, model, build.radius * 2.6f);
        AddOverheadBar(enemy, tall);
    });
}

// Only for show, with no collider: the reach and the damage of a swing come from the move in
// `Bat`.
Template BatInHand() {
    return Template("BatInHand", [](Object& bat) { bat.Add<Model>(models::StreetBat()); });
}

Template SpecialWeaponInHand() {
    return Template("SpecialWeaponInHand", [](Object& blade) {
        // Held by its hub ahead of the fist, flat to the side where the camera is.
        blade.AddChild("Blade")
            .SetLocalPosition({0, 0, .14f})
            .SetLocalEuler({90, 0, 0})
            .SetLocalScale(Vec3(1.2f))
            .Add<Model>(models::BladeRang());
    });
}

// The template's name is the one by which the build's resources list it, so renaming it here alone
// would break the match.
Template SpecialWeaponProjectile() {
    return Template("SpecialWeapon", [](Object& thrown) {
        auto& body = thrown.Add<Rigidbody>(1);
        body.SetGravity(false);
        // Only X is left free, so the blade flies straight along the street and a collision can't
        // push it up, down or towards the camera.
        body.SetConstraints(Freeze::Rotation | Freeze::PositionY | Freeze::PositionZ);
        thrown.Add<SphereCollider>(.45f);
        auto& projectile = thrown.Add<Projectile>();
        projectile.speed = 12;
        // The blade isn't spent on the first enemy it meets; its lifetime ends the flight instead.
        projectile.destroyOnHit = false;
        projectile.EffectOnSpawn = effects::JumpDust();
        // At a speed of 12 this gives a flight of about 19 m.
        thrown.Add<TimeToLive>().LifeTime = 1.6f;
        // It keeps its heading as it flies along the street: its face is turned to the camera, and it spins
        // like a
        // saw.
        Object& spin = thrown.AddChild("Face").SetLocalEuler({90, 0, 0}).AddChild("Spin");
        // The tilt and the spin sit on separate objects: the clip drives the rotation of "Spin",
        // and would replace the tilt if both shared one.
        spin.AddChild("Blade").SetLocalScale(Vec3(1.5f)).Add<Model>(models::BladeRang());
        spin.Add<Animator>(Playing(Spinning(5)));
        // Beside the spinning part and not inside it, so that the trail isn't whirled round with
        // the blade.
        effects::AddBladeTrail(thrown.AddChild("Trail"));
    });
}

Template BrokenBat() {
    return Template("BrokenBat", [](Object& pieces) {
        // On the parent of both halves, so they vanish together.
        pieces.Add<TimeToLive>().LifeTime = 2.5f;
        // `spin` comes before `velocity`, and both are `Vec3`, so the compiler won't notice if
        // they are swapped.
        const auto piece = [&](const char* name, ModelData model, Vec3 spin, Vec3 velocity) {
            Object& half = pieces.AddChild(name);
            half.Add<Model>(std::move(model));
            auto& body = half.Add<Rigidbody>(.5f);
            // The box reaches from the half's origin to .4 along Z, since its centre lies half its
            // length ahead.
            half.Add<BoxCollider>(Vec3(.08f, .08f, .4f), Vec3(0, 0, .2f));
            body.SetVelocity(velocity);
            body.SetAngularVelocity(spin);
        };
        // The halves fly apart: the handle to -X and the barrel, faster and higher, to +X, with
        // opposite drifts in Z.
        piece("Handle", models::BatHandleHalf(), {4, 0, 2}, {-1, 3, .5f});
        piece("Barrel", models::BatBarrelHalf(), {-3, 1, -4}, {1.5f, 4, -.5f});
    });
}

}  // namespace street_fighters
