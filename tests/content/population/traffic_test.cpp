/*
 * Checks the city's cars on the road, at the kerb and as models. One test spawns a driving car
 * with a way point ahead and measures how far it gets in a second, another parks the cars of the
 * whole city and compares their places with the road grid, and the last counts triangles. The
 * fixture is the bare platform one, so each test builds its own scene.
 */
#include "content/population/traffic.h"

#include "content/city/city_plan.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/car_parts.h"
#include "core/tags.h"
#include "platform/scene/object.h"
#include "support/platform_test.h"
#include "world/traffic/traffic_car_health.h"
#include "world/traffic/traffic_car_wheel_rotator.h"
#include "world/waypoints/way_point.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

using Traffic = PlatformTest;

TEST_F(Traffic, ACarDrivesToItsWayPointWithItsWheelsTurning) {
    Object& point = AddObject("Point").SetPosition({0, 0, 60});
    // The width is zeroed so that the goal is the point itself, straight ahead on z, the axis
    // measured below.
    point.Add<WayPoint>().Width = 0;
    Object& car = Spawn(population::TrafficCar(palette::Blue, population::CarKind::Taxi), {0, 0, 0});
    car.Get<WayPointNavigator>()->CurrentWayPoint = point.Get<WayPoint>();
    const Ref<Object> wheel = car.Get<TrafficCarWheelRotator>()->Wheels[2];
    // The rotation is the wheel's local one, so a turn of the car as a whole would not pass for a
    // turning wheel.
    const Quat atRest = wheel->LocalRotation();
    Wait(1s);
    // The way point is 60 units off, so the car is still under way after one second and has
    // covered its speed in units, give or take 1 for getting started.
    EXPECT_NEAR(car.Position().z, population::CarSpeed, 1);
    EXPECT_NE(wheel->LocalRotation(), atRest);
    EXPECT_TRUE(car.HasTag(tags::TrafficCar));
    EXPECT_EQ(car.Get<TrafficCarHealth>()->Wheels.size(), 4u);
}

TEST_F(Traffic, ParkedCarsKeepToTheKerbsideLanes) {
    Object& street = AddObject("Street");
    population::ParkCars(street);
    ASSERT_GT(street.ChildCount(), 40);
    for (const Object* car : street.Children()) {
        ASSERT_TRUE(car->HasTag(tags::DummyCar));
        const Vec3 at = car->Position();
        // Starts from a full block pitch, more than the distance from a place within the grid to
        // its nearest road line, so the loop is sure to lower it.
        float nearest = city::BlockPitch;
        // A row of blocks has a road line at both ends, one more line than blocks, hence the <=.
        for (int road = 0; road <= city::Blocks; ++road) {
            nearest = std::min(
                {nearest, std::abs(at.x - city::RoadLine(road)), std::abs(at.z - city::RoadLine(road))});
        }
        // The kerb is half a road from the line and the middle of the outer lane half a lane
        // inside it. If a road were 12 wide and a lane 3, that would be 6 - 1.5 = 4.5.
        EXPECT_NEAR(nearest, city::RoadWidth / 2 - city::LaneWidth / 2, .01f) << car->Name();
    }
}

// The limits are upper bounds on triangles, so a model may get simpler freely, but added detail
// has to fit or the number here be raised.
TEST_F(Traffic, EachVehicleKeepsToItsBudget) {
    const struct {
        const char* name;
        ModelData model;
        int mostTriangles;
    } all[] = {
        {"taxi sign", models::TaxiSign(), 40},
        {"brake lights", models::CarBrakeLights(), 40},
        {"wreck", models::CarWreck(), 420},
    };
    for (const auto& [name, model, mostTriangles] : all) {
        SCOPED_TRACE(name);
        EXPECT_LE(model.mesh->TriangleCount(), mostTriangles);
    }
}

}  // namespace
