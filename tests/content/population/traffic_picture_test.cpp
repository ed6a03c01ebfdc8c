#include "content/models/vehicles/car.h"
#include "content/models/vehicles/car_parts.h"
#include "content/population/traffic.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "support/sheets.h"

namespace {

// A sheet to look at by eye, not a check (see support/sheets.h): it goes to the folder that VEHICLE_SHEETS
// names.
class TrafficPicture : public SheetTest {
protected:
    TrafficPicture() : SheetTest("VEHICLE_SHEETS", "vehicle-sheets") { Restart({.screenSize = {960, 540}}); }
};

TEST_F(TrafficPicture, DISABLED_AStreetOfCars) {
    AddObject("Camera").SetPosition({9, 6, -9}).LookAt({0, .8f, 3}).Add<Camera>();
    AddObject("Road").Add<Model>(ModelData{});
    Spawn(population::TrafficCar(palette::Blue), {-2.5f, 0, 0});
    Object& taxi = Spawn(population::TrafficCar(palette::Gold, population::CarKind::Taxi), {2.5f, 0, 2});
    taxi.Find("BrakeLights")->Show();
    Object& wreck = AddObject("Wreck").SetPosition({0, 0, 9});
    wreck.Add<Model>(models::CarWreck());
    Spawn(population::DummyCar(palette::Coral), {-6, 0, 8});
    Step();
    Save("traffic-street");
}

}  // namespace
