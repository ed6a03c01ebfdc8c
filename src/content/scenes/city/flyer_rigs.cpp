// The flying forms: the eagle and the dragon from the fan, and the helicopter that the hero takes over. Each
// hovers on the drone drive, steered by the eight buttons of its controls, with a chase camera of its own,
// and fires from its launchers while its fire button is held.
#include "character/drone/drone_movement.h"
#include "character/drone/quest_arrow.h"
#include "combat/projectiles/flyer_shot.h"
#include "combat/specials/elements/elemental_hit.h"
#include "content/clips/vehicles/vehicle_clips.h"
#include "content/clips/winged/dragon_controller.h"
#include "content/effects/energy.h"
#include "content/effects/gunfire.h"
#include "content/effects/impacts.h"
#include "content/effects/specials/fire.h"
#include "content/models/creatures/flyer_gear.h"
#include "content/models/creatures/hero_dragon.h"
#include "content/models/creatures/robot_eagle.h"
#include "content/models/vehicles/helicopter.h"
#include "content/palette.h"
#include "content/scenes/city/form_rig.h"
#include "content/screens/play/flyer_controls.h"
#include "content/wardrobe/wardrobe.h"
#include "core/layers.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/launcher/launcher.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/camera_rig.h"

namespace {

// How each flyer flies: metres a second ahead, aside and up, and degrees a second of turn.
struct Flight {
    float ahead, aside, climb, turn;
};
constexpr Flight EagleFlight{24, 12, 10, 110};
constexpr Flight DragonFlight{20, 10, 8, 80};
constexpr Flight HelicopterFlight{22, 14, 9, 90};

// Who fires what, how fast and how far.
constexpr float DartSpeed = 60, DartLife = 1.5f, DartDamage = 40;
constexpr float FireBallSpeed = 35, FireBallLife = 2, FireBallDamage = 80;
constexpr float RocketSpeed = 45, RocketLife = 2.5f, RocketDamage = 120;

// The arrow rides this far over the flyer's back.
constexpr float ArrowLift = 1.2f;

// Thrown from the beak: a dart that strikes the first thing that it meets.
void FeatherDart(Object& dart) {
    dart.Add<Model>(models::FeatherDart());
    dart.Add<Rigidbody>(.2f);
    dart.Add<SphereCollider>(.3f).MakeTrigger();
    auto& hit = dart.Add<Zorvik::ElementalHit>();
    hit.damage = DartDamage;
    hit.isFire = false;
    hit.endsOnContact = true;
    hit.burst = effects::Disposable(effects::Sparks);
    dart.AddChild("Trail", effects::MotionTrail(palette::Cyan, .18f, .2f));
    auto& flight = dart.Add<FlyerShot>();
    flight.speed = DartSpeed;
    flight.life = DartLife;
}

void DragonFireBall(Object& ball) {
    effects::ThrownFireBall(ball);
    if (Ref<Zorvik::ElementalHit> hit = ball.Get<Zorvik::ElementalHit>()) hit->damage = FireBallDamage;
    ball.SetLocalScale(Vec3(1.4f));
    auto& flight = ball.Add<FlyerShot>();
    flight.speed = FireBallSpeed;
    flight.life = FireBallLife;
}

void HelicopterRocket(Object& rocket) {
    effects::Rocket(rocket);
    rocket.Add<Rigidbody>(1.f);
    rocket.Add<SphereCollider>(.35f).MakeTrigger();
    auto& hit = rocket.Add<Zorvik::ElementalHit>();
    hit.damage = RocketDamage;
    hit.isFire = false;
    hit.endsOnContact = true;
    hit.burst = effects::Disposable(effects::RocketBlast);
    auto& flight = rocket.Add<FlyerShot>();
    flight.speed = RocketSpeed;
    flight.life = RocketLife;
}

// The body that the drive flies, with its engine's loop.
DroneMovement& AddDrive(Object& rig, const Flight& tuning, const char* engineSound) {
    rig.Add<Rigidbody>(1.f).SetConstraints(Freeze::Rotation);
    auto& drive = rig.Add<DroneMovement>();
    drive.forwardSpeed = tuning.ahead;
    drive.sideSpeed = tuning.aside;
    drive.climbSpeed = tuning.climb;
    drive.turnSpeed = tuning.turn;
    drive.engine = rig.AddChild("Engine").Add<AudioSource>(AudioClip(engineSound)).LoopWhileEnabled();
    rig.Add<MobileDroneMovement>();
    return drive;
}

// After the drive, which the wings' beat follows. The winged skeleton's clips, beating faster as the throttle
// opens: a small bird's quicker than a dragon's.
// On a rig that has its model.
void AddWings(Object& rig, float beat) {
    auto& animator = rig.Add<Animator>(controllers::Dragon());
    animator.ApplyRootMotion = false;
    animator.IgnoreUnboundEvents();
    auto& wings = rig.Add<DronePropelers>();
    wings.beatAtRest = beat;
    wings.beatAtFull = beat * 1.5f;
}

Launcher& AddLauncher(Object& rig, const char* name, Vec3 at, Template shot, float perSecond,
                      const char* sound) {
    auto& launcher = rig.AddChild(name).SetLocalPosition(at).Add<Launcher>();
    launcher.Shot = std::move(shot);
    launcher.ShotsPerSecond = perSecond;
    launcher.Spread = 1.5f;
    launcher.Sound = AudioClip(sound);
    return launcher;
}

FlyerWeapon& AddWeapon(Object& rig, std::vector<Ref<Launcher>> launchers, const char* cry) {
    auto& weapon = rig.Add<FlyerWeapon>();
    weapon.launchers = std::move(launchers);
    weapon.animator = rig.Get<Animator>();
    if (cry) weapon.cry = rig.AddChild("Cry").Add<AudioSource>(AudioClip(cry));
    return weapon;
}

Object& AddCamera(const std::string& name, Object& rig, float distance, float height) {
    Object& eye = AddFormCamera(name);
    // The story's shots look through it while one of their cameras is live, as through the robot's.
    auto& lens = eye.Add<CameraRig>();
    lens.BlendTime = 1;
    lens.Disable();
    auto& follow = eye.Add<DroneCamera>();
    follow.drones = {rig};
    follow.distance = distance;
    follow.height = height;
    follow.lookHeight = height * .4f;
    follow.blockers = layers::CameraBlockers;
    return eye;
}

// Shown by the play's manager while a quest is on, and turned to the route's end.
Object& AddQuestArrow(Object& rig, float over) {
    Object& arrow = rig.AddHiddenChild("QuestArrow").SetLocalPosition({0, over + ArrowLift, 0});
    arrow.AddChild("Chevron").Add<Model>(models::QuestArrow());
    arrow.Add<QuestArrow>();
    return arrow;
}

Object& AddControls(const FormRigParts& parts, const std::string& name, const char* fireIcon,
                    const std::string& fireLabel) {
    Object& root = AddFormControls(parts, name);
    AddFlyerControls(root, fireIcon, fireLabel);
    return root;
}

PlayersData Record(const FormRigParts& parts, const char* name, Object& rig, Object& eye, Object& controls,
                   Vec3 face) {
    PlayersData record{
        .PlayerName = name, .PlayerModel = rig, .PlayerCamera = eye, .PlayerControles = controls};
    ShareFormParts(parts, rig, face, record);
    return record;
}

}  // namespace

