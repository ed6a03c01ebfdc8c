/*
 * Builds the police cars, the tank and the attack helicopter from ready-made vehicle bodies. Each
 * builder lays the body first, since the health, the AI and the wheels all take references to its
 * parts. Hull then gives every vehicle the same kind of health, and flags set on it afterwards
 * tell which vehicle it is. The armed ones get their AI through Gunner, while the police cars
 * carry a template of the policeman or robot they let out.
 */
#include "content/population/foes_police.h"

#include "content/effects/specials/attraction.h"
#include "content/models/vehicles/car.h"
#include "content/population/foes_foot.h"
#include "content/population/foes_parts.h"
#include "content/population/foes_tuning.h"
#include "content/population/vehicle_bodies.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigidbody.h"
#include "world/enemies/enemy_missile.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemies/flying_enemy_support.h"
#include "world/enemies/police_car_health.h"
#include "world/police/police_car_ai.h"
#include "world/traffic/traffic_car_wheel_rotator.h"

namespace foes {

using namespace tuning;

namespace {

constexpr float CarPace = 9, CarRadius = 1.2f;
constexpr float TankRadius = 2;
constexpr float HelicopterPace = 8, HelicopterAltitude = 18;
constexpr float MissileSpeed = 40;
constexpr float LaunchAhead = 2.5f;
constexpr uint32_t PolicemanLook = 5;

// The range sphere comes with the vehicle's body, which is why these builders do not call
// parts::Range. The caller still has to set the flag for its kind of vehicle on the health it gets
// back.
PoliceCarHealth& Hull(Object& vehicle, const population::VehicleParts& body, int hitPoints) {
    body.Animator->IgnoreUnboundEvents();
    auto& health = vehicle.Add<PoliceCarHealth>();
    effects::HeldByAttraction(vehicle);
    health.Health = hitPoints;
    health.LightSmoke = body.LightSmoke;
    health.HeavySmoke = body.HeavySmoke;
    health.BodyMesh = body.BodyMesh;
    health.DeathMaterial = body.DeathMaterial;
    health.DeathExplosion = body.DeathExplosion;
    health.EnemyRangeSphere = body.EnemyRangeSphere;
    return health;
}

// AI must offer the fields that parts::Aim fills, so it has to derive from EnemyRangeAI.
template <class AI>
AI& Gunner(Object& vehicle, const population::GunParts& gun, int damage) {
    auto& ai = vehicle.Add<AI>();
    parts::Aim(ai, gun);
    ai.ShootDamage = damage;
    return ai;
}

// One flag decides between two exclusive kinds: false gives a patrol car with two policemen's
// spots in use, true a car whose single passenger template is the robot.
void BuildPoliceCar(Object& car, bool transformer) {
    parts::Stand(car, tags::Police);
    const population::PoliceCarParts body = population::PoliceCarBody(car, transformer);
    parts::Feet(car, CarPace).Radius = CarRadius;
    PoliceCarHealth& health = Hull(car, body, CarHealth);
    health.Wheels = body.Wheels;
    health.Doors = body.Doors;
    auto& wheels = car.Add<TrafficCarWheelRotator>();
    wheels.WheelRadius = models::CarWheelRadius;
    // The wheels are looked up by bone name, so the body must be in place by now. The order is
    // front right, front left, rear right, rear left.
    wheels.Wheels = {car.Find(bones::RightFrontWheel), car.Find(bones::LeftFrontWheel),
                     car.Find(bones::RightRearWheel), car.Find(bones::LeftRearWheel)};
    health.PoliceCar = !transformer;
    health.TransformerCar = transformer;
    auto& ai = car.Add<PoliceCarAI>();
    ai.PoliceMan = transformer ? PoliceRobot() : Policeman(PolicemanLook);
    ai.PoliceManSpot = body.PoliceManSpot;
    ai.PoliceManSpotB = body.PoliceManSpotB;
    ai.DualPolice = !transformer;
    ai.TransformerPolice = transformer;
}

// A rocket that bursts on what it meets and hurts the hero when that is the hero.
Template Rocket(Template rocket) {
    return Template("Rocket", [rocket](Object& shot) {
        rocket.ApplyTo(shot);
        auto& missile = shot.Add<EnemyMissile>();
        missile.Damage = Missile;
        missile.Speed = MissileSpeed;
    });
}

void BuildTank(Object& tank) {
    parts::Stand(tank, tags::Police);
    const population::TankParts body = population::TankBody(tank);
    parts::Feet(tank, TankPace).Radius = TankRadius;
    Hull(tank, body, TankHealth).TankCar = true;
    auto& gunner = Gunner<EnemyTankAI>(tank, body, TankShell);
    gunner.Turret = body.Turret;
    gunner.Barrel = body.Barrel;
}

void BuildHelicopter(Object& helicopter) {
    parts::Stand(helicopter, tags::Police).SetGravity(false);
    const population::HelicopterParts body = population::HelicopterBody(helicopter);
    NavAgent& agent = parts::Feet(helicopter, HelicopterPace);
    // The agent steers over the navigation mesh on the ground while the craft hangs 18 m above it,
    // so it needs no mesh in the air.
    agent.BaseOffset = HelicopterAltitude;
    agent.Radius = TankRadius;
    PoliceCarHealth& health = Hull(helicopter, body, HelicopterHealth);
    health.Helicopter = true;
    health.HeliCopterRotator = body.HeliCopterRotator;
    // The damage is 0 because each rocket brings its own, set in Rocket.
    auto& ai = Gunner<EnemyHelicopterAI>(helicopter, body, 0);
    ai.Missile = Rocket(body.Missile);
    // Rockets leave clear of the airframe, which would burst them at once.
    ai.GunBulletSpawner = body.GunBulletSpawner->AddChild("Launch").SetLocalPosition({0, 0, LaunchAhead});
    // Holds two sets of gun mouths, one for a hero on the ground and one for a hero in the air.
    auto& guns = helicopter.Add<CheckPlayerState>();
    guns.bulletSpawnerGround = body.bulletSpawnerGround;
    guns.bulletSpawnerAir = body.bulletSpawnerAir;
}

}  // namespace

Template PoliceCar() {
    return Template("PoliceCar", [](Object& car) { BuildPoliceCar(car, false); });
}
Template TransformingPoliceCar() {
    return Template("TransformingPoliceCar", [](Object& car) { BuildPoliceCar(car, true); });
}
Template Tank() { return Template("Tank", BuildTank); }
Template Helicopter() { return Template("Helicopter", BuildHelicopter); }

}  // namespace foes
