/*
 * Assembles the visible bodies of the gun bot, the droid and the gunship, and the templates of the
 * shots and missiles. Each machine's model is added first, because the gun's mouth hangs on one of
 * its bones. The builders then return a record of references to the parts, through which rules can
 * reach them. The two gunners share the helpers for mesh, gun and death parts, while the gunship
 * fills its own record.
 */
#include "content/population/machine_bodies.h"

#include "content/clips/machines/machine_clips.h"
#include "content/effects/enemy_fire.h"
#include "content/effects/energy.h"
#include "content/effects/wreckage.h"
#include "content/models/machines/droid.h"
#include "content/models/machines/gun_bot.h"
#include "content/models/machines/gunship.h"
#include "content/models/machines/munitions.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/model.h"

namespace {

using effects::GunKind;

// Light enough that the rules' pushes send them off at a good pace: an impulse of 40 is 40 m/s.
constexpr float ShotMass = 1;
constexpr float BoltRadius = .15f;
// Lighter than a bolt, so the same impulse of 40 gives about 67 m/s.
constexpr float FireballMass = .6f;
constexpr float MissileMass = 1;

// A missing bone is logged and gives an empty reference, which the caller must check.
Ref<Object> BoneOf(const Model& model, const char* name) {
    const Ref<Object> bone = model.Self().Find(name);
    if (!bone) Log::Error("{} has no bone {}", model.Self().Path(), name);
    return bone;
}

// A glowing red bolt that burns out after a couple of seconds if it hits nothing.
void BuildBolt(Object& bolt) {
    constexpr float Seconds = 2;
    // Without gravity the bolt keeps to the straight line of its impulse.
    bolt.Add<Rigidbody>(ShotMass).SetGravity(false);
    bolt.Add<SphereCollider>(BoltRadius).MakeTrigger();
    // At 40 a second, each living .1 s, about four particles are alive at once; the burst of two
    // makes the bolt visible from its first moment.
    const ParticleRecipe core{.look = effects::looks::Ember(),
                              .duration = Seconds,
                              .rate = 40,
                              .burst = 2,
                              .emitter = Emitter(),
                              .local = true,
                              .life = .1f,
                              .size = {.35f, .45f},
                              .color = {{0, colors::White}, {.5f, palette::Red}}};
    const ParticleRecipe tail{.look = effects::looks::Streak(.04f),
                              .duration = Seconds,
                              .rate = 50,
                              .emitter = Emitter::Sphere(.05f),
                              .life = {.12f, .2f},
                              .size = {.12f, .18f},
                              .sizeOverLife = effects::curves::Fade,
                              .color = palette::Red};
    // The effect sits on the bolt itself, so its end removes the body and the trigger too.
    effects::AddEffect(bolt, {tail, core}).Ending = WhenDone::Destroy;
}

void BuildFireball(Object& fireball) {
    fireball.Add<Rigidbody>(FireballMass).SetGravity(false);
    fireball.Add<SphereCollider>(.4f).MakeTrigger();
    effects::Fireball(fireball);
}

// A child of the bone that is at `point` of the model's rest pose, as the model was built.
Object& AddOnBone(const Model& model, const char* bone, const char* name, Vec3 point) {
    // The point goes from the model's space through the world into the bone's, so the bone's own
    // turn and place are allowed for. With an unturned, unscaled bone at (0, 1, 0), the point (0,
    // 1.5, .3) becomes (0, .5, .3). This holds only while the bones are in their rest pose, so
    // call it before any clip moves them. If the bone is missing, the part hangs from the model's
    // root.
    const Ref<Object> on = BoneOf(model, bone);
    Object& parent = on ? *on : model.Self();
    return parent.AddChild(name).SetLocalPosition(parent.PointToLocal(model.Self().PointToWorld(point)));
}

// The gun's parts at its mouth, and the bolt that it throws.
void AddGun(GunnerBody& body, Object& mouth, GunKind kind) {
    // `GunnerBody` derives from `GunParts`, so this fills the gun fields of the same record. The
    // kind sets the flash, beam and sparks; the bolt is the same for each kind.
    population::AddGunMouth(body, mouth, kind);
    body.projectile = Template("Bolt", BuildBolt);
}

// Both parts are children of the machine and not of its mesh, so they can still be shown once the
// mesh is hidden.
void AddEnd(GunnerBody& body, Object& machine, const ModelData& wreck) {
    Object& doll = machine.AddHiddenChild("DeathDoll");
    doll.Add<Model>(wreck);
    body.DeathDoll = doll;
    body.DeathEffect = machine.AddHiddenChild("DeathEffect", effects::FootEnemyDeath);
}

GunnerBody AddGunner(Object& machine, const ModelData& model, AnimatorControllerPtr controller) {
    GunnerBody body;
    Object& mesh = machine.AddChild("Mesh");
    body.Mesh = mesh;
    body.Model = mesh.Add<Model>(model);
    auto& animator = machine.Add<Animator>(std::move(controller));
    // The clips must not move the machine: its movement is left to the rules.
    animator.ApplyRootMotion = false;
    body.Animator = animator;
    return body;
}

}  // namespace

