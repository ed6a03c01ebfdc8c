// The beasts on the animal motor: Lirra, the panther, the crocodile and the snake in the fan, and the wolf
// that is taken over where it stands. Each has its own model and clips, pace and turn, a smash collider at
// its jaws that its attack and its leaps switch on, fire at the blow, a chase camera and its own controls.
#include "character/animals/bull_controller.h"
#include "character/animals/lirra_animation_event.h"
#include "character/health/hitbox.h"
#include "combat/routing/attack_colliders.h"
#include "content/clips/animals/animal_controller.h"
#include "content/clips/animals/crocodile_clips.h"
#include "content/clips/animals/leap_course.h"
#include "content/clips/animals/lirra_clips.h"
#include "content/clips/animals/snake_clips.h"
#include "content/clips/quadruped/beasts.h"
#include "content/effects/specials/fire.h"
#include "content/models/creatures/crocodile.h"
#include "content/models/creatures/lirra.h"
#include "content/models/creatures/panther.h"
#include "content/models/creatures/snake.h"
#include "content/models/creatures/wolf.h"
#include "content/scenes/city/form_rig.h"
#include "content/screens/play/animal_controls.h"
#include "content/screens/play/play_screens.h"
#include "content/wardrobe/wardrobe.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/kits/smooth_follow/smooth_follow.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"

