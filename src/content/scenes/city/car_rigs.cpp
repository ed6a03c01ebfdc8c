// The car forms: the hero's own sports car, and the city car and the quad bike that it takes over. Each is a
// body on four sprung wheels that the car kit drives from the pedals, with machine guns and missiles, nitro
// flames, blinking lamps, and a radio in the cars; the hero's car looks through the kit's chase camera, the
// taken ones through a plainer one.
#include "character/vehicles/car/car_gun_aim.h"
#include "character/vehicles/car/car_light_dipper.h"
#include "character/vehicles/car/car_nos_system.h"
#include "character/vehicles/car/car_radio_script.h"
#include "character/vehicles/car/car_ram.h"
#include "character/vehicles/car/car_weapon_system.h"
#include "character/vehicles/car/enable_jet_particles_if_nos_on.h"
#include "character/vehicles/car/steer_helper_custom.h"
#include "character/vehicles/car/update_camera_distance_during_boost.h"
#include "combat/projectiles/launcher_shot.h"
#include "content/effects/energy.h"
#include "content/effects/gunfire.h"
#include "content/effects/impacts.h"
#include "content/effects/rewards.h"
#include "content/models/vehicles/atv.h"
#include "content/models/vehicles/hero_car.h"
#include "content/models/vehicles/pickable_car.h"
#include "content/palette.h"
#include "content/scenes/city/form_rig.h"
#include "content/screens/play/car_controls.h"
#include "content/screens/play/play_screens.h"
#include "content/wardrobe/wardrobe.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/kits/car/car_camera.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/launcher/launcher.h"
#include "platform/kits/smooth_follow/smooth_follow.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "platform/ui/button.h"

