#include "content/population/traffic.h"

#include "content/city/city_plan.h"
#include "content/clips/vehicles/vehicle_clips.h"
#include "content/effects/car_smoke.h"
#include "content/effects/impacts.h"
#include "content/effects/specials/attraction.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/car_parts.h"
#include "content/models/vehicles/utility_vehicles.h"
#include "content/population/foes_tuning.h"
#include "content/scenes/secret_mode/street_fighters.h"
#include "core/layers.h"
#include "core/motion/resetter.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"
#include "world/traffic/car_artificial_intelligence.h"
#include "world/traffic/destroyable_traffic_car.h"
#include "world/traffic/traffic_car_behavior.h"
#include "world/traffic/traffic_car_health.h"
#include "world/traffic/traffic_car_wheel_rotator.h"
#include "world/traffic/traffic_robot.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point_navigator.h"

namespace population {
namespace {

constexpr float TurnRate = 90;
constexpr float ArrivalDistance = 3;
// The sensor's trigger reaches a car's length ahead of the bonnet.
constexpr Vec3 SensorSize{2, 1.4f, 4}, SensorCentre{0, .8f, 4};
constexpr Vec3 BonnetTop{0, 1.1f, 1.5f};
constexpr float ParkedCarMass = 1200;
// Past these a car is a speck in the haze, and not worth its draw call; parked ones are many.
constexpr float DrivingSeenWithin = 180, ParkedSeenWithin = 110;

constexpr Earshot EngineEarshot{4, 35};

// Each kind's model and the box about it.
struct Build {
    ModelData model;
    Vec3 size;
};

Build BodyOf(Color paint, CarKind kind) {
    switch (kind) {
        case CarKind::Van: return {models::Van(paint), models::VanSize};
        case CarKind::PickUp: return {models::PickUp(paint), models::PickUpSize};
        default: return {models::Car(paint), models::CarSize};
    }
}

float WheelRadiusOf(CarKind kind) {
    switch (kind) {
        case CarKind::Van: return models::VanWheelRadius;
        case CarKind::PickUp: return models::PickUpWheelRadius;
        default: return models::CarWheelRadius;
    }
}

Object& AddBody(Object& car, Color paint, CarKind kind, float seenWithin) {
    const Build build = BodyOf(paint, kind);
    Model& body = car.Add<Model>(build.model);
    body.VanishDistance = seenWithin;
    if (kind == CarKind::Taxi) car.AddChild("Sign").Add<Model>(models::TaxiSign());
    car.Add<BoxCollider>(build.size, Vec3(0, build.size.y / 2, 0));
    return body.Self();
}

// Off until the car is turned into the robot: switching it on plays the fold once.
void AddFold(Object& car) {
    auto& fold = car.Add<Animator>(controllers::TrafficCarFold());
    fold.ApplyRootMotion = false;
    fold.Disable();
}

void AddEngine(Object& car) {
    car.Add<AudioSource>(AudioClip("car_engine")).LoopWhileEnabled().Placed = EngineEarshot;
}

TrafficCarHealth& AddHealth(Object& car, bool dummy) {
    auto& health = car.Add<TrafficCarHealth>();
    effects::HeldByAttraction(car);
    health.Health = CarHealth;
    health.DummyCar = dummy;
    health.BodyMesh = car.Get<Model>();
    for (const char* wheel :
         {bones::RightFrontWheel, bones::LeftFrontWheel, bones::RightRearWheel, bones::LeftRearWheel}) {
        health.Wheels.push_back(car.Find(wheel));
    }
    // A parked car never smokes, and the manager's burst is its explosion: the city has a couple of hundred.
    if (dummy) return health;
    health.LightSmoke = car.AddHiddenChild("LightSmoke", effects::LightCarSmoke).SetLocalPosition(BonnetTop);
    health.HeavySmoke = car.AddHiddenChild("HeavySmoke", effects::HeavyCarSmoke).SetLocalPosition(BonnetTop);
    health.DeathExplosion = car.AddHiddenChild("Explosion", effects::Explosion);
    return health;
}

// The burnt-out shell of a van or a pick-up, as `CarWreck` is of the car.
ModelData WreckOf(CarKind kind) {
    if (kind == CarKind::Saloon || kind == CarKind::Taxi) return models::CarWreck();
    constexpr Color Soot = Lerp(palette::Ink, palette::Charcoal, .5f);
    ModelData wreck = BodyOf(Soot, kind).model;
    wreck.material = MakeMaterial({.color = Lerp(colors::White, Soot, .7f)});
    return wreck;
}

// The charred shell that scene data can leave behind.
void AddWreck(Object& car, CarKind kind) {
    Object& wreck = car.AddHiddenChild("Wreck");
    wreck.Add<Model>(WreckOf(kind));
    for (const char* wheel :
         {bones::RightFrontWheel, bones::LeftFrontWheel, bones::RightRearWheel, bones::LeftRearWheel}) {
        wreck.Find(wheel)->Hide();
    }
    wreck.Add<DestroyableTrafficCar>().Initialize();
}

void AddSensor(Object& car, TrafficCarHealth& health) {
    Object& sensor = car.AddChild("Sensor").SetTag(tags::CarAI);
    sensor.Add<BoxCollider>(SensorSize, SensorCentre).MakeTrigger(layers::Zone);
    auto& ai = sensor.Add<CarArtificialIntelligence>();
    ai.StoppingDistance = CarStoppingDistance;
    ai.BrakeLights = car.AddHiddenChild("BrakeLights").Add<Model>(models::CarBrakeLights()).Self();
    health.CarSensor = ai;
}

void AddDrive(Object& car, CarKind kind) {
    auto& mover = car.Add<CharacterNavigationController>();
    mover.MovementSpeed = CarSpeed;
    mover.StartingSpeed = CarPullAwaySpeed;
    mover.RotationSpeed = TurnRate;
    mover.StopDistance = ArrivalDistance;
    mover.StopToMaxSpeedAccelaerationDelay = CarPullAwayFrames;
    car.Add<WayPointNavigator>();
    auto& wheels = car.Add<TrafficCarWheelRotator>();
    wheels.WheelRadius = WheelRadiusOf(kind);
    wheels.Wheels = {car.Find(bones::RightFrontWheel), car.Find(bones::LeftFrontWheel),
                     car.Find(bones::RightRearWheel), car.Find(bones::LeftRearWheel)};
}

// Robots take on a shade of the car's paint.
Color RobotTint(Color paint) { return Lerp(paint, palette::White, .35f); }

void BuildTrafficCar(Object& car, Color paint, CarKind kind) {
    car.SetTag(tags::TrafficCar).SetLayer(layers::Characters);
    AddBody(car, paint, kind, DrivingSeenWithin);
    car.Add<Rigidbody>(ParkedCarMass).MakeKinematic().SetConstraints(Freeze::Tilt);
    AddDrive(car, kind);
    TrafficCarHealth& health = AddHealth(car, false);
    AddSensor(car, health);
    AddWreck(car, kind);
    AddFold(car);
    AddEngine(car);
    car.Add<TrafficCarBehavior>().RobotMaterialColor = RobotTint(paint);
    car.Add<Resetter>();
}

void BuildDummyCar(Object& car, Color paint) {
    car.SetTag(tags::DummyCar).SetLayer(layers::Props);
    AddBody(car, paint, CarKind::Saloon, ParkedSeenWithin);
    // Held, since a car parked at the kerb stays there, and the city has a couple of hundred of them.
    car.Add<Rigidbody>(ParkedCarMass).MakeKinematic().SetConstraints(Freeze::Tilt);
    AddHealth(car, true);
}

constexpr Color Paints[] = {palette::Blue,  palette::Red,    palette::White,  palette::Mint,
                            palette::Coral, palette::Violet, palette::Silver, palette::Brick};

}  // namespace

Template TrafficCar(Color paint, CarKind kind) {
    return {"TrafficCar", [paint, kind](Object& car) { BuildTrafficCar(car, paint, kind); }};
}

std::vector<Template> TrafficCars() {
    std::vector<Template> all;
    for (Color paint : Paints) all.push_back(TrafficCar(paint));
    all.push_back(TrafficCar(palette::Gold, CarKind::Taxi));
    all.push_back(TrafficCar(palette::Gold, CarKind::Taxi));
    all.push_back(TrafficCar(palette::White, CarKind::Van));
    all.push_back(TrafficCar(palette::Sand, CarKind::Van));
    all.push_back(TrafficCar(palette::Red, CarKind::PickUp));
    all.push_back(TrafficCar(palette::Slate, CarKind::PickUp));
    return all;
}

Template DummyCar(Color paint) {
    return {"DummyCar", [paint](Object& car) { BuildDummyCar(car, paint); }};
}

namespace {

// Parked cars keep this far from the middle of a crossing, clear of the zebra stripes.
constexpr float CrossingClearance = city::RoadWidth / 2 + 6;
constexpr float ParkedShare = .15f;
constexpr float ParkedSpacing = 9;
constexpr uint64_t ParkingSeed = 0x9a7c;
// In the middle of the lane by the kerb.
constexpr float KerbLane = city::RoadWidth / 2 - city::LaneWidth / 2;

// Slots a car's length and a gap apart, a quarter of them taken.
void ParkAlong(Object& parent, RandomSource& luck, Vec3 start, Vec3 along, Vec3 across, float length) {
    const int slots = static_cast<int>(length / ParkedSpacing);
    for (int slot = 0; slot < slots; ++slot) {
        if (!luck.Chance(ParkedShare)) continue;
        const Vec3 spot = start + along * ((slot + .5f) * ParkedSpacing) + across * KerbLane;
        if (Distance(spot, city::HeroStart()) < city::StartClearance) continue;
        Spawn(DummyCar(luck.Pick(Paints)), parent).SetPosition(spot).SetRotation(LookRotation(along));
    }
}

}  // namespace

void ParkCars(Object& parent) {
    RandomSource luck(ParkingSeed);
    const float stretch = city::BlockPitch - 2 * CrossingClearance;
    for (int road = 1; road < city::Blocks; ++road) {
        for (int block = 0; block < city::Blocks; ++block) {
            const float from = city::RoadLine(block) + CrossingClearance;
            const float line = city::RoadLine(road);
            // Traffic keeps to the right, so each kerb's cars face its own way.
            ParkAlong(parent, luck, {line, 0, from}, axis::Forward, axis::Right, stretch);
            ParkAlong(parent, luck, {line, 0, from + stretch}, -axis::Forward, -axis::Right, stretch);
            ParkAlong(parent, luck, {from, 0, line}, axis::Right, -axis::Forward, stretch);
            ParkAlong(parent, luck, {from + stretch, 0, line}, -axis::Right, axis::Forward, stretch);
        }
    }
}

namespace {

// The robot fights as the gang's bruiser, at the city's weight: a hero of 1000 hit points lasts a couple of
// dozen of its blows, and it takes half a dozen of the hero's.
constexpr int RobotHealth = 600;
constexpr int RobotBlowScale = 15;

}  // namespace

Object& AddTrafficRobot(Object& /*parent*/, GameManager& manager) {
    // A root of its own: a fighter that falls takes its whole tree with it as it fades.
    Object& robot = AddHiddenObject("TrafficRobot").SetTag(tags::Enemy).SetLayer(layers::Characters);
    Object& range = robot.AddChild("Range");
    range.Add<SphereCollider>(12.f).MakeTrigger(layers::Zone).Disable();
    Object& model = robot.AddChild("Model");
    Model& skin = model.Add<Model>(models::EnemyRobot());
    // Held still while the car folds into it.
    robot.Add<Rigidbody>(90.f).MakeKinematic().SetConstraints(Freeze::Rotation);
    robot.Add<CapsuleCollider>(.6f, 2.2f, Vec3(0, 1.1f, 0)).Disable();
    auto& legs = robot.Add<NavAgent>();
    legs.Speed = foes::tuning::RobotPace;
    legs.Radius = .6f;
    legs.Disable();
    street_fighters::ArmAsEnemy(robot, model, street_fighters::Kind::Bruiser);
    auto& health = *robot.Get<secret_mode::HealthSystem>();
    health.MaxHp = health.CurrentHp = RobotHealth;
    auto& mind = *robot.Get<secret_mode::EnemyAI>();
    for (secret_mode::DamageObject& blow : mind.AttackList) blow.damage *= RobotBlowScale;
    mind.walkSpeed = foes::tuning::RobotPace;
    mind.sightDistance = 14;
    mind.pickARandomName = false;
    // It minds the lamps, benches and parked cars as walls, and goes round them.
    mind.CollisionLayer = secret_mode::street_layers::Solid.With(layers::Props);
    mind.Disable();
    robot.Add<TrafficRobot>().EnemyRange = range;
    manager.TrafficRobot = robot;
    manager.TrafficRobotMesh = skin;
    return robot;
}

}  // namespace population