namespace {

struct Beast {
    const char* name;
    // Its models, on the rig.
    void (*addModels)(Object& rig);
    AnimalClips clips;
    const char* jumpState;
    // Metres a second at full stick, and a hundredth of its degrees a second of turn.
    float speed, turnSpeed;
    // The body's capsule, lying along it: its radius and length.
    float girth, length;
    // Where the smash collider stands, in the rig's space, and how far it reaches.
    Vec3 strike;
    float reach;
    int damage;
    // The chase camera's distance behind and height above, and how high above the feet it looks: a low
    // beast is seen from higher up, so that its back and tail show their length.
    float distance, height, lookHeight;
    // What the attack's button and the one for its move on both hind legs show.
    AnimalButtonFaces buttons;
    AudioClip jumpSound, fireSound;
    // The phone's cameras look at this, in the rig's space.
    Vec3 face;
};

// Switched on by the attack and the leaps, off again as each ends; it hurts by the tag road, as the robot's
// smashes do. Its own kinematic body lets it meet what stands there while the beast's body sleeps.
Object& AddSmash(Object& rig, const Beast& beast) {
    Object& smash = rig.AddHiddenChild("Smash").SetTag(tags::SmashCollider).SetLocalPosition(beast.strike);
    smash.SetLayer(layers::Player);
    smash.Add<Rigidbody>().MakeKinematic();
    smash.Add<SphereCollider>(beast.reach).MakeTrigger();
    smash.Add<SmashCollider>().SmashDamage = beast.damage;
    // The tag road spends its one blow on the first thing with a route, which may be a foe's range rather
    // than the foe; the hit box finds what takes damage itself.
    auto& hitbox = smash.Add<Zorvik::Hitbox>();
    hitbox.collider = smash.Get<Collider>();
    hitbox.isSuperKick = true;
    hitbox.damage = static_cast<float>(beast.damage);
    hitbox.force = 4;
    return smash;
}

// A breath of flame from the jaws at the blow, which goes out by itself.
Object& AddFire(Object& rig, const Beast& beast) {
    Object& fire = rig.AddHiddenChild("FireBreath", effects::FireBurst);
    fire.SetLocalPosition(beast.strike + Vec3(0, .2f, 0)).SetLocalScale(Vec3(.45f));
    return fire;
}

BullController& AddMotor(Object& rig, const Beast& beast) {
    auto& motor = rig.Add<BullController>();
    motor.speed = beast.speed;
    motor.turnSpeed = beast.turnSpeed;
    motor.isPanthner = std::string_view(beast.jumpState) == controllers::SnakeJump;
    motor.JumpSound = beast.jumpSound;
    motor.AttackSound = beast.jumpSound;
    motor.FireSound = beast.fireSound;
    motor.Smashollider = AddSmash(rig, beast);
    motor.fireParticle = AddFire(rig, beast);
    return motor;
}

void AddAnimator(Object& rig, const Beast& beast, BullController& motor) {
    auto& animator = rig.Add<Animator>(controllers::AnimalMotor(beast.clips, beast.jumpState));
    // The motor moves the body; the strides only look the part.
    animator.ApplyRootMotion = false;
    auto& events = rig.Add<LirraAnimationEvent>();
    events.Smashollider = motor.Smashollider;
    animator.On(controllers::SmashNowEvent).Bind(motor, &AnimBehaviour::SmashNow);
    animator.On(controllers::SmashNowEvent).Bind(events, &LirraAnimationEvent::SmashNow);
    animator.On(controllers::LandedEvent).Bind(motor, &AnimBehaviour::JumpBoolFalse);
    animator.On(controllers::LandedEvent).Bind(events, &LirraAnimationEvent::JumpBoolFalse);
    // Each blow and each leap may hit every foe afresh.
    auto& hitbox = *motor.Smashollider->Get<Zorvik::Hitbox>();
    animator.On(controllers::SmashNowEvent).Bind(hitbox, &Zorvik::Hitbox::EnableHitbox, true);
    animator.On(controllers::LandedEvent).Bind(hitbox, &Zorvik::Hitbox::EnableHitbox, true);
    animator.On(controllers::FootfallEvent).Bind(motor, &AnimBehaviour::RunSound_play);
    animator.On(controllers::FireEvent).Bind(motor, &AnimBehaviour::ActiveFireParticle);
    animator.IgnoreUnboundEvents();
}

Object& AddCamera(const Beast& beast, Object& rig) {
    Object& eye = AddFormCamera(std::string(beast.name) + "Camera");
    auto& chase = eye.Add<SmoothFollow>();
    chase.target = rig;
    chase.distance = beast.distance;
    chase.height = beast.height;
    chase.lookHeight = beast.lookHeight;
    chase.rotationDamping = 4;
    return eye;
}

Object& AddControls(const FormRigParts& parts, const Beast& beast, BullController& motor) {
    const AnimalControls controls =
        AddAnimalControls(*parts.screens.playerControls, std::string(beast.name) + "Controls", beast.buttons);
    controls.attack->OnPress.Bind(motor, &AnimBehaviour::AttackBullBtn);
    // The motor shows the smash collider as the attack begins; it meets nothing until the blow reaches out,
    // when the clip's event switches it on.
    controls.attack->OnPress.Bind(*motor.Smashollider->Get<Zorvik::Hitbox>(), &Zorvik::Hitbox::DisableHitbox);
    controls.jump->OnPress.Bind(motor.Self().Add<LeapCourse>(), &LeapCourse::Remember);
    controls.jump->OnPress.Bind(motor, &AnimBehaviour::Jump);
    controls.jumpBothLegs->OnPress.Bind(motor, &AnimBehaviour::JumpBothLegs);
    controls.runFast->OnPress.Bind(motor, &AnimBehaviour::RunFast);
    controls.runFast->OnRelease.Bind(motor, &AnimBehaviour::ResetRun);
    return *controls.root;
}

PlayersData BuildBeast(const FormRigParts& parts, const Beast& beast) {
    Object& rig = AddFormRig(beast.name);
    beast.addModels(rig);
    rig.Add<Rigidbody>(1.f).SetConstraints(Freeze::Rotation);
    rig.Add<CapsuleCollider>(beast.girth, beast.length, Vec3(0, beast.girth, 0), CapsuleCollider::Along::Z)
        .SetFriction(0);
    BullController& motor = AddMotor(rig, beast);
    AddAnimator(rig, beast, motor);
    PlayersData record{.PlayerName = beast.name,
                       .PlayerModel = rig,
                       .PlayerCamera = AddCamera(beast, rig),
                       .PlayerControles = AddControls(parts, beast, motor)};
    ShareFormParts(parts, rig, beast.face, record);
    return record;
}

}  // namespace

