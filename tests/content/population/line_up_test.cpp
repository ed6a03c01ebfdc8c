// Every model of the city in rows, for the eye and for the README (see support/sheets.h): the picture goes to
// the folder that LINE_UP names.
#include "content/clips/humanoid/locomotion.h"
#include "content/models/characters/robot.h"
#include "content/models/kit/model_builder.h"
#include "content/models/people/people.h"
#include "content/models/stations/stations.h"
#include "content/models/vehicles/car.h"
#include "content/palette.h"
#include "content/population/creature_bodies.h"
#include "content/population/machine_bodies.h"
#include "content/population/pedestrians_bodies.h"
#include "content/population/traffic.h"
#include "content/population/vehicle_bodies.h"
#include "content/skies.h"
#include "platform/animation/animator.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

// The slab is .1 thick and set down at -.1, so its top lies at height 0, where the models stand.
void SculptFloor(ModelBuilder& m) {
    m.Box({120, .1f, 60}, Lerp(palette::Silver, palette::White, .5f)).On(0, -.1f, 10);
}

// Lays out one wide scene by hand-set coordinates. Place makes a bare object, Put also runs a body
// builder on it and quiets its animators, and Person dresses a figure and poses it in the idle
// clip.
class LineUp : public SheetTest {
protected:
    LineUp() : SheetTest("LINE_UP", "line-up") {}

    // Faces the camera, a little turned, as on a poster.
    Object& Place(const char* name, Vec3 at, float yaw = 200) {
        // The camera stands at negative z and looks along positive z, so a yaw of 180 would face
        // it squarely; the default of 200 is 20 degrees past that.
        return AddObject(name).SetPosition(at).SetLocalEuler({0, yaw, 0});
    }
    void Person(const models::Look& look, Vec3 at) {
        Object& person = Place("Person", at);
        person.Add<Model>(models::Person(look.figure)).SetMaterial(look.colours.MakeMaterial());
        PoseInPlace(person, clips::Idle());
    }
    // A body here may lack the components that receive its clips' events, so the animators
    // throughout its tree are told not to mind events without a receiver.
    static void Still(Object& thing) {
        for (const Ref<Animator>& animator : thing.GetAllInTree<Animator>()) animator->IgnoreUnboundEvents();
    }
    // The builder is a plain function pointer, so the lambdas passed in must capture nothing. It
    // runs after the object has been placed, and Still comes last because the animators exist only
    // once the body is built.
    void Put(const char* name, Vec3 at, void (*build)(Object&)) {
        Object& thing = Place(name, at);
        build(thing);
        Still(thing);
    }
};

// The DISABLED_ prefix keeps this out of an ordinary run; GoogleTest runs it when asked to include
// disabled tests.
TEST_F(LineUp, DISABLED_OfEveryModel) {
    Restart({.screenSize = {1920, 1080}});
    AddObject("Light").Add<Atmosphere>().Sky = skies::Day;
    AddObject("Floor").Add<Model>(Built<SculptFloor>());

    // The back row: what drives and flies.
    Put("Tank", {-20, 0, 18}, [](Object& o) { population::TankBody(o); });
    Put("PoliceCar", {-9, 0, 17}, [](Object& o) { population::PoliceCarBody(o, false); });
    Put("Helicopter", {0, 6, 20}, [](Object& o) { population::HelicopterBody(o); });
    Put("Gunship", {9, 5, 16}, [](Object& o) { BuildGunshipBody(o); });
    Put("Dragon", {21, 2, 20}, [](Object& o) { population::DragonBody(o); });

    // The middle row: the traffic, the stations and the machines.
    float x = -17;
    // The cars stand at x = -17, -12.4, -7.8 and -3.2, which leaves x at 1.4. The stations carry
    // on from there, so another car here moves the rest of the row to the right.
    for (const auto& [paint, kind] : {std::pair{palette::Blue, population::CarKind::Saloon},
                                      {palette::Gold, population::CarKind::Taxi},
                                      {palette::White, population::CarKind::Van},
                                      {palette::Red, population::CarKind::PickUp}}) {
        Still(Spawn(population::TrafficCar(paint, kind), Vec3(x, 0, 8), Euler(0, 200, 0)));
        x += 4.6f;
    }
    x += .5f;
    for (const ModelData& station : {models::CashMachine(), models::FoodStand(), models::EnergyCharger(),
                                     models::Chest(), models::JumpPad()}) {
        Place("Station", {x, 0, 8}).Add<Model>(station);
        // The food stand is told by its mesh, which relies on models::FoodStand() giving the same
        // mesh at each call. It is followed by a gap of 4 where the others get 2.6, so from 1.9
        // the row goes on to 4.5, 8.5, 11.1 and 13.7.
        x += station.mesh == models::FoodStand().mesh ? 4 : 2.6f;
    }
    Place("HealthPack", {x, .5f, 8}).Add<Model>(models::HealthPack());
    // From here x stands still and the last machines take fixed offsets from the health pack at
    // 16.3. The gun bot comes to 19.3 and the droid to 22.8.
    Put("GunBot", {x + 3, 0, 8}, [](Object& o) { BuildGunBotBody(o); });
    Put("Droid", {x + 6.5f, 1.5f, 8}, [](Object& o) { BuildDroidBody(o); });

    // The front row: the hero, the people, a dog and the bosses.
    Place("Hero", {-15, 0, 0}).Add<Model>(models::Robot());
    x = -13;
    // Seven people from -13 at steps of 1.3 leave x at -3.9, where the gangster stands. The
    // figures after it are again offsets from that x, so a further seed shifts them too.
    for (uint32_t seed : {0u, 1u, 2u, 3u, 4u, 6u, 9u}) {
        Person(models::CrowdLook(seed), {x, 0, 0});
        x += 1.3f;
    }
    Put("Gangster", {x, 0, 0}, [](Object& o) { population::GangsterBody(o, 1); });
    Put("Soldier", {x + 1.3f, 0, 0}, [](Object& o) { population::SoldierBody(o, 1); });
    Put("Policeman", {x + 2.6f, 0, 0}, [](Object& o) { population::PolicemanBody(o, 1); });
    Put("Dog", {x + 4, 0, -.5f}, [](Object& o) { population::DogBody(o); });
    Put("AuroraZeta", {x + 7, 0, 1}, [](Object& o) { population::AuroraZetaBody(o); });
    Put("MurderWitch", {x + 11, 0, 1}, [](Object& o) { population::MurderWitchBody(o); });

    auto& camera = AddObject("Camera").SetPosition({1, 8, -21}).LookAt({1, 3.5f, 9}).Add<Camera>();
    camera.FieldOfView = 50;
    Step(10);
    Save("line-up");
}

}  // namespace