namespace {

constexpr float CarMass = 1200;
constexpr float AtvMass = 400;
// The body's collider starts this far up, clear of the ground while the springs work.
constexpr float BodyClearance = .36f;
// Shots a second of each machine gun, and of each missile pod.
constexpr float GunRate = 9;
constexpr float MissileRate = 1.2f;
constexpr float GunSpread = 1.2f;
constexpr float MissileSpeed = 55;
// The scan that runs over the car before it takes over another: a ring round it, this long.
constexpr float ScanSeconds = 1.2f;

// What its shots strike: anything but the hero's own colliders.
const LayerMask ShotsStrike = layers::Castable.Without(layers::Player);

// The stations: three songs of their own, the city's music as the fourth, which the radio leaves playing
// quietly when the car is left, and one more.
const std::vector<AudioClip> Stations = {"radio_sunset", "radio_circuit", "radio_harbour", "music_city",
                                         "radio_skyline"};
// Paired with `Stations` by position: a station added, removed or moved there needs the same
// change here, or the radio shows the wrong name.
const std::vector<std::string> StationNames = {"Sunset FM", "Circuit 88", "Harbour Jazz", "City Beat",
                                               "Skyline Pop"};

// The differences between the car forms, as plain data: `AddCarForm` and its helpers read
// everything they need from here. The plans below are filled by position, so the order of the
// fields matters.
struct CarPlan {
    const char* name;
    models::RoadCarPlan wheels;
    Vec3 size;
    float mass;
    // Where the muzzles are, on the right; the left ones mirror them.
    Vec3 gun, missile, exhaust, headlight;
    bool radio = true;
};

const CarPlan HeroCar{"Car",
                      models::HeroCarPlan,
                      models::HeroCarSize,
                      CarMass,
                      models::HeroCarGun,
                      models::HeroCarMissile,
                      models::HeroCarExhaust,
                      models::HeroCarHeadlight};
// After the mass come the gun, missile, exhaust and headlight points. Positive z is the front:
// guns and headlights stand about 2 ahead, the exhaust 2 behind.
const CarPlan TakenCar{
    "PickableCar",      models::PickableCarPlan, models::PickableCarSize, CarMass,
    {.7f, .62f, 2.02f}, {.6f, 1.5f, -.3f},       {.45f, .36f, -2.0f},     {.55f, .66f, 2.0f}};
// The closing `false` is the radio, which the other two plans leave at its default of true.
const CarPlan Quad{"PickableCarATV", models::AtvPlan,     models::AtvSize,      AtvMass, {.3f, .74f, 1.05f},
                   {.3f, .9f, -.9f}, {.22f, .46f, -.96f}, models::AtvHeadlight, false};

// The owner is captured by value, because the function inside the template runs after this one has
// returned.
Template Bullet(Ref<Object> owner) {
    return {"Bullet", [owner](Object& shot) {
                effects::Tracer(shot);
                // `ShotsStrike` leaves out the player's layer, so a shot on that layer is not a
                // target for the other shots.
                shot.SetLayer(layers::Player);
                auto& flight = shot.Add<LauncherShot>();
                flight.isBullet = true;
                flight.strikes = ShotsStrike;
                flight.owner = owner;
                flight.impact = effects::Sparks;
            }};
}

Template Missile(Ref<Object> owner) {
    return {"Missile", [owner](Object& shot) {
                effects::Rocket(shot);
                shot.SetLayer(layers::Player);
                auto& flight = shot.Add<LauncherShot>();
                // Unlike the bullet, which keeps the default speed of `LauncherShot`, the missile
                // sets its own.
                flight.speed = MissileSpeed;
                flight.strikes = ShotsStrike;
                flight.owner = owner;
                // A second filter, by tag: the mask above leaves out the player's layer, and this
                // covers things tagged as the player on other layers.
                flight.ignoreTags = {tags::Player};
                flight.impact = effects::RocketBlast;
            }};
}

// Each launcher gets a child object of its own, so its position is the muzzle, and `AddGuns` can
// give that object to the aim.
Ref<Launcher> AddLauncher(Object& body, const char* name, Vec3 at, Template shot, float rate,
                          AudioClip sound) {
    auto& launcher = body.AddChild(name).SetLocalPosition(at).Add<Launcher>();
    launcher.Shot = std::move(shot);
    launcher.ShotsPerSecond = rate;
    launcher.Sound = sound;
    return launcher;
}

// The model has to be on the rig before this runs, since the leaning body and the wheels are found
// by bone name.
CarController& AddDrive(Object& rig, const CarPlan& plan) {
    auto& body = rig.Add<Rigidbody>(plan.mass).SetAngularDrag(.5f);
    const float height = plan.size.y - BodyClearance;
    // The box fills what is left above the clearance. For a car 1.3 high, the height is .94 and
    // the centre .36 + .47 = .83, so it spans .36 to 1.3 and its top still meets the car's.
    rig.Add<BoxCollider>(Vec3(plan.size.x, height, plan.size.z), Vec3(0, BodyClearance + height / 2, 0));
    auto& car = rig.Add<CarController>();
    car.wheelRadius = plan.wheels.wheel;
    car.groundLayers = layers::Walkable;
    car.leaningBody = rig.Find(bones::CarBody);
    for (const char* name :
         {bones::RightFrontWheel, bones::LeftFrontWheel, bones::RightRearWheel, bones::LeftRearWheel}) {
        const Ref<Object> wheel = rig.Find(name);
        // Measured from the model's rest pose, so the springs stand where the wheels are drawn.
        // The sign of z decides steering: a hub at 1.3 steers, one at -1.3 doesn't.
        const Vec3 hub = rig.PointToLocal(wheel->Position());
        car.AddWheel({.hub = hub, .steers = hub.z > 0, .pivot = wheel, .spin = wheel});
    }
    car.engineSound = rig.Add<AudioSource>(AudioClip("car_engine")).LoopWhileEnabled();
    rig.Add<SteerHelperCustom>().rb = body;
    rig.Add<CarRam>();
    return car;
}

void AddGuns(Object& rig, const CarPlan& plan) {
    // The launchers hang from the body's bone, the one that `AddDrive` lets lean, so the muzzles
    // tilt with the bodywork.
    Object& body = *rig.Find(bones::CarBody);
    auto& weapons = rig.Add<CarWeaponSystem>();
    // Multiplying by this flips x alone: the taken car's gun at (.7, .62, 2.02) gets its twin at
    // (-.7, .62, 2.02).
    const Vec3 left{-1, 1, 1};
    weapons.MiniGunLauncherA = AddLauncher(body, "GunA", plan.gun, Bullet(rig), GunRate, "smg_shot");
    weapons.MiniGunLauncherB = AddLauncher(body, "GunB", plan.gun * left, Bullet(rig), GunRate, "smg_shot");
    // Only the machine guns are given a spread here; the missile launchers keep their default.
    weapons.MiniGunLauncherA->Spread = weapons.MiniGunLauncherB->Spread = GunSpread;
    weapons.MissileLuncherA =
        AddLauncher(body, "MissileA", plan.missile, Missile(rig), MissileRate, "rocket_launch");
    weapons.MissileLuncgerB =
        AddLauncher(body, "MissileB", plan.missile * left, Missile(rig), MissileRate, "rocket_launch");
    // Comes after all four launchers exist, because the loop follows each reference to the object
    // it sits on.
    auto& aim = rig.Add<CarGunAim>();
    for (const Ref<Launcher>& gun : {weapons.MiniGunLauncherA, weapons.MiniGunLauncherB,
                                     weapons.MissileLuncherA, weapons.MissileLuncgerB})
        aim.guns.push_back(gun->Self());
}

// Flames from the exhausts while it boosts, roaring; and streaks off its tail for as long as the button
// is held.
CarNosSystem& AddNitro(Object& rig, const CarPlan& plan) {
    Object& body = *rig.Find(bones::CarBody);
    auto& jets = body.AddChild("Jets").Add<EnableJetParticlesIfNosOn>();
    for (float side : {1.f, -1.f}) {
        Object& flame = body.AddHiddenChild("Flame", effects::JetFlame);
        // The half turn points the flame backwards, out of the exhaust.
        flame.SetLocalPose({plan.exhaust * Vec3(side, 1, 1), Euler(0, 180, 0)}).SetLocalScale(Vec3(.5f));
        jets.nosParticleSystem.push_back(flame);
    }
    // Only the first flame, the right one, carries the looping roar, so the pair doesn't play it
    // twice. It starts hidden with its flame and is heard while that flame is shown.
    jets.nosParticleSystem.front()->Add<AudioSource>(AudioClip("nitro_roar")).LoopWhileEnabled();
    jets.jetSound = jets.Self().Add<AudioSource>(AudioClip("nitro_roar"));
    auto& nos = rig.Add<CarNosSystem>();
    nos.LocalCarTransform = body;
    // A little outside and above the exhaust: for the taken car, (.45, .36, -2) becomes (.55, .66,
    // -2). Adding this before the mirroring below moves both streaks outwards, the left one to
    // (-.55, .66, -2).
    const Vec3 tail = plan.exhaust + Vec3(.1f, .3f, 0);
    // The tail's position is copied into the function, which outlives this call; a captured
    // reference would dangle.
    nos.CarNosPrefab = {"Nitro", [tail](Object& nitro) {
                            for (float side : {1.f, -1.f}) {
                                nitro.AddChild("Streak", effects::MotionTrail(palette::Cyan, .12f, .3f))
                                    .SetLocalPosition(tail * Vec3(side, 1, 1));
                            }
                        }};
    return nos;
}

CarLightDipper& AddLamps(Object& rig, const CarPlan& plan) {
    Object& body = *rig.Find(bones::CarBody);
    auto& dipper = rig.Add<CarLightDipper>();
    for (float side : {1.f, -1.f}) {
        Object& beam = body.AddChild("Beam").SetLocalPosition(plan.headlight * Vec3(side, 1, 1));
        beam.Add<Model>(models::HeadlightBeam(palette::Cyan));
        dipper.Lights.push_back(beam);
    }
    // The beams are added visible, so the dipper's state has to start as on to agree with them.
    dipper.islightON = true;
    return dipper;
}

// Runs only for plans with a radio. `AddCarControls` is given the same flag, so the radio's script
// and its widgets come together.
CarRadioScript& AddRadio(Object& rig, const CarControls& controls) {
    auto& radio = rig.Add<CarRadioScript>();
    radio.clipsToPlay = Stations;
    radio.songNames = StationNames;
    radio.useTextSwitching = true;
    radio.songText = controls.station;
    radio.musicUIParent = controls.radio;
    // The binding passes the direction as a plain integer, hence the cast of the enum; both
    // buttons share one handler.
    controls.previousStation->OnClick.Bind(radio, &CarRadioScript::ButtonClicked, int(CarRadioBtnType::LEFT));
    controls.nextStation->OnClick.Bind(radio, &CarRadioScript::ButtonClicked, int(CarRadioBtnType::RIGHT));
    return radio;
}

// What every car form has; the camera is the caller's.
Object& AddCarForm(const FormRigParts& parts, const CarPlan& plan, Object& rig, PlayersData& record) {
    CarController& car = AddDrive(rig, plan);
    AddGuns(rig, plan);
    CarNosSystem& nos = AddNitro(rig, plan);
    CarLightDipper& lamps = AddLamps(rig, plan);
    const CarControls controls =
        AddCarControls(*parts.screens.playerControls, std::string(plan.name) + "Controls", plan.radio);
    // Boost lasts as long as the button is held, so press and release are bound separately; the
    // lights change once for each click.
    controls.boost->OnPress.Bind(nos, &CarNosSystem::ActivateCarNos);
    controls.boost->OnRelease.Bind(nos, &CarNosSystem::DeactivateCarNos);
    controls.lights->OnClick.Bind(lamps, &CarLightDipper::ligtonoff);
    if (plan.radio) AddRadio(rig, controls);

    // Only the controller is set here. Which kind of camera it pulls, and how far, depends on the
    // caller's camera.
    auto& pull = rig.Add<UpdateCameraDistanceDuringBoost>();
    pull.carController = car;
    record.PlayerName = plan.name;
    record.PlayerModel = rig;
    record.PlayerControles = controls.root;
    // The ring grows with the length of the vehicle: one 5 long gets a scale of 2.
    record.ScanObject =
        rig.AddHiddenChild("Scan", effects::ReadyGlow(palette::Cyan)).SetLocalScale(Vec3(plan.size.z / 2.5f));
    record.ScanTime = ScanSeconds;
    // The middle of the front, seven tenths of the way up: a car 1.5 high and 4.4 long gets (0,
    // 1.05, 2.2).
    const Vec3 face{0, plan.size.y * .7f, plan.size.z / 2};
    ShareFormParts(parts, rig, face, record);
    return rig;
}

}  // namespace

