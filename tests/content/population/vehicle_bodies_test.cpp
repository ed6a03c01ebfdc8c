/*
 * Builds the bodies of the police car, the traffic cars, the tank and the helicopter and checks
 * that their moving parts and guns work. The tests mostly build a body, let one step pass, set it
 * off by a trigger, by damage or by enabling its animator, and then measure its bones after a set
 * time. The times follow the length of the movement, so a slower clip needs a longer wait here.
 * Each test makes its own objects, as the fixture is the bare platform one.
 */
#include "content/population/vehicle_bodies.h"

#include "content/clips/vehicles/vehicle_clips.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/helicopter.h"
#include "content/population/traffic.h"
#include "core/motion/rotator.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "support/platform_test.h"
#include "world/enemies/police_car_health.h"

namespace {

using VehicleBodies = PlatformTest;
using population::CarKind;

// How far the body bone is from its parent, in the parent's own units. The place and scale of the
// vehicle do not enter into it.
Vec3 BodyRise(const Object& vehicle) { return vehicle.Find(bones::CarBody)->LocalPosition(); }

TEST_F(VehicleBodies, APoliceCarsDoorsSwingOutwardsOnTheirTrigger) {
    Object& car = AddObject("Police");
    const population::PoliceCarParts parts = population::PoliceCarBody(car, false);
    Step();
    parts.Animator->SetTrigger(vehicle_clips::DoorOpen);
    Wait(1s);
    const Vec3 right = car.Find(bones::RightDoor)->Forward(), left = car.Find(bones::LeftDoor)->Forward();
    // Angle has no sign, so these two lines would also pass for doors that swing inwards; the
    // signs of x below settle the side.
    EXPECT_NEAR(Angle(right, car.Forward()), vehicle_clips::DoorOpenDegrees, 2);
    EXPECT_NEAR(Angle(left, car.Forward()), vehicle_clips::DoorOpenDegrees, 2);
    // A door swings out about its front edge, so its back end goes out to its own side.
    EXPECT_LT(right.x, 0);
    EXPECT_GT(left.x, 0);
    EXPECT_EQ(parts.Lights.size(), 2u);
    // Each spot lies further out than half the car's width, on its own side, so a policeman put
    // there stands clear of the body.
    EXPECT_GT(parts.PoliceManSpot->Position().x, models::CarSize.x / 2);
    EXPECT_LT(parts.PoliceManSpotB->Position().x, -models::CarSize.x / 2);
}

TEST_F(VehicleBodies, TheChangingPoliceCarStandsUpInHalfASecond) {
    Object& car = AddObject("Transformer");
    const population::PoliceCarParts parts = population::PoliceCarBody(car, true);
    // The scale is set by the builder itself, so it is right before the first step.
    EXPECT_FLOAT_EQ(car.LocalScale().x, PoliceCarHealth::TransformerScale);
    Step();
    parts.Animator->SetTrigger(vehicle_clips::TransformToRobot);
    // Half a second for the movement and 20 ms to spare for the last frame.
    Wait(std::chrono::milliseconds(520));
    // This is the bone's local rise, while the light bar below is measured in the world, where the
    // scale of the car counts as well.
    EXPECT_GT(BodyRise(car).y, 1);
    // The light bar rides up with the roof.
    EXPECT_GT(parts.LightBar->Position().y, 2);
}

// Wired as the city wires it: a wreck loses its wheels and doors and is charred, and comes back whole.
// The parts wired to the health as the city's police car is: a template, so that all is in place before
// the health takes its first look at the body.
void BuildWiredPoliceCar(Object& car) {
    // The health component works on the parts it is handed, so each one the builder returns is
    // passed on here. A part left out would not be lost or restored with the rest.
    const population::PoliceCarParts parts = population::PoliceCarBody(car, false);
    car.Add<Rigidbody>(1200.f);
    auto& health = car.Add<PoliceCarHealth>();
    health.Health = 100;
    health.PoliceCar = true;
    health.BodyMesh = parts.BodyMesh;
    health.DeathMaterial = parts.DeathMaterial;
    health.Wheels = parts.Wheels;
    health.Doors = parts.Doors;
    health.LightSmoke = parts.LightSmoke;
    health.HeavySmoke = parts.HeavySmoke;
    health.DeathExplosion = parts.DeathExplosion;
    health.EnemyRangeSphere = parts.EnemyRangeSphere;
}

TEST_F(VehicleBodies, AWreckedPoliceCarComesBackWholeAndClean) {
    Object& car = Spawn(Template("Police", BuildWiredPoliceCar), {0, 0, 0});
    auto& health = *car.Get<PoliceCarHealth>();
    const Ref<Model> body = health.BodyMesh;
    Step();
    // The paint is noted before the damage, since the wreck swaps the material and the car must
    // get this very one back.
    const MaterialPtr paint = body->GetMaterial();
    // Equal to the full health of 100, so one blow wrecks the car.
    health.DealDamage(100);
    for (const char* part :
         {bones::RightFrontWheel, bones::LeftRearWheel, bones::RightDoor, bones::LeftDoor}) {
        EXPECT_FALSE(car.Find(part)->IsActive()) << part;
    }
    EXPECT_EQ(body->GetMaterial(), health.DeathMaterial);
    EXPECT_TRUE(health.DeathExplosion->IsActive());
    // Lets the wreck run its course. Showing the car again is what makes it whole, so the checks
    // come straight after Show, with no step between.
    Wait(3100ms);
    car.Show();
    EXPECT_EQ(body->GetMaterial(), paint);
    EXPECT_TRUE(car.Find(bones::LeftDoor)->IsActive());
    EXPECT_TRUE(car.Find(bones::RightRearWheel)->IsActive());
}

TEST_F(VehicleBodies, ASmashedCarOfEveryKindRisesOnItsWheels) {
    // The kinds have bodies of their own, so the rise is tried on each; the trace names the kind
    // by its number when one fails.
    for (const CarKind kind : {CarKind::Saloon, CarKind::Taxi, CarKind::Van, CarKind::PickUp}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Object& car = Spawn(population::TrafficCar(palette::Mint, kind), {0, 0, 0});
        Step();
        const float wheelHeight = car.Find(bones::RightRearWheel)->Position().y;
        // A traffic car comes with its animator switched off, and enabling it is what starts the
        // rise. Were it on from the start, the car would stand up while still driving.
        ASSERT_FALSE(car.Get<Animator>()->IsEnabled());
        car.Get<Animator>()->Enable();
        Wait(std::chrono::milliseconds(920));
        EXPECT_GT(BodyRise(car).y, .8f);
        // The body goes up while the wheels stay on the road, within .05 of the height noted
        // before.
        EXPECT_NEAR(car.Find(bones::RightRearWheel)->Position().y, wheelHeight, .05f);
        // The next car is spawned at the same spot, so this one is destroyed and a step lets it go
        // first.
        Destroy(car);
        Step();
    }
}

// A shot cast from each gun leaves the vehicle's own box and goes straight ahead.
TEST_F(VehicleBodies, EachGunShootsStraightAheadFromOutsideItsVehicle) {
    Object& tank = AddObject("Tank");
    const population::TankParts tankParts = population::TankBody(tank);
    // Set 20 units aside, so that neither vehicle stands in the other's line of fire.
    Object& helicopter = AddObject("Helicopter").SetPosition({20, 4, 0});
    const population::HelicopterParts heli = population::HelicopterBody(helicopter);
    Object& wall = AddObject("Wall").SetPosition({0, 0, 40});
    // The wall is 100 wide and 40 high about its centre, so it spans x from -50 to 50 and y from
    // -20 to 20 and takes the shots of both vehicles. Its near face is at z = 39.5, well within
    // the cast of 90.
    wall.Add<BoxCollider>(Vec3(100, 40, 1));
    Step();
    for (const Ref<Object>& gun :
         {tankParts.GunBulletSpawner, heli.bulletSpawnerGround, heli.bulletSpawnerAir}) {
        SCOPED_TRACE(gun->Name());
        EXPECT_NEAR(Angle(gun->Forward(), axis::Forward), 0, 1);
        // The cast reports the nearest solid thing. If the wall is what it hits, the vehicle's own
        // box was not in the way.
        const auto hit = Physics::Raycast({gun->Position(), gun->Forward()}, 90, {.triggers = false});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->Self(), &wall);
    }
    EXPECT_EQ(heli.GunBulletSpawner, heli.bulletSpawnerGround);
    // The air gun starts inactive, yet its position and direction can be read, so it was tested
    // with the others above.
    EXPECT_FALSE(heli.bulletSpawnerAir->IsActive());
}

TEST_F(VehicleBodies, TheHelicoptersRotorTurnsOnItsOwnBone) {
    Object& helicopter = AddObject("Helicopter");
    const population::HelicopterParts parts = population::HelicopterBody(helicopter);
    // Compares addresses: the rotator has to sit on the main rotor's bone itself, or something
    // other than the blades would turn.
    ASSERT_EQ(&parts.HeliCopterRotator->Self(), helicopter.Find(bones::MainRotor).Ptr());
    Step();
    const Vec3 blade = parts.HeliCopterRotator->Self().Forward();
    Wait(250ms);
    // In 250 ms the rotor makes a quarter of its degrees per second. Angle gives at most 180, so
    // the check holds for speeds up to 720 degrees a second; the 8 degrees allow for a frame more
    // or less.
    EXPECT_NEAR(Angle(blade, parts.HeliCopterRotator->Self().Forward()), PoliceCarHealth::RotorSpeed / 4, 8);
}

}  // namespace
