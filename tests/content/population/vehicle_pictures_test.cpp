// Pictures of the vehicles, for the eye and not for a check (see support/sheets.h); they go to the folder
// that VEHICLE_SHEETS names.
#include "content/clips/vehicles/vehicle_clips.h"
#include "content/population/traffic.h"
#include "content/population/vehicle_bodies.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

class VehicleSheets : public SheetTest {
protected:
    VehicleSheets() : SheetTest("VEHICLE_SHEETS", "vehicle-sheets") {}
};

// The DISABLED_ prefix keeps googletest from running this unless disabled tests are asked for, so
// an ordinary run draws no pictures.
TEST_F(VehicleSheets, DISABLED_OfEachVehicleInThreeQuarterView) {
    const struct {
        const char* name;
        // A lambda without captures converts to this plain function pointer, so builders with
        // different signatures and results fit one table; a lambda that captured anything would
        // not.
        void (*build)(Object&);
        float size;
    } all[] = {
        {"police-car", [](Object& car) { population::PoliceCarBody(car, false); }, 4.5f},
        {"tank", [](Object& tank) { population::TankBody(tank); }, 7},
        {"helicopter", [](Object& helicopter) { population::HelicopterBody(helicopter); }, 10},
    };
    for (const auto& [name, build, size] : all) {
        // The view is scaled by the vehicle's size, so a car and a helicopter fill about the same
        // share of their pictures: 4.5 for the police car puts the eye at (4.05, 2.7, 4.95) and
        // the target .54 up.
        Look({.9f * size, .6f * size, 1.1f * size}, {0, .12f * size, 0}, 35);
        build(AddObject(name));
        Step(10);
        Save(name);
    }
    Look({9, 5.5f, 11}, {0, .8f, 1}, 35);
    const struct {
        Color paint;
        population::CarKind kind;
        Vec3 at;
    } traffic[] = {{palette::White, population::CarKind::Van, {-3, 0, 0}},
                   {palette::Red, population::CarKind::PickUp, {1.5f, 0, 1}},
                   {palette::Blue, population::CarKind::Saloon, {5, 0, -2}}};
    for (const auto& [paint, kind, at] : traffic) Spawn(population::TrafficCar(paint, kind), at);
    Step();
    Save("traffic");
}

TEST_F(VehicleSheets, DISABLED_OfThePoliceDoorsAndTheChanges) {
    Look({5, 3, 5.5f}, {0, .8f, 0}, 35);
    Object& car = AddObject("Police");
    const population::PoliceCarParts parts = population::PoliceCarBody(car, false);
    parts.Animator->SetTrigger(vehicle_clips::DoorOpen);
    Wait(1s);
    Save("police-doors");
    // A fresh car is built for each picture, so the steps count from that car's own trigger: 1,
    // 11, 21 and 31 steps into the change.
    for (int frame = 0; frame < 4; ++frame) {
        Look({6, 3.5f, 6.5f}, {0, 1, 0}, 35);
        Object& changing = AddObject("Transformer");
        const population::PoliceCarParts transformer = population::PoliceCarBody(changing, true);
        Step();
        transformer.Animator->SetTrigger(vehicle_clips::TransformToRobot);
        Step(1 + frame * 10);
        Save("police-change-" + std::to_string(frame));
    }
    for (int frame = 0; frame < 4; ++frame) {
        Look({6, 3.5f, 6.5f}, {0, 1, 0}, 35);
        Object& car = Spawn(population::TrafficCar(palette::Mint), {0, 0, 0});
        car.Get<Animator>()->Enable();
        // The four pictures fall 1, 19, 37 and 55 steps after this car's animator is enabled.
        Step(1 + frame * 18);
        Save("car-fold-" + std::to_string(frame));
    }
}

TEST_F(VehicleSheets, DISABLED_OfTheRotorTurning) {
    for (int frame = 0; frame < 3; ++frame) {
        Look({0, 16, 3}, {0, 1, -1.5f}, 50);
        population::HelicopterBody(AddObject("Helicopter"));
        // The pictures are taken 1, 8 and 15 steps after each helicopter is built, so they differ
        // in how long the rotor has run.
        Step(1 + frame * 7);
        Save("rotor-" + std::to_string(frame));
    }
}

}  // namespace
