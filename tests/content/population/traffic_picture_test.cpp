#include "content/models/vehicles/car.h"
#include "content/models/vehicles/car_parts.h"
#include "content/population/traffic.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/png.h"
#include "platform/scene/object.h"
#include "support/picture_test.h"

namespace {

// A sheet to look at by eye, not a check: run it on purpose and open the picture.
class TrafficPicture : public PictureTest {
protected:
    TrafficPicture() { Restart({.screenSize = {960, 540}}); }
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
    TakePicture();
    SavePng(picture, "/tmp/traffic_street.png");
}

}  // namespace