PlayersData BuildEagleRig(const FormRigParts& parts) {
    Object& rig = AddFormRig("Eagle");
    AddDrive(rig, EagleFlight, "wings_flapping");
    wardrobe::AddSkinnedEagle(rig);
    AddWings(rig, 1.4f);
    rig.Add<CapsuleCollider>(.45f, 2.4f, Vec3(0, 1.1f, 0), CapsuleCollider::Along::Z);
    rig.Add<SphereCollider>(.4f, Vec3(0, .45f, 0));
    Launcher& beak = AddLauncher(rig, "Beak", models::EagleBeak, FeatherDart, 6, "feather_dart");
    AddWeapon(rig, {beak}, "eagle_screech");
    if (parts.manager) parts.manager->DirectionArrow = AddQuestArrow(rig, 1.6f);
    Object& eye = AddCamera("EagleCamera", rig, 7, 2.8f);
    Object& controls = AddControls(parts, "EagleControls", "flare", "Darts");
    return Record(parts, "Eagle", rig, eye, controls, models::EagleBeak + Vec3(0, .1f, -.2f));
}

PlayersData BuildDragonRig(const FormRigParts& parts) {
    Object& rig = AddFormRig("Dragon");
    AddDrive(rig, DragonFlight, "dragon_wings");
    rig.Add<Model>(models::HeroDragon());
    AddWings(rig, 1);
    rig.Add<CapsuleCollider>(.9f, 5, Vec3(0, 1.5f, 0), CapsuleCollider::Along::Z);
    rig.Add<SphereCollider>(.7f, Vec3(0, .7f, 0));
    Launcher& mouth =
        AddLauncher(rig, "Mouth", models::HeroDragonMouth, DragonFireBall, 3, "fire_ball_throw");
    FlyerWeapon& breath = AddWeapon(rig, {mouth}, "dragon_roar");
    breath.windUp = .45f;
    if (parts.manager) parts.manager->DragonDirectionArrow = AddQuestArrow(rig, 2.4f);
    Object& eye = AddCamera("DragonCamera", rig, 14, 5);
    Object& controls = AddControls(parts, "DragonControls", "local_fire_department", "Fire");
    return Record(parts, "Dragon", rig, eye, controls, models::HeroDragonMouth + Vec3(0, .2f, -.6f));
}

