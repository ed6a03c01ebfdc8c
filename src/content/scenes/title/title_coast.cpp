// The sea round the title stage's city, and what stands in it.
#include "content/models/kit/model_builder.h"
#include "content/models/props/landmarks.h"
#include "content/models/vehicles/far_traffic.h"
#include "content/palette.h"
#include "content/scenes/title/title_set.h"
#include "platform/math/random.h"
#include "platform/render/model.h"

using namespace palette;

namespace title {
namespace {

constexpr float SeaRadius = 1250;

// In rings, from the shallows under the city out to the deep.
void AddSea(ModelBuilder& m) {
    constexpr Color Shallow = Lerp(Teal, Sky, .45f), Deep = Lerp(Blue, Teal, .15f);
    constexpr int Rings = 12;
    Outline rings{{SeaRadius, 0}};
    // Radii from 578 down to 314. They must go inwards, as the bands are counted from the first
    // point, at SeaRadius.
    for (int ring = Rings; ring > 0; --ring) rings.push_back({290 + 24.f * ring, 0});
    rings.push_back({0, 0});
    Shape& sea = m.Lathe(rings, Deep, 24).Open();
    // The 14 points make 13 bands, so the loop includes Rings itself: band 0, outside 578, is
    // fully deep and band 12, inside 314, fully shallow.
    for (int ring = 0; ring <= Rings; ++ring) sea.Band(ring, Glow(Lerp(Deep, Shallow, float(ring) / Rings)));
}

void AddWaves(ModelBuilder& m) {
    RandomSource random;
    for (int wave = 0; wave < 220; ++wave) {
        const float distance = random.Range(300.f, 750.f);
        // Headings from west through north and east to south; the south-west quarter gets no
        // waves.
        const Vec3 place = Euler(0, random.Range(-90.f, 180.f), 0) * Vec3(0, .4f, distance);
        m.Decal({{-1, 0}, {0, .3f}, {1, 0}}, Glow(Lerp(Sky, White, .4f)))
            .Pitch(-90)
            .Scale(distance / 70)
            .At(place);
    }
}

void AddIslands(ModelBuilder& m) {
    const struct {
        float bearing, distance, width, height;
    } islands[] = {{-39, 860, 2, 1.7f}, {-60, 950, 2.6f, 2.6f}, {-80, 900, 2, 1.6f}, {5, 860, 2, 1.3f},
                   {24, 1000, 2, 2.1f}, {46, 900, 2.4f, 2.4f},  {85, 950, 2.4f, 2},  {115, 1000, 2, 1.5f}};
    for (const auto& [bearing, distance, width, height] : islands) {
        // The steps apply in this order: the first Yaw turns the island on the spot, with its
        // distance serving as a varied angle (860 gives 140 degrees), and the last swings it round
        // the origin to its bearing.
        m.Include(models::Island())
            .Yaw(distance)
            .Scale({width, height, width})
            .At(0, 0, distance)
            .Yaw(bearing);
    }
}

void SculptCoast(ModelBuilder& m) {
    AddSea(m);
    AddWaves(m);
    AddIslands(m);
    m.Include(models::Bridge()).Yaw(90).At(0, 0, 800).Yaw(-17);
    m.Include(models::Lighthouse()).At(-150, 0, 480);
    m.Include(models::CargoShip()).Yaw(-70).At(-75, 0, 420);
}

}  // namespace

// Placed at sea level, so heights in the sculpting count from the water.
void BuildCoast(Object& coast) { coast.SetLocalPosition({0, SeaLevel, 0}).Add<Model>(Built<SculptCoast>()); }

}  // namespace title
