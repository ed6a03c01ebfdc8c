/*
 * Dresses a bare vehicle object as a police car, a tank or a helicopter and returns references to
 * the parts it made. Every builder starts with `AddLook`, because the steps after it look up bones
 * by name among the descendants that the model brings. The solid box and the vehicle's own parts
 * follow, then `AddDamage`, `AddRange` and `AddSound`, which write to the `VehicleParts` base that
 * the three result structs share. The results are references into the vehicle's own tree, apart
 * from the materials and the missile template, and wiring them to rules is left to the caller.
 */
#include "content/population/vehicle_bodies.h"

#include "content/clips/vehicles/vehicle_clips.h"
#include "content/effects/car_smoke.h"
#include "content/effects/enemy_fire.h"
#include "content/effects/wreckage.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/helicopter.h"
#include "content/models/vehicles/tank.h"
#include "content/palette.h"
#include "content/population/machine_bodies.h"
#include "core/layers.h"
#include "core/motion/rotator.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/model.h"
#include "world/enemies/police_car_health.h"

namespace population {
namespace {

using effects::GunKind;

constexpr Color Soot = Lerp(palette::Ink, palette::Charcoal, .5f);
// Sirens carry further than engines.
constexpr Earshot SirenEarshot{10, 120}, EngineEarshot{6, 60};
// A policeman steps out a stride from the door, turned to face outwards.
constexpr Vec3 PoliceManSpotAt{1.7f, 0, .3f};

// Seven tenths of the way from white to soot, so three tenths of the white stays in the mix. Each
// call makes its own material, one for each vehicle.
MaterialPtr Charred() { return MakeMaterial({.color = Lerp(colors::White, Soot, .7f)}); }

// The model on the vehicle itself, so that its bones are the vehicle's descendants and the rules'
// `Get<Animator>()` finds the animator there.
// The body gets a plain material of its own, so that the health's reset has one to put back over the
// charred one.
template <class Parts>
void AddLook(Parts& parts, Object& vehicle, ModelData model, AnimatorControllerPtr controller) {
    if (!model.material) model.material = MakeMaterial();
    parts.BodyMesh = vehicle.Add<Model>(model);
    auto& animator = vehicle.Add<Animator>(std::move(controller));
    // The clips only pose the bones; moving the vehicle itself is left to whatever drives it.
    animator.ApplyRootMotion = false;
    parts.Animator = animator;
    parts.DeathMaterial = Charred();
}

// Both smokes stand at the same point, so changing from light to heavy doesn't move the plume. The
// explosion gets no position and stays at the vehicle's origin.
void AddDamage(VehicleParts& parts, Object& vehicle, Vec3 smokeAt) {
    parts.LightSmoke = vehicle.AddHiddenChild("LightSmoke", effects::LightCarSmoke).SetLocalPosition(smokeAt);
    parts.HeavySmoke = vehicle.AddHiddenChild("HeavySmoke", effects::HeavyCarSmoke).SetLocalPosition(smokeAt);
    parts.DeathExplosion = vehicle.AddHiddenChild("DeathExplosion", effects::VehicleExplosion);
}

// The trigger sits on a child of its own rather than beside the solid box, so that the range can
// be referred to as an object and keeps a layer apart from the body's.
void AddRange(VehicleParts& parts, Object& vehicle, float radius) {
    Object& range = vehicle.AddChild("Range");
    range.Add<SphereCollider>(radius).MakeTrigger(layers::Zone);
    parts.EnemyRangeSphere = range;
}

void AddSound(VehicleParts& parts, Object& vehicle, const char* clip, Earshot earshot) {
    auto& sound = vehicle.Add<AudioSource>(AudioClip(clip)).LoopWhileEnabled();
    sound.Placed = earshot;
    parts.Sound = sound;
}

// A point of the model's rest pose, as a child of the bone that it moves with.
Object& AddOnBone(Object& vehicle, const char* bone, const char* name, Vec3 point) {
    // The bone has to be in the model already, as the result of the search is used straight away.
    Object& on = *vehicle.Find(bone);
    // Through world space, from the vehicle's space into the bone's. With an unturned, unscaled
    // bone at (0, 2, 0), the point (0, 3, 1) becomes (0, 1, 1) under it. This holds only while the
    // bones are still at rest, so it belongs in the building step, before a clip has posed them.
    return on.AddChild(name).SetLocalPosition(on.PointToLocal(vehicle.PointToWorld(point)));
}

// On the roof's bone, so that it lifts with the roof as the car changes.
void AddLightBar(PoliceCarParts& parts, Object& car) {
    Object& roof = *car.Find(bones::Roof);
    // The bar's origin is laid on the car's own origin, not on the roof, and the lamps get no
    // position either, so their models must carry the offset up to the roof themselves.
    Object& bar = roof.AddChild("LightBar").SetLocalPosition(roof.PointToLocal(car.Position()));
    const struct {
        const char* name;
        Color colour;
        bool right;
    } lamps[] = {{"Red", palette::Red, true}, {"Blue", palette::Blue, false}};
    for (const auto& [name, colour, right] : lamps) {
        Object& lamp = bar.AddChild(name);
        lamp.Add<Model>(models::PoliceLamp(colour, right));
        parts.Lights.push_back(lamp);
    }
    parts.LightBar = bar;
}

}  // namespace

PoliceCarParts PoliceCarBody(Object& car, bool transformer) {
    PoliceCarParts parts;
    AddLook(parts, car, models::PoliceCar(), controllers::PoliceCar());
    // The centre is half the height up, which puts the bottom of the box at the car's origin: a
    // box 1.4 high would have its centre at .7 and span 0 to 1.4.
    car.Add<BoxCollider>(models::CarSize, Vec3(0, models::CarSize.y / 2, 0));
    parts.Wheels = car.Find(bones::Wheels);
    parts.Doors = car.Find(bones::Doors);
    AddLightBar(parts, car);
    parts.PoliceManSpot =
        car.AddChild("PoliceManSpot").SetLocalPosition(PoliceManSpotAt).SetLocalEuler({0, 90, 0});
    // The same spot mirrored across the car: only x changes sign, giving (-1.7, 0, .3), and the
    // turn is reversed to match.
    parts.PoliceManSpotB = car.AddChild("PoliceManSpotB")
                               .SetLocalPosition(PoliceManSpotAt * Vec3(-1, 1, 1))
                               .SetLocalEuler({0, -90, 0});
    AddDamage(parts, car, {0, 1.1f, 1.5f});
    AddRange(parts, car, PoliceCarRange);
    AddSound(parts, car, "police_siren", SirenEarshot);
    // Scaling the root enlarges the spots, smoke and lamps with the body, so none of the offsets
    // above needs a second set of numbers.
    if (transformer) car.SetLocalScale(Vec3(PoliceCarHealth::TransformerScale));
    return parts;
}

TankParts TankBody(Object& tank) {
    TankParts parts;
    AddLook(parts, tank, models::Tank(), controllers::Tank());
    tank.Add<BoxCollider>(models::TankSize, Vec3(0, models::TankSize.y / 2, 0));
    parts.Turret = tank.Find(bones::Turret);
    parts.Barrel = tank.Find(bones::Barrel);
    // The muzzle hangs from the barrel's bone, so it follows both the barrel and whatever the
    // barrel is attached to.
    AddGunMouth(parts, AddOnBone(tank, bones::Barrel, "GunBulletSpawner", models::TankMuzzle),
                GunKind::Cannon);
    AddDamage(parts, tank, {0, 1.6f, -2.4f});
    AddRange(parts, tank, TankRange);
    AddSound(parts, tank, "tank_engine", EngineEarshot);
    return parts;
}

HelicopterParts HelicopterBody(Object& helicopter) {
    HelicopterParts parts;
    AddLook(parts, helicopter, models::Helicopter(), controllers::Helicopter());
    const Vec3 size = models::HelicopterSize;
    // The box is centred 2.4 behind the origin, so it reaches further back than forward.
    helicopter.Add<BoxCollider>(size, Vec3(0, size.y / 2, -2.4f));
    // The rotator goes on the rotor's bone itself, so that only the rotor turns and not the
    // airframe.
    auto& rotor = helicopter.Find(bones::MainRotor)->Add<Rotator>();
    rotor.Speed = PoliceCarHealth::RotorSpeed;
    parts.HeliCopterRotator = rotor;
    Object& chin =
        AddOnBone(helicopter, bones::HelicopterFrame, "GunBulletSpawnerGround", models::HelicopterChinGun);
    AddGunMouth(parts, chin, GunKind::Cannon);
    parts.bulletSpawnerGround = chin;
    // Until the player takes to the air, the chin gun fires.
    Object& pod =
        AddOnBone(helicopter, bones::HelicopterFrame, "GunBulletSpawnerAir", models::HelicopterPodMouth);
    pod.Hide();
    parts.bulletSpawnerAir = pod;
    // A template, not a child: no missile exists until a rule spawns one from it.
    parts.Missile = EnemyMissileBody();
    AddDamage(parts, helicopter, {0, 2.6f, -1.2f});
    AddRange(parts, helicopter, HelicopterRange);
    AddSound(parts, helicopter, "helicopter_rotor", EngineEarshot);
    return parts;
}

}  // namespace population