GunnerBody BuildGunBotBody(Object& bot) {
    GunnerBody body = AddGunner(bot, models::GunBot(), controllers::GunBot());
    // Needs the model that `AddGunner` has just added. Hanging from the cannon's bone, the mouth
    // follows the arm as the clips move it.
    Object& mouth = AddOnBone(*body.Model, bones::RightCannon, "GunBulletSpawner", models::GunBotMuzzle);
    AddGun(body, mouth, GunKind::Laser);
    Object& lens = mouth.AddChild("Gun");
    lens.Add<Model>(models::GunBotLens());
    body.Gun = lens;
    AddEnd(body, bot, models::GunBotWreck());
    return body;
}

GunnerBody BuildDroidBody(Object& droid) {
    GunnerBody body = AddGunner(droid, models::Droid(), controllers::Droid());
    Object& mouth = AddOnBone(*body.Model, bones::RightBlaster, "GunBulletSpawner", models::DroidMuzzle);
    AddGun(body, mouth, GunKind::Laser);
    // Its thruster is what shows it armed and alive.
    Object& thruster = AddOnBone(*body.Model, bones::Orb, "Gun", models::DroidThruster);
    thruster.SetLocalEuler({90, 0, 0}).SetLocalScale(Vec3(.45f));
    effects::JetFlame(thruster);
    // Here `Gun` is the flame's object, apart from the mouth, so hiding it leaves the muzzle
    // alone.
    body.Gun = thruster;
    AddEnd(body, droid, models::DroidWreck());
    return body;
}

// The model and animator go on a child, so the intact craft can be hidden as one. Its gun hangs
// from a bone of that model and disappears with it, while the wreck and the explosion, children of
// the gunship, can still be shown.
GunshipBody BuildGunshipBody(Object& gunship) {
    GunshipBody body;
    Object& intact = gunship.AddChild("Body");
    const auto& model = intact.Add<Model>(models::Gunship());
    auto& animator = intact.Add<Animator>(controllers::Gunship());
    animator.ApplyRootMotion = false;
    body.Animator = animator;
    body.HideGameObject = intact;

    Object& wreck = gunship.AddHiddenChild("Wreck");
    body.BodyMesh = wreck.Add<Model>(models::GunshipWreck());
    // Only made here: the wreck keeps its own material until this one is applied.
    body.DeathMaterial = liveries::Scorched.MakeMaterial();
    body.ShowDieGameObject = wreck;
    body.DeathExplosion = gunship.AddHiddenChild("DeathExplosion", effects::VehicleExplosion);

    Object& mouth = AddOnBone(model, bones::ChinGun, "GunBulletSpawner", models::GunshipMuzzle);
    population::AddGunMouth(body, mouth, GunKind::Fireball);
    body.Fireball = Template("Fireball", BuildFireball);
    return body;
}

Template EnemyMissileBody() {
    return {"EnemyMissile", [](Object& missile) {
                missile.Add<Model>(models::EnemyMissile());
                missile.Add<Rigidbody>(MissileMass).SetGravity(false);
                // Solid, unlike the triggers of the bolt and the fireball, so a strike is a
                // collision and not an overlap.
                missile.Add<SphereCollider>(.2f);
                effects::MissileExhaust(missile);
            }};
}

Template EnemyMissileBlast() { return Template("MissileBlast", effects::MissileBlast); }
