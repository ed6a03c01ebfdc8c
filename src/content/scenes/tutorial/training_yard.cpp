#include "content/scenes/tutorial/training_yard.h"

#include "content/models/props/street_props.h"
#include "content/models/stations/stations.h"
#include "content/models/yard/yard_props.h"
#include "content/palette.h"
#include "content/scenes/tutorial/training_yard_plan.h"
#include "content/skies.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/atmosphere.h"
#include "platform/render/model.h"
#include "platform/render/static_batch.h"
#include "platform/scene/spawn.h"

namespace yard {
namespace {

// The city's afternoon, and its haze, which the yard's far wall stands well inside.
constexpr Haze YardHaze{60, 300};
constexpr ::Sky AfternoonSky = [] {
    ::Sky sky = skies::Day;
    sky.clouds = 26;
    return sky;
}();

// Where the robot turns to face the dummies, the cars and the arena's crates, and where Lirra meets hers.
constexpr Vec3 DummyStance{11, 0, -52};
constexpr Vec3 TrackDummies[] = {{-44, 0, 19}, {-44.5f, 0, 23}};
constexpr Vec3 Crates[] = {{-5, 0, 34}, {-3.5f, 0, 35.5f}, {4, 0, 35}, {5.5f, 0, 33}, {-1, 0, 37}};
constexpr Vec3 Barrels[] = {{-7, 0, 30}, {1.5f, 0, 35.5f}, {7, 0, 30.5f}};

// Each lesson's spot and what it faces, in the order of the lessons: the robot on the pad, Lirra on the
// track, the car on its loop, the robot's beasts in the arena, the eagle under its rings, the robot back on
// the pad, and the flying robot by its towers.
struct Stance {
    Vec3 at;
    Vec3 facing;
};
constexpr Vec3 FireLine{0, 0, -56};
constexpr Vec3 TrackStart{Track.x + (TrackOuter + TrackInner) / 2, 0, -4};
constexpr Vec3 LoopStart{Loop.x, 0, Loop.z - (LoopOuter + LoopInner) / 2};
constexpr Vec3 ArenaEdge{Arena.x, 0, Arena.z - ArenaRadius + 5};
constexpr Vec3 RingsFoot{0, 0, 44};
constexpr Vec3 TowersFoot{-32, 0, 58};
constexpr Stance Stances[TrainingYard::Steps] = {
    {HeroStart, {0, 0, 0}},                    // look
    {HeroStart, {0, 0, 0}},                    // move
    {HeroStart, {0, 0, 0}},                    // jump
    {HeroStart, ControlTower},                 // rope
    {HeroStart, Targets[1]},                   // fire
    {DummyStance, {20, 0, -52}},               // super kick
    {DummyStance, {20, 0, -52}},               // ground smash
    {{-6, 0, -50.5f}, Cars[1]},                // thunder
    {FireLine, Targets[2]},                    // laser eye
    {FireLine, Targets[1]},                    // fire ball
    {TrackStart, TrackStart + axis::Forward},  // become Lirra
    {TrackStart, TrackStart + axis::Forward},  // run
    {{-37, 0, 21}, TrackDummies[0]},           // attack
    {LoopStart, LoopStart + axis::Right},      // become the car
    {LoopStart, LoopStart + axis::Right},      // drive
    {LoopStart, LoopStart + axis::Right},      // radio
    {ArenaEdge, Arena},                        // shark
    {ArenaEdge, Arena},                        // tornado
    {ArenaEdge, {0, 0, 35}},                   // attraction
    {RingsFoot, Rings[0]},                     // become the eagle
    {RingsFoot, Rings[0]},                     // fly
    {RingsFoot, GroundMark},                   // fire
    {{6, 0, -50.5f}, Cars[1]},                 // run smash
    {FireLine, {0, 0, 0}},                     // weather
    {HeroStart, Targets[2]},                   // missile run
    {TowersFoot, Towers[0]},                   // become the flying robot
    {TowersFoot, Towers[0]},                   // leap
    {{-41, 0, 48}, ComboDummies[0]},           // combo
};

// The tour's three stops, each looked at from a few steps off and a little above.
constexpr Vec3 TourStops[] = {CashMachine, FoodStand, Charger};
constexpr Vec3 TourEyes[] = {{37, 3.2f, -57.5f}, {-21.5f, 3.4f, -24.5f}, {41.5f, 3.2f, 50}};
constexpr float StationEye = 1.4f;

// A thing that the lessons' attacks hit, on its own object so that they can find it by name.
Object& AddPiece(Object& parent, std::string name, const ModelData& model, Vec3 at, float yaw, Vec3 solid) {
    Object& piece = parent.AddChild(std::move(name)).SetLayer(layers::Props);
    piece.SetPosition(at).SetRotation(Euler(0, yaw, 0));
    piece.Add<Model>(model).CastsShadow = true;
    piece.Add<BoxCollider>(solid, Vec3(0, solid.y / 2, 0));
    return piece;
}

// For the attraction to pull and the tornado to fling: light bodies, which settle where they land.
Template Loose(const char* name, ModelData model, Vec3 solid, Vec3 offset) {
    return Template(name, [model, solid, offset](Object& prop) {
        prop.SetLayer(layers::Props);
        prop.Add<Model>(model).CastsShadow = true;
        prop.Add<Rigidbody>(.5f);
        prop.Add<BoxCollider>(solid, offset);
    });
}

void LayBuildings(city::Surveyor& surveyor) {
    // The hangar's roof is stood on in two steps of its curve; the tower's cab overhangs its shaft.
    const Vec3 hangar = models::HangarSize;
    surveyor.Add({.model = models::Hangar(), .foot = Hangar, .yaw = 180, .climbable = true});
    surveyor.Add({.foot = Hangar,
                  .solid = {hangar.x, (hangar.y + models::HangarEaves) / 2 + .5f, hangar.z},
                  .climbable = true});
    surveyor.Add({.foot = Hangar, .solid = {hangar.x / 2, hangar.y, hangar.z}, .climbable = true});
    const Vec3 tower = models::ControlTowerSize;
    constexpr float Shaft = models::ControlTowerShaft, Cab = models::ControlTowerCab;
    surveyor.Add({.model = models::ControlTower(),
                  .foot = ControlTower,
                  .yaw = 90,
                  .solid = {Shaft, Cab, Shaft},
                  .climbable = true});
    surveyor.Add({.foot = ControlTower + Vec3(0, Cab, 0),
                  .solid = {tower.x + 1, tower.y - Cab, tower.z + 1},
                  .climbable = true});
    surveyor.Add(
        {.model = models::Workshop(), .foot = Workshop, .solid = models::WorkshopSize, .climbable = true});
    for (int tower = 0; tower < std::ssize(Towers); ++tower) {
        const float height = TowerHeights[tower];
        // Solid in its deck and its legs only, so that a form can run in under it.
        constexpr float W = models::JumpTowerWidth, Deck = models::JumpTowerDeck;
        surveyor.Add({.model = models::JumpTower(height), .foot = Towers[tower], .climbable = true});
        surveyor.Add(
            {.foot = Towers[tower] + Vec3(0, height - Deck, 0), .solid = {W, Deck, W}, .climbable = true});
        for (float x : {-1.f, 1.f}) {
            for (float z : {-1.f, 1.f}) {
                surveyor.Add({.foot = Towers[tower] + Vec3(x, 0, z) * models::JumpTowerLegs,
                              .solid = {.5f, height - Deck, .5f},
                              .climbable = true});
            }
        }
    }
    surveyor.Add({.model = models::CashMachine(), .foot = CashMachine, .solid = {1.2f, 2.4f, .9f}});
    surveyor.Add(
        {.model = models::FoodStand(), .foot = FoodStand, .yaw = FoodStandYaw, .solid = {3.2f, 2.8f, 2}});
    surveyor.Add(
        {.model = models::EnergyCharger(), .foot = Charger, .yaw = 180, .solid = {1.2f, 2.6f, 1.2f}});
}

void LayFurniture(city::Surveyor& surveyor, Object& root) {
    // Seen from across the yard, unlike the city's, which are lost in its streets.
    StaticBatch trees{{.squareSize = 60}};
    // Trees along the inside of the wall, where nothing else stands.
    for (float along = -Half + 6; along <= Half - 6; along += 14) {
        const Vec3 spots[] = {{along, 0, -Half + 3}, {-Half + 3, 0, along}, {Half - 3, 0, along}};
        for (Vec3 spot : spots) {
            const bool clear = Length(spot - ControlTower) > 10 && Length(spot - Workshop) > 12 &&
                               Length(spot - Hangar) > 16 && Length(spot - Towers[3]) > 9 &&
                               std::abs(spot.x) > 6;
            if (!clear) continue;
            surveyor.Add({.foot = spot, .solid = {.5f, 5, .5f}});
            trees.Add(models::Tree(), spot, Euler(0, along * 37, 0));
        }
    }
    trees.Build(root.AddChild("Trees").SetLayer(layers::Props));
    // Lamps up the avenue to the gate, benches by the pad and the track.
    for (float z : {-28.f, -12.f, 4.f, 48.f, 64.f, 80.f})
        for (float x : {-4.2f, 4.2f})
            surveyor.Add({.model = models::StreetLamp(),
                          .foot = {x, 0, z},
                          .yaw = x < 0 ? 90.f : -90.f,
                          .solid = {.3f, 5, .3f}});
    for (float x : {-10.f, 10.f})
        surveyor.Add({.model = models::Bench(), .foot = {x, 0, -68}, .solid = {1.9f, .95f, .6f}});
    surveyor.Add({.model = models::Bench(), .foot = {-28, 0, 0}, .yaw = 90, .solid = {1.9f, .95f, .6f}});
    // A slalom of cones on the loop, and tyres on its lawn.
    for (int cone = 0; cone < 7; ++cone) {
        const float angle = Radians(-150 + 20.f * cone);
        const float radius = cone % 2 ? LoopInner + 2 : LoopOuter - 2;
        const Vec3 spot = Loop + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
        surveyor.Add({.model = models::TrafficCone(), .foot = spot, .yaw = 20.f * cone});
    }
    for (Vec3 spot : {Loop + Vec3(-4, 0, 2), Loop + Vec3(5, 0, -3), Loop + Vec3(0, 0, 6)})
        surveyor.Add({.model = models::TyreStack(), .foot = spot, .solid = {1.3f, 1.1f, 1.3f}});
    for (Vec3 spot : {Track + Vec3(-4, 0, 0), Track + Vec3(-4, 0, 2)})
        surveyor.Add({.model = models::Hurdle(), .foot = spot, .yaw = 90});
    for (Vec3 crate : Crates)
        surveyor.Add(
            // A crate's origin is its middle.
            {.foot = crate + Vec3(0, .5f, 0),
             .solid = Vec3(1),
             .loose = Loose("Crate", models::Crate(), Vec3(1), {})});
    for (Vec3 barrel : Barrels) {
        const Vec3 drum{.8f, .9f, .8f};
        surveyor.Add(
            {.foot = barrel, .solid = drum, .loose = Loose("Barrel", models::Barrel(), drum, {0, .45f, 0})});
    }
}

// The eagle's rings, seen from across the yard.
void LayRings(Object& root) {
    StaticBatch rings{{.squareSize = 200}};
    for (int ring = 0; ring < std::ssize(Rings); ++ring) {
        const Vec3 next =
            ring + 1 < std::ssize(Rings) ? Rings[ring + 1] : Rings[ring] * 2.f - Rings[ring - 1];
        const Vec3 before = ring > 0 ? Rings[ring - 1] : Rings[ring] * 2.f - next;
        rings.Add(models::FlightRing(), Rings[ring], Euler(0, YawTowards(before, next), 0));
    }
    rings.Build(root.AddChild("Rings"));
}

}  // namespace
}  // namespace yard

