// What the yard is laid on and shut in by: its lawn, pad, track, road and arena, the wall with its gate, and
// the city that rises beyond it.
#include <cmath>

#include "content/models/buildings/skyline.h"
#include "content/models/kit/model_builder.h"
#include "content/models/yard/yard_props.h"
#include "content/palette.h"
#include "content/scenes/tutorial/training_yard_plan.h"
#include "platform/math/random.h"
#include "platform/render/static_batch.h"

using namespace palette;

namespace yard {
namespace {

// Between the layers of the ground: enough not to flicker under the eagle.
constexpr float Layer = .06f;
// Beyond the wall: the street round it, its far pavement, and the city's ground to the haze.
constexpr float StreetEdge = Half + 14, PavementEdge = Half + 18, Horizon = 700;
constexpr Color Paving = Lerp(Silver, Cream, .45f);
constexpr Color Lawn = Lerp(Lime, Green, .15f);
constexpr Color Lanes = Lerp(Brick, Coral, .3f);

Slice Square(float height, float side) { return {height, side, side}; }
// A ring of the track's, `radius` across its bends, with the straights between them.
Slice Oval(float height, float radius) {
    constexpr float Straight = TrackOuter * (TrackStretch - 1);
    return {height, 2 * radius, 2 * (radius + Straight)};
}
Slice Round(float height, float radius) { return {height, 2 * radius, 2 * radius}; }

void SculptLand(ModelBuilder& m) {
    const Slices land{Square(0, 2 * Horizon),  Square(0, 2 * PavementEdge), Square(0, 2 * StreetEdge),
                      Square(0, 2 * Half + 6), Square(0, 2 * Half),         Square(0, 0)};
    m.Loft(land, Lerp(Paving, Sand, .2f)).Band(1, Paving).Band(2, Slate).Band(3, Silver).Band(4, Lawn).Open();
    // The street's lane marks, all round the wall.
    constexpr int Dashes = 30;
    m.Panel({.3f, 3}, White)
        .Pitch(-90)
        .At(Half + 10, Layer, 0)
        .Row(Dashes, {0, 0, 2 * StreetEdge / Dashes})
        .Around(4);
}

void SculptPad(ModelBuilder& m) {
    const Slices pad{{Layer, 34, 34}, {Layer, 33, 33}, {Layer, 0, 0}};
    m.Loft(pad, White).Band(1, Paving).Open().At(Pad);
    // The joints between its slabs.
    constexpr Color Joint = Lerp(Paving, Steel, .25f);
    m.Panel({33, .1f}, Joint).Pitch(-90).At(0, 1.5f * Layer, 0).Row(5, {0, 0, 33 / 6.f}).At(Pad);
    m.Panel({.1f, 33}, Joint).Pitch(-90).At(0, 1.5f * Layer, 0).Row(5, {33 / 6.f, 0, 0}).At(Pad);
    // The hero's starting ring, the firing line and the bay lines of the parked cars.
    const Slices ring{Round(2 * Layer, 2.2f), Round(2 * Layer, 1.8f)};
    m.Loft(ring, Glow(Gold, .3f), 16).Open().At(HeroStart);
    m.Panel({26, .3f}, White).Pitch(-90).At(0, 2 * Layer, TargetRow - 4);
    m.Panel({.3f, 3}, Gold).Pitch(-90).At(-3.5f, 2 * Layer, TargetRow - 6.5f).Row(8, {1, 0, 0});
    m.Panel({5, .2f}, White).Pitch(-90).At(Cars[0].x, 2 * Layer, Cars[0].z + 2.25f).Row(4, {0, 0, -4.5f});
    // Paths from the pad to the track, the road and the arena, and on to the gate.
    constexpr float PadEdge = Pad.z + 17;
    m.Panel({6, Half - PadEdge}, Paving).Pitch(-90).At(0, Layer, (PadEdge + Half) / 2);
    m.Panel({Loop.x - Track.x - 2 * TrackOuter, 4}, Paving).Pitch(-90).At(0, Layer, -24);
}

void SculptTrack(ModelBuilder& m) {
    const Slices lanes{Oval(2 * Layer, TrackOuter + .4f),  Oval(2 * Layer, TrackOuter),
                       Oval(2 * Layer, TrackOuter - 1.9f), Oval(2 * Layer, TrackOuter - 2.1f),
                       Oval(2 * Layer, TrackInner + 2.1f), Oval(2 * Layer, TrackInner + 1.9f),
                       Oval(2 * Layer, TrackInner),        Oval(2 * Layer, TrackInner - .4f)};
    Shape& track = m.Loft(lanes, White, 28).Open();
    for (int band : {1, 3, 5}) track.Band(band, Lanes);
    m.Panel({TrackOuter - TrackInner, .5f}, White)
        .Pitch(-90)
        .At(Track.x + (TrackOuter + TrackInner) / 2, 3 * Layer, Track.z);
}

void SculptLoop(ModelBuilder& m) {
    const Slices road{Round(2 * Layer, LoopOuter + .8f), Round(2 * Layer, LoopOuter),
                      Round(2 * Layer, LoopOuter - .5f), Round(2 * Layer, LoopOuter - .7f),
                      Round(2 * Layer, LoopInner + .7f), Round(2 * Layer, LoopInner + .5f),
                      Round(2 * Layer, LoopInner),       Round(2 * Layer, LoopInner - .8f)};
    m.Loft(road, Paving, 32)
        .Band(1, Slate)
        .Band(2, White)
        .Band(3, Slate)
        .Band(4, White)
        .Band(5, Slate)
        .Open()
        .At(Loop);
    m.Panel({.3f, 2.4f}, White).Pitch(-90).At(0, 3 * Layer, (LoopOuter + LoopInner) / 2).Around(24).At(Loop);
}

void SculptArena(ModelBuilder& m) {
    const Slices sand{Round(2 * Layer, ArenaRadius), Round(2 * Layer, ArenaRadius - .4f),
                      Round(2 * Layer, 4.4f), Round(2 * Layer, 4), Round(2 * Layer, 0)};
    m.Loft(sand, White, 24).Band(1, Sand).Band(2, White).Band(3, Lerp(Sand, Orange, .2f)).Open().At(Arena);
    // A low kerb round it, in the yard's coral.
    const Outline kerb{
        {ArenaRadius + .9f, 0}, {ArenaRadius + .9f, .3f}, {ArenaRadius + .1f, .35f}, {ArenaRadius, 0}};
    m.Lathe(kerb, Coral, 24).Band(1, White).Open().At(Arena);
}

void SculptGrounds(ModelBuilder& m) {
    SculptLand(m);
    SculptPad(m);
    m.Group(SculptTrack).At(Track);
    SculptLoop(m);
    SculptArena(m);
    m.Include(models::GroundTarget()).At(GroundMark);
}

}  // namespace

float YawTowards(Vec3 from, Vec3 to) { return Degrees(std::atan2(to.x - from.x, to.z - from.z)); }

void LayGrounds(city::Surveyor& surveyor) {
    surveyor.AddScenery(Built<SculptGrounds>());
    surveyor.AddGround({{-Half - 1, -1, -Half - 1}, {Half + 1, 0, Half + 1}});
}

void LayWalls(city::Surveyor& surveyor) {
    constexpr float Middle = Half + models::WallThickness / 2;
    constexpr int Bays = int(2 * Half / models::WallBay);
    const struct {
        Vec3 along, out;
        float yaw;
    } sides[] = {{axis::Right, -axis::Forward, 0},
                 {axis::Right, axis::Forward, 180},
                 {axis::Forward, axis::Right, -90},
                 {axis::Forward, -axis::Right, 90}};
    for (const auto& [along, out, yaw] : sides) {
        for (int bay = 0; bay < Bays; ++bay) {
            const float offset = (bay - (Bays - 1) / 2.f) * models::WallBay;
            // The gate stands in for the middle bay of the north wall.
            if (out == axis::Forward && std::abs(offset) < 1) continue;
            surveyor.Add({.model = models::WallBayModel(),
                          .foot = out * Middle + along * offset,
                          .yaw = yaw,
                          .climbable = true});
        }
        const Vec3 size = glm::abs(along) * (2 * Half + 2 * models::WallThickness) +
                          glm::abs(out) * models::WallThickness + axis::Up * models::WallHeight;
        surveyor.Add({.foot = out * Middle, .solid = size, .climbable = true});
        // The pier at the far corner.
        surveyor.Add({.model = models::WallBayModel(),
                      .foot = out * Middle + along * (Half + models::WallBay / 2),
                      .yaw = yaw,
                      .climbable = true});
    }
    surveyor.Add({.model = models::Gate(), .foot = {0, 0, Middle}, .yaw = 180, .climbable = true});

    constexpr float In = Half + models::WallThickness, Out = In + 6, Foot = -10, Top = Ceiling + 6;
    surveyor.AddRim({{-Out, Foot, -Out}, {-In, Top, Out}});
    surveyor.AddRim({{In, Foot, -Out}, {Out, Top, Out}});
    surveyor.AddRim({{-Out, Foot, -Out}, {Out, Top, -In}});
    surveyor.AddRim({{-Out, Foot, In}, {Out, Top, Out}});
    surveyor.AddRim({{-Out, Ceiling, -Out}, {Out, Top, Out}});
}

void LaySkyline(Object& root) {
    constexpr float Pitch = 40;
    constexpr Color Walls[] = {Cream, Coral, Mint, Sand, White, Lerp(Violet, White, .4f)};
    constexpr Color Tiles[] = {Brick, Lerp(Brick, Orange, .4f), Lerp(Blue, Slate, .3f)};
    RandomSource random{23};
    StaticBatch skyline{{.squareSize = 120}};
    for (int row = -6; row <= 6; ++row) {
        for (int column = -6; column <= 6; ++column) {
            const Vec3 middle{column * Pitch, 0, row * Pitch};
            const float out = std::max(std::abs(middle.x), std::abs(middle.z));
            if (out < PavementEdge + 12 || Length(middle) > 250) continue;
            // Downtown lies north, past the gate: towers there, flats and houses elsewhere.
            const float north = middle.z / Length(middle);
            const Color walls = random.Pick(Walls);
            const Quat turn = Euler(0, 90.f * random.Range(0, 4), 0);
            ModelData model;
            if (north > .5f && random.Chance(.8f))
                model = models::Skyscraper({Crown(random.Range(0, 3)), random.Range(12, 24), walls});
            else if (random.Chance(.6f))
                model = models::Flats(random.Range(2, 6), walls);
            else
                model = models::Mansion(random.Range(2, 4), walls, random.Pick(Tiles));
            skyline.Add(model, middle, turn);
        }
    }
    skyline.Build(root.AddChild("Skyline"));
}

}  // namespace yard
