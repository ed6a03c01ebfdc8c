// The edge of the island: the ring road's outer pavement, a sea wall with a parapet, the harbour's moorings,
// the sea with hills out in it, and the rim that no form gets past.
#include "content/city/city_parts.h"
#include "content/models/kit/model_builder.h"
#include "content/models/props/landmarks.h"
#include "content/models/vehicles/far_traffic.h"
#include "content/palette.h"
#include "platform/math/random.h"

using namespace palette;

namespace city {
namespace {

constexpr float WallThickness = 1;
constexpr float ParapetHeight = .9f;
// Half the side of a square, not a radius: the sea is 3200 across, and the hills, at most 900 out,
// stand well inside it.
constexpr float SeaRadius = 1600;
// Thick enough that nothing fast goes through, and tall enough to close the gap under the ceiling.
constexpr float RimThickness = 6;
constexpr float RimFoot = SeaLevel - 15;

constexpr Color Stone = Lerp(Sand, Silver, .45f);
constexpr Color Shallow = Lerp(Teal, Sky, .45f), Deep = Lerp(Blue, Teal, .15f);

// Takes half the side, so that callers can pass a distance from the city's middle such as
// `ShoreLine`. The `Square` in streets.cpp takes the full width.
Slice Square(float height, float half) { return {height, 2 * half, 2 * half}; }

void AddSeaWall(ModelBuilder& m) {
    // From the outside in: outer face, parapet top, inner face, pavement, kerb, road. Band n lies
    // between slices n and n + 1, so a slice added here shifts the colours below. The foot goes
    // half a metre under the sea, so no gap shows at the waterline.
    const Slices wall{Square(SeaLevel - .5f, ShoreLine + WallThickness),
                      Square(ParapetHeight, ShoreLine + WallThickness),
                      Square(ParapetHeight, ShoreLine),
                      Square(KerbHeight, ShoreLine),
                      Square(KerbHeight, RingEdge),
                      Square(0, RingEdge),
                      Square(0, HalfSize)};
    m.Loft(wall, Stone)
        .Band(1, White)
        .Band(2, Stone)
        .Band(3, Lerp(Silver, Cream, .35f))
        .Band(4, White)
        .Band(5, Slate)
        .Open();
    // The ring road's outer lane, which no block draws.
    constexpr int Dashes = 100;
    m.Panel({.18f, 2}, White)
        .Pitch(-90)
        .At(HalfSize + LaneWidth, .03f, 0)
        .Row(Dashes, {0, 0, 2 * HalfSize / Dashes})
        .Around(4);
}

void AddSea(ModelBuilder& m) {
    // Outermost first, ending at the wall's outer face. Six rings make five bands, so the blend
    // runs 0, .25, .5, .75, 1 from `Deep` to `Shallow`.
    const float rings[] = {SeaRadius, 900, 650, 480, 400, ShoreLine + WallThickness};
    Slices sea;
    for (float half : rings) sea.push_back(Square(SeaLevel, half));
    Shape& water = m.Loft(sea, Deep).Open();
    for (int ring = 0; ring + 1 < std::ssize(rings); ++ring)
        water.Band(ring, Glow(Lerp(Deep, Shallow, float(ring) / (std::size(rings) - 2)), .6f));
    // A fixed seed, so the waves fall in the same places on each build; another draw in the loop
    // would move them.
    RandomSource random(11);
    for (int wave = 0; wave < 160; ++wave) {
        const float distance = random.Range(360.f, 800.f);
        const Vec3 place = Euler(0, random.Range(0.f, 360.f), 0) * Vec3(0, SeaLevel + .1f, distance);
        // Grows with distance so that far waves still read: at 400 the scale is 5, a sliver 10
        // across. It lies .1 over the water to keep from flickering.
        m.Decal({{-1, 0}, {0, .3f}, {1, 0}}, Glow(Lerp(Sky, White, .4f)))
            .Pitch(-90)
            .Scale(distance / 80)
            .At(place);
    }
}

// Bollards and moored boats along the harbour's stretch of the wall, in the south-west.
void AddMoorings(ModelBuilder& m) {
    constexpr float Stretch = 3 * BlockPitch;
    // Laid out along x with the sea towards +z and the origin on the middle of the wall's
    // thickness; the two groups below turn it to face south and west.
    const auto quay = [](ModelBuilder& m) {
        m.Lathe({{.28f, 0}, {.22f, .5f}, {.32f, .6f}, {0, .7f}}, Charcoal, 6)
            .At(0, ParapetHeight, 0)
            .Row(24, {10, 0, 0});
        m.Include(models::Yacht(Coral)).Yaw(90).At(-60, SeaLevel, 14);
        m.Include(models::Yacht(Teal)).Yaw(-90).At(35, SeaLevel, 12);
        m.Include(models::CargoShip()).Yaw(90).At(10, SeaLevel, 60);
    };
    const float start = -HalfSize + Stretch / 2;
    // The half turn flips x as well: the yacht at -60 ends up 60 east of `start`.
    m.Group(quay).Yaw(180).At(start, 0, -ShoreLine - WallThickness / 2);
    m.Group(quay).Yaw(-90).At(-ShoreLine - WallThickness / 2, 0, start);
}

void AddFarShore(ModelBuilder& m) {
    const struct {
        float bearing, distance, width, height;
    } hills[] = {{-30, 720, 2.4f, 1.8f}, {10, 820, 3, 2.4f},     {48, 700, 2, 1.5f},  {95, 760, 2.6f, 2.2f},
                 {140, 880, 3.2f, 2.6f}, {185, 700, 2.2f, 1.4f}, {230, 900, 3, 2.8f}, {280, 760, 2.4f, 1.9f}};
    for (const auto& [bearing, distance, width, height] : hills)
        m.Include(models::Island()).Scale({width, height, width}).At(0, SeaLevel, distance).Yaw(bearing);
    m.Include(models::Lighthouse()).At(-ShoreLine - 90, SeaLevel, -ShoreLine - 70);
}

void SculptShore(ModelBuilder& m) {
    AddSeaWall(m);
    AddSea(m);
    AddMoorings(m);
    AddFarShore(m);
}

void LayRim(Surveyor& surveyor) {
    // The inner faces stand at `ShoreLine`, flush with the parapet's, so the parapet needs no
    // collider of its own. The sides overlap at the corners and with the lid, leaving no seam to
    // slip through.
    constexpr float Out = ShoreLine + RimThickness;
    constexpr float Top = Ceiling + RimThickness;
    surveyor.AddRim({{-Out, RimFoot, -Out}, {-ShoreLine, Top, Out}});
    surveyor.AddRim({{ShoreLine, RimFoot, -Out}, {Out, Top, Out}});
    surveyor.AddRim({{-Out, RimFoot, -Out}, {Out, Top, -ShoreLine}});
    surveyor.AddRim({{-Out, RimFoot, ShoreLine}, {Out, Top, Out}});
    surveyor.AddRim({{-Out, Ceiling, -Out}, {Out, Top, Out}});
}

}  // namespace

void LayShore(Surveyor& surveyor) {
    // Drawn only, about the city's middle: boats, hills and wall get no colliders from this.
    surveyor.AddScenery(Built<SculptShore>());
    constexpr float S = ShoreLine, R = RingEdge, K = KerbHeight;
    // West and east run the full length, and south and north fit between them, so the corners are
    // not covered twice.
    surveyor.AddGround({{-S, 0, -S}, {-R, K, S}});
    surveyor.AddGround({{R, 0, -S}, {S, K, S}});
    surveyor.AddGround({{-R, 0, -S}, {R, K, -R}});
    surveyor.AddGround({{-R, 0, R}, {R, K, S}});
    LayRim(surveyor);
}

}  // namespace city