TrainingYard BuildTrainingYard() {
    using namespace yard;
    TrainingYard built;
    Object& root = AddObject("TrainingYard");
    built.root = root;
    auto& atmosphere = root.Add<Atmosphere>();
    atmosphere.Sky = AfternoonSky;
    atmosphere.Haze = YardHaze;

    city::Surveyor surveyor(root);
    LayGrounds(surveyor);
    LayWalls(surveyor);
    LayBuildings(surveyor);
    LayFurniture(surveyor, root);
    surveyor.Finish();
    LayRings(root);
    LaySkyline(root);

    Object& practice = root.AddChild("Practice");
    for (int i = 0; i < std::ssize(Targets); ++i) {
        AddPiece(practice, "Target" + std::to_string(i), models::TargetStand(), Targets[i], 180,
                 models::TargetStandSize);
        built.targetSpots[i] = Targets[i] + models::TargetBull * Vec3(1, 1, -1);
    }
    for (int i = 0; i < std::ssize(Dummies); ++i) {
        AddPiece(practice, "Dummy" + std::to_string(i), models::SparringDummy(), Dummies[i],
                 YawTowards(Dummies[i], DummyStance), models::DummySize);
        built.dummySpots[i] = Dummies[i];
    }
    // The cars are the lessons' own, since they break; the pad keeps their bay.
    for (int i = 0; i < std::ssize(Cars); ++i) built.carSpots[i] = Cars[i];
    for (int i = 0; i < std::ssize(TrackDummies); ++i)
        AddPiece(practice, "TrackDummy" + std::to_string(i), models::SparringDummy(), TrackDummies[i],
                 YawTowards(TrackDummies[i], Stances[12].at), models::DummySize);
    for (int i = 0; i < std::ssize(ComboDummies); ++i)
        AddPiece(practice, "ComboDummy" + std::to_string(i), models::SparringDummy(), ComboDummies[i],
                 YawTowards(ComboDummies[i], Stances[27].at), models::DummySize);

    Object& spots = root.AddChild("LessonSpots");
    for (int step = 0; step < TrainingYard::Steps; ++step) {
        const auto& [at, facing] = Stances[step];
        const float yaw = YawTowards(at, facing);
        Object& spot = spots.AddChild("Lesson" + std::to_string(step));
        spot.SetPosition(at).SetRotation(Euler(0, yaw, 0));
        built.StepSpots[step] = spot;
    }
    built.heroStart = HeroStart;
    built.heroYaw = 0;
    for (int stop = 0; stop < std::ssize(TourStops); ++stop) {
        built.tourFrom[stop] = TourEyes[stop];
        built.tourAt[stop] = TourStops[stop] + axis::Up * StationEye;
    }
    return built;
}