PlayersData BuildHelicopterRig(const FormRigParts& parts) {
    Object& rig = AddFormRig("Helicopter");
    ModelData model = models::Helicopter();
    if (!model.material) model.material = MakeMaterial();
    rig.Add<Model>(model);
    rig.Add<Animator>(controllers::Helicopter()).ApplyRootMotion = false;
    const Vec3 size = models::HelicopterSize;
    rig.Add<BoxCollider>(size, Vec3(0, size.y / 2, -2.4f));
    // Its clip only bobs it and turns the tail rotor: it hears neither the speed nor the attack.
    AddDrive(rig, HelicopterFlight, "helicopter_rotor").speedParameter = nullptr;
    auto& rotors = rig.Add<DronePropelers>();
    rotors.rotors = {{.part = rig.Find(bones::MainRotor), .axis = axis::Up, .idle = 720, .full = 1440}};
    std::vector<Ref<Launcher>> pods;
    for (float side : {-1.f, 1.f}) {
        const Vec3 mouth = models::HelicopterPodMouth * Vec3(side, 1, 1);
        pods.push_back(AddLauncher(rig, "Pod", mouth, HelicopterRocket, 2, "rocket_launch"));
    }
    FlyerWeapon& rockets = AddWeapon(rig, pods, nullptr);
    rockets.windUp = 0;
    rockets.attackFlag = nullptr;
    Object& scan = rig.AddHiddenChild("Scan", effects::Sparks);
    Object& eye = AddCamera("HelicopterCamera", rig, 16, 6);
    Object& controls = AddControls(parts, "HelicopterControls", "rocket_launch", "Rockets");
    PlayersData record =
        Record(parts, "Helicopter", rig, eye, controls, Vec3(0, 1.8f, models::HelicopterSize.z / 2 - 2));
    record.ScanObject = scan;
    record.ScanTime = 1.5f;
    return record;
}
