// A park block: lawns quartered by paths that meet round a plaza. The plaza holds the boxing ring on one
// block and a fountain on the others; each quarter is a grove, a pond or a playground, turned from block to
// block so that neighbours differ.
#include "content/city/districts/districts.h"
#include "content/models/park/park_props.h"
#include "content/models/props/street_props.h"
#include "platform/math/random.h"

using namespace districts;

namespace {

enum class Quarter { Grove, Pond, Playground };
constexpr Quarter Quarters[] = {Quarter::Grove, Quarter::Pond, Quarter::Grove, Quarter::Playground};

constexpr Vec3 BenchSolid{1.9f, .95f, .6f};
constexpr Vec3 LampSolid{.3f, 5, .3f};
constexpr Vec3 TrunkSolid{.5f, 3, .5f};
// Keeps trees off the paths and the plaza, and their crowns out of the street.
constexpr float TreeClearance = 3;

// Its front towards the middle of the block.
float Facing(Vec2 at) { return Degrees(std::atan2(-at.x, -at.y)); }

void AddBenchesRound(Lot& lot, float radius, std::initializer_list<float> bearings) {
    for (float bearing : bearings) {
        const Vec2 at = radius * Vec2(std::sin(Radians(bearing)), std::cos(Radians(bearing)));
        lot.Prop(models::Bench(), at, Facing(at), BenchSolid);
    }
}

void AddRing(Lot& lot) {
    constexpr float Base = models::RingBase;
    lot.Prop(models::BoxingRing(), {0, 0}, 0, {Base, models::RingFloor, Base});
    AddBenchesRound(lot, 9.3f, {25, 65, 115, 155, 205, 245, 295, 335});
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        const Vec2 at = 11.f * Vec2(std::sin(Radians(corner)), std::cos(Radians(corner)));
        lot.Prop(models::StreetLamp(), at, Facing(at), LampSolid);
    }
}

void AddFountain(Lot& lot) {
    constexpr float Across = 2 * models::FountainRadius;
    lot.Prop(models::Fountain(), {0, 0}, 0, {Across, .6f, Across});
    AddBenchesRound(lot, 7.4f, {45, 135, 225, 315});
}

// Along both paths, lamps on one side and benches on the other.
void AddPathSides(Lot& lot) {
    constexpr float Side = models::ParkPathWidth / 2 + .7f;
    const float far = lot.Half().y - 4;
    for (float turn : {0.f, 90.f, 180.f, 270.f}) {
        const auto along = [&](float x, float y) {
            const float c = std::cos(Radians(turn)), s = std::sin(Radians(turn));
            return Vec2{x * c + y * s, -x * s + y * c};
        };
        lot.Prop(models::StreetLamp(), along(Side, far), turn - 90, LampSolid);
        lot.Prop(models::Bench(), along(-Side - .3f, far - 5), turn + 90, BenchSolid);
    }
}

void AddGrove(Lot& lot, Vec2 middle, RandomSource& random) {
    constexpr float Apart = 4;
    const Vec2 reach = lot.Half() / 2.f - TreeClearance;
    std::vector<Vec2> planted;
    for (int tree = 0; tree < 5; ++tree) {
        const Vec2 at = middle + Vec2(random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y));
        if (Length(at) < models::PlazaRadius + TreeClearance) continue;
        if (std::ranges::any_of(planted, [&](Vec2 other) { return Distance(at, other) < Apart; })) continue;
        planted.push_back(at);
        lot.Prop(models::Tree(), at, random.Range(0.f, 360.f), TrunkSolid);
    }
}

void AddPond(Lot& lot, Vec2 middle) {
    lot.Ground(models::Pond(), middle, Facing(middle));
    // A willow on the far bank.
    const Vec2 outwards = Normalized(middle);
    lot.Prop(models::Tree(), middle + outwards * (models::PondRadius + 2.5f), 0, TrunkSolid);
    lot.Prop(models::Bench(), middle - outwards * (models::PondRadius + 1.2f), Facing(-outwards), BenchSolid);
}

void AddPlayground(Lot& lot, Vec2 middle) {
    constexpr Vec2 Pit{13, 12};
    lot.Ground(models::Sandpit(Pit), middle);
    lot.Prop(models::Slide(), middle + Vec2(-3.5f, 0), 0, models::SlideSize);
    lot.Prop(models::Swings(), middle + Vec2(2.5f, 2.5f), 90, models::SwingsSize);
    lot.Prop(models::Seesaw(), middle + Vec2(3, -3.5f), 90, {.5f, .8f, 4});
    lot.Prop(models::Bench(), middle + Vec2(0, -Pit.y / 2 - 1.2f), 0, BenchSolid);
}

}  // namespace

std::vector<city::Placement> LayPark(const city::BlockSpot& block) {
    Lot lot(block);
    RandomSource random(uint64_t(block.column * city::Blocks + block.row) + 1);
    lot.Ground(models::ParkLawn(lot.Size()));
    if (block.column == RingColumn && block.row == RingRow) {
        AddRing(lot);
    } else {
        AddFountain(lot);
    }
    AddPathSides(lot);
    const Vec2 quarter = lot.Half() / 2.f + models::ParkPathWidth / 4;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int index = 0; index < 4; ++index) {
        const Vec2 middle = quarter * corners[index];
        switch (Quarters[(index + block.column + 2 * block.row) % 4]) {
            case Quarter::Grove: AddGrove(lot, middle, random); break;
            case Quarter::Pond: AddPond(lot, middle); break;
            case Quarter::Playground: AddPlayground(lot, middle); break;
        }
    }
    return std::move(lot).Things();
}