PlayersData BuildCarRig(const FormRigParts& parts) {
    Object& rig = AddFormRig(HeroCar.name);
    // Has to come before `AddCarForm`, which looks for the body and wheel bones.
    wardrobe::AddSkinnedCar(rig);
    PlayersData record;
    AddCarForm(parts, HeroCar, rig, record);
    Object& eye = AddFormCamera("CarCamera");
    auto& chase = eye.Add<CarCamera>();
    chase.car = rig.Get<CarController>();
    chase.distance = 5.6f;
    chase.height = 2.1f;
    chase.obstacles = layers::CameraBlockers;
    auto& pull = *rig.Get<UpdateCameraDistanceDuringBoost>();
    pull.isCarKitCamera = true;
    // 1.8 more than the chase distance of 5.6, so the two should be changed together.
    pull.maxOffset = 7.4f;
    // Only the hero's car gives its nitro a camera, as the taken ones have no `CarCamera`.
    rig.Get<CarNosSystem>()->CarCamera = chase;
    record.PlayerCamera = eye;
    return record;
}

namespace {

// The caller puts the model on the rig first; this adds the rest and a camera sized to the plan.
PlayersData BuildTakenRig(const CarPlan& plan, const FormRigParts& parts, Object& rig) {
    PlayersData record;
    AddCarForm(parts, plan, rig, record);
    Object& eye = AddFormCamera(std::string(plan.name) + "Camera");
    auto& chase = eye.Add<SmoothFollow>();
    chase.target = rig;
    // Derived from the size, so the small quad is followed more closely than the car. A vehicle 4
    // long and 1.5 high is seen from 7 behind and 2.85 above.
    chase.distance = plan.size.z * 1.5f + 1;
    chase.height = plan.size.y * 1.5f + .6f;
    auto& pull = *rig.Get<UpdateCameraDistanceDuringBoost>();
    // The flag and the camera reference go together: this one says which kind of camera to pull,
    // the next line which camera.
    pull.isSmoothFollowCamera = true;
    pull.m_SmoothCamera = chase;
    pull.maxOffset = chase.distance + 2;
    record.PlayerCamera = eye;
    return record;
}

}  // namespace

PlayersData BuildPickableCarRig(const FormRigParts& parts) {
    Object& rig = AddFormRig(TakenCar.name);
    rig.Add<Model>(models::PickableCar());
    // The bodywork is a second model, hung on a bone of the first, so the line above has to run
    // before it.
    rig.Find(bones::CarBody)->Add<Model>(models::PickableCarBody(palette::Coral));
    return BuildTakenRig(TakenCar, parts, rig);
}

PlayersData BuildPickableCarATVRig(const FormRigParts& parts) {
    Object& rig = AddFormRig(Quad.name);
    rig.Add<Model>(models::Atv());
    return BuildTakenRig(Quad, parts, rig);
}