PlayersData BuildLirraRig(const FormRigParts& parts) {
    return BuildBeast(parts, {.name = "Lirra",
                              .addModels = wardrobe::AddSkinnedLirra,
                              .clips = creatures::LirraClips(),
                              .jumpState = controllers::LirraJump,
                              .speed = 11,
                              .turnSpeed = 2,
                              .girth = .4f,
                              .length = 1.8f,
                              .strike = {0, .8f, 1},
                              .reach = 1.1f,
                              .damage = 300,
                              .distance = 4.5f,
                              .height = 2.2f,
                              .lookHeight = .9f,
                              .buttons = {.attack = "Horns", .attackIcon = "bolt", .rear = "Stamp"},
                              .jumpSound = "beast_pounce",
                              .fireSound = "beast_fire_roar",
                              .face = {0, .95f, .9f}});
}

PlayersData BuildPantherRig(const FormRigParts& parts) {
    return BuildBeast(parts, {.name = "Panther",
                              .addModels = wardrobe::AddSkinnedPanther,
                              .clips = creatures::PantherClips(),
                              .jumpState = controllers::SnakeJump,
                              .speed = creatures::PantherPace,
                              .turnSpeed = 1.8f,
                              .girth = .4f,
                              .length = 2,
                              .strike = {0, .7f, 1.2f},
                              .reach = 1.2f,
                              .damage = 350,
                              .distance = 4.5f,
                              .height = 2,
                              .lookHeight = .7f,
                              .buttons = {.attack = "Pounce"},
                              .jumpSound = "beast_pounce",
                              .fireSound = "beast_growl",
                              .face = models::PantherFace});
}

PlayersData BuildCrocodileRig(const FormRigParts& parts) {
    return BuildBeast(parts, {.name = "Crocodile",
                              .addModels = wardrobe::AddSkinnedCrocodile,
                              .clips = creatures::CrocodileClips(),
                              .jumpState = controllers::LirraJump,
                              .speed = 5,
                              .turnSpeed = 1,
                              .girth = .35f,
                              .length = 2.4f,
                              .strike = {0, .4f, 1.4f},
                              .reach = 1.2f,
                              .damage = 400,
                              .distance = 4.2f,
                              .height = 2.6f,
                              .lookHeight = .6f,
                              .buttons = {.attack = "Bite", .rear = "Lunge"},
                              .jumpSound = "beast_hiss",
                              .fireSound = "beast_fire_roar",
                              .face = {0, .5f, 1.2f}});
}

PlayersData BuildSnakeRig(const FormRigParts& parts) {
    return BuildBeast(parts, {.name = "Snake",
                              .addModels = [](Object& rig) { rig.Add<Model>(models::Snake()); },
                              .clips = creatures::SnakeClips(),
                              .jumpState = controllers::SnakeJump,
                              .speed = 7,
                              .turnSpeed = 1.4f,
                              .girth = .3f,
                              .length = 2.4f,
                              .strike = {0, .6f, 1.3f},
                              .reach = 1.1f,
                              .damage = 300,
                              .distance = 4.2f,
                              .height = 2.2f,
                              .lookHeight = .4f,
                              .buttons = {.attack = "Strike", .attackIcon = "whatshot", .rear = "Rise"},
                              .jumpSound = "beast_hiss",
                              .fireSound = "beast_fire_roar",
                              .face = {0, .6f, 1.1f}});
}

PlayersData BuildWolfRig(const FormRigParts& parts) {
    return BuildBeast(parts, {.name = "Wolf",
                              .addModels = [](Object& rig) { rig.Add<Model>(models::Wolf()); },
                              .clips = creatures::WolfClips(),
                              .jumpState = controllers::LirraJump,
                              .speed = creatures::WolfPace,
                              .turnSpeed = 1.4f,
                              .girth = .45f,
                              .length = 1.9f,
                              .strike = {0, .6f, 1.2f},
                              .reach = 1.3f,
                              .damage = 400,
                              .distance = 4.4f,
                              .height = 2.6f,
                              .lookHeight = .9f,
                              .buttons = {.attack = "Slam"},
                              .jumpSound = "beast_pounce",
                              .fireSound = "beast_growl",
                              .face = models::WolfFace});
}
