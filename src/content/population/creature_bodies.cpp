/*
 * Builds a dog or a dragon onto an object that the caller supplies. The model goes on first, then
 * the animator with AgentPace beside it, then the helpers that hang from the head bone, and a
 * hidden double that plays the death fall. The order matters, since the helpers look the head bone
 * up by name on the creature. The dragon also gets a fire breath that waits, stopped, at its
 * mouth, and a health bar over its back. The returned references point into the creature's own
 * components and children, so they last no longer than the creature does.
 */
#include "content/population/creature_bodies.h"

#include "content/clips/quadruped/dog.h"
#include "content/clips/quadruped/dog_controller.h"
#include "content/clips/winged/dragon.h"
#include "content/clips/winged/dragon_controller.h"
#include "content/effects/kit/effect.h"
#include "content/models/creatures/attack_dog.h"
#include "content/models/creatures/dragon.h"
#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"
#include "content/population/creature_bodies_pace.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"
#include "platform/ui/world_canvas.h"

namespace population {
namespace {

using namespace effects;

// The health bar: canvas units, and how high over the dragon's origin it floats.
constexpr Vec2 BarSize{320, 30};
// Canvas units by which the red fill is drawn in from the dark backing, so that the backing shows
// as a frame.
constexpr float BarBorder = 4;
constexpr Vec3 BarHeight{0, 5.2f, 0};

// A snap of white and red teeth marks before the dog's nose.
void SculptBiteFlash(ModelBuilder& m) {
    const Paint flash = Glow(palette::White, .8f);
    // The upper row is rolled half a turn so that its points face those of the lower red row, like
    // two jaws closing.
    m.Cone(.035f, .14f, flash, 3).Roll(180).At(0, .07f, 0).Row(3, {.05f, 0, 0});
    m.Cone(.035f, .14f, Glow(palette::Red), 3).At(0, -.07f, 0).Row(3, {.05f, 0, 0});
}

void SculptThroatGlow(ModelBuilder& m) { m.Sphere(.35f, Glow(palette::Orange), 6); }

// Where a point of the model at rest lies under one of its bones, which stand unturned at rest.
Object& OnBone(Object& creature, const char* bone, Vec3 joint, Vec3 point, std::string name) {
    // The creature must already carry a bone object of this name, so its model has to be added
    // before this is called.
    Object& child = creature.Find(bone)->AddChild(std::move(name));
    // Both points are in model space, and a plain difference is enough because the bone has no
    // turn at rest. A joint at (0, 1, .5) and a point at (0, 1.1, .8) give a local offset of (0,
    // .1, .3). From then on the child moves with the bone.
    child.SetLocalPosition(point - joint);
    return child;
}

// The corpse plays the fall each time that it is shown, on a model of its own.
Object& AddDeathDoll(Object& creature, const ModelData& model, const AnimatorControllerPtr& fall) {
    // A separate child with its own model and animator lets the fall play without touching the
    // pose of the living body.
    Object& doll = creature.AddChild("DeathDoll");
    doll.Add<Model>(model);
    auto& animator = doll.Add<Animator>(fall);
    animator.ApplyRootMotion = false;
    animator.IgnoreUnboundEvents();
    // Hidden last, once model and animator are in place, so the rules have just to show it at the
    // death.
    doll.Hide();
    return doll;
}

Animator& AddAnimator(Object& creature, const AnimatorControllerPtr& controller) {
    auto& animator = creature.Add<Animator>(controller);
    // The agent moves the creature; the clips only show how.
    animator.ApplyRootMotion = false;
    // AgentPace looks for the agent when it starts and not here, so a caller may add the NavAgent
    // before or after the body.
    creature.Add<AgentPace>();
    return animator;
}

// A cone of flame some 14 m long, with sparks and smoke, for about a second and a half.
void AddFireBreath(Object& fire) {
    // Shared by flame and smoke, so both leave the throat in the same narrow cone; the embers
    // below use a wider one to scatter around it.
    const Emitter throat = Emitter::Cone(9, .3f).Along(axis::Forward);
    // Reach is speed times life: from 18 x .55, about 10 m, to 22 x .75, about 16 m. Change either
    // range and the length of the flame changes with it, so keep it in step with the distance at
    // which the dragon chooses to breathe.
    const ParticleRecipe flame{.look = looks::Tongue(.08f),
                               .duration = 1.4f,
                               .rate = 70,
                               .emitter = throat,
                               .life = {.55f, .75f},
                               .speed = {18, 22},
                               .size = {.7f, 1.1f},
                               .sizeOverLife = {{0, .5f}, {.3f, 1.6f}, {1, 3}},
                               .color = Fire};
    const ParticleRecipe embers{.look = looks::Ember(),
                                .duration = 1.4f,
                                .rate = 30,
                                .emitter = Emitter::Cone(14, .4f).Along(axis::Forward),
                                .life = {.6f, .9f},
                                .speed = {12, 18},
                                .size = {.3f, .5f},
                                .gravity = -.2f,
                                .sizeOverLife = curves::Swell,
                                .color = Fire};
    // Starts .3 s after the flame and is thrown more slowly, with drag, so it trails behind the
    // fire instead of covering its front.
    const ParticleRecipe smoke{.look = looks::Puff(),
                               .delay = .3f,
                               .duration = 1.2f,
                               .rate = 8,
                               .emitter = throat,
                               .life = {1, 1.4f},
                               .speed = {10, 13},
                               .size = {1.4f, 2},
                               .gravity = -.3f,
                               .drag = 1,
                               .sizeOverLife = curves::Swell,
                               .color = {{0, palette::Slate}, {1, palette::Silver}}};
    ParticleSystem& system = AddEffect(fire, {smoke, flame, embers});
    // It is switched on as it is made: it must wait for the breath.
    system.PlayOnEnable = false;
    // The same system serves breath after breath, so it has to remain once it has played out.
    system.Ending = WhenDone::Stay;
    system.Stop();
    system.Clear();
}

}  // namespace

DogParts DogBody(Object& dog) {
    const ModelData model = models::AttackDog();
    Model& body = dog.Add<Model>(model);
    Animator& animator = AddAnimator(dog, controllers::Dog());

    namespace bones = quadruped::bones;
    // The joint comes from the skeleton's rest pose, in the same space as the mouth constant that
    // it is subtracted from.
    const Vec3 head = model.skeleton->bones.at(BoneIndex(*model.skeleton, bones::Head)).joint;
    Object& spawner = OnBone(dog, bones::Head, head, models::DogMouth, "GunBulletSpawner");
    // Sits .08 further forward than the spawner, so the flash shows before the nose while the bite
    // still starts at the mouth.
    Object& muzzle = OnBone(dog, bones::Head, head, models::DogMouth + Vec3(0, 0, .08f), "GunMuzzle");
    muzzle.Add<Model>(Built<SculptBiteFlash>());
    muzzle.Hide();

    // Made on the first call and kept, so later dogs share one fall controller while each doll has
    // an animator of its own.
    static const AnimatorControllerPtr fall = Playing(clips::DogDie());
    return {body, animator, spawner, muzzle, AddDeathDoll(dog, model, fall)};
}

DragonParts DragonBody(Object& dragon) {
    const ModelData model = models::Dragon();
    Model& body = dragon.Add<Model>(model);
    Animator& animator = AddAnimator(dragon, controllers::Dragon());

    namespace bones = winged::bones;
    const Vec3 head = model.skeleton->bones.at(BoneIndex(*model.skeleton, bones::Head)).joint;
    Object& spawner = OnBone(dragon, bones::Head, head, models::DragonMouth, "GunBulletSpawner");
    Object& muzzle = OnBone(dragon, bones::Head, head, models::DragonMouth, "GunMuzzle");
    muzzle.Add<Model>(Built<SculptThroatGlow>());
    muzzle.Hide();
    // A child of the spawner, which itself hangs from the head bone, so the flames follow the head
    // as it swings.
    Object& fire = spawner.AddChild("Particles_Dragoen");
    AddFireBreath(fire);

    static const AnimatorControllerPtr fall = Playing(clips::DragonDie());
    Object& doll = AddDeathDoll(dragon, model, fall);

    Object& canvas = dragon.AddChild("HealthCanvas");
    // Hung from the dragon and not from a bone, so the bar keeps its height while the head and
    // back move.
    canvas.SetLocalPosition(BarHeight);
    canvas.Add<WorldCanvas>(BarSize);
    AddWidget(canvas, "Back").Stretch().Add<Image>(palette::Ink);
    Image& bar = AddWidget(canvas, "Fill").Stretch(BarBorder).Add<Image>(palette::Red);
    bar.Fill = FillFrom::Left;
    return {body, animator, spawner, muzzle, fire, doll, canvas, bar};
}

}  // namespace population
