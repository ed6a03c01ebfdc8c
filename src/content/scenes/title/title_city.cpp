// The title stage's city, block by block. It is only ever seen from the air, so it has no colliders.
#include "content/models/buildings/buildings.h"
#include "content/models/buildings/skyline.h"
#include "content/models/props/landmarks.h"
#include "content/scenes/title/title_set.h"
#include "platform/math/random.h"
#include "platform/render/static_batch.h"

using namespace palette;
using namespace facing;

namespace title {
namespace {

// Towers, flats, cottages, parks, the fair, docks, and the hero's own block, which lies north-east of the
// origin. A tower just south-west of that would put the hero in the shade.
// clang-format off
constexpr std::string_view Plan[] = {
    "       ff",
    "cc   ddTf",
    "cTTWffTfT",
    "cffpfffTf",
    "fffffpffT",
    "cffffHfTf",
    " cfffpTff",
    "  ffTTTf ",
    "  ffpTff ",
    "   cTTf  ",
};
// clang-format on
constexpr IVec2 HeroBlock{5, 5};

// Streets are centred on the multiples of BlockPitch, so each takes 6.5 from the blocks on both
// sides and leaves a block 47 wide.
constexpr float RoadWidth = 13;
constexpr float BlockWidth = BlockPitch - RoadWidth;
// Between layers of the ground: enough not to flicker from across the city.
constexpr float Layer = .15f;
// From the middle of a block. The order matters: the first two are opposite corners and get the
// towers in LayTowers, and the very first, the south-west one, is what LayFlats(1) leaves out.
constexpr Vec3 Plots[] = {{-10, 0, -10}, {10, 0, 10}, {10, 0, -10}, {-10, 0, 10}};

constexpr Color Walls[] = {Cream, Coral, Mint, Sand, White, Lerp(Violet, White, .35f), Brick};
constexpr Color TowerWalls[] = {Cream, Mint, White, Coral, Lerp(Violet, White, .5f)};
constexpr Color Tiles[] = {Brick, Lerp(Brick, Orange, .4f), Lerp(Blue, Slate, .3f)};
constexpr Color Leaves[] = {Lime, Green, Lerp(Lime, Green, .5f)};
constexpr Color Cargo[] = {Coral, Gold, Green, Blue, Brick};

// With the whole of the streets round it and a beach round those, which its neighbours cover up. It is made
// of rings, since ground that is painted over again is slow to draw.
void SculptBlock(ModelBuilder& m, Color yard) {
    constexpr float Reach = BlockPitch + RoadWidth;
    const auto square = [](float height, float width) { return Slice{height, width, width}; };
    // From the outside in: up from just over the sea to just under street level. The innermost
    // ring is 65 wide and the paving 73, so the paving covers the seam.
    const Slices beach{square(SeaLevel + Layer, Reach + 30), square(SeaLevel + 2 * Layer, Reach + 26),
                       square(-Layer, Reach + 8), square(-Layer, Reach - 8)};
    m.Loft(beach, Lerp(Sand, Cream, .5f)).Band(0, White).Band(2, Lime).Chamfer(5).Open();
    // The street is flat from 73 down to 47 wide, the pavement rises by one Layer to the yard's
    // edge at 40, and the yard closes the middle. Neighbours overlap exactly on the street between
    // them, at the same height and in the same colour.
    const Slices paving{square(0, Reach), square(0, BlockWidth), square(Layer, BlockWidth - 7),
                        square(Layer, 0)};
    m.Loft(paving, Slate).Band(1, Lerp(Silver, Cream, .4f)).Band(2, yard).Open();
}

// For the streets to the west and the south of a block.
void SculptMarkings(ModelBuilder& m) {
    const auto street = [](ModelBuilder& m) {
        m.Panel({.45f, 4}, Cream).Pitch(-90).Row(4, {0, 0, 9});
        m.Panel({1.1f, 3.2f}, White).Pitch(-90).Row(5, {2.3f, 0, 0}).Row(2, {0, 0, BlockWidth - 4});
    };
    // A street lies between two blocks, so if each block marked all four sides, the marks would be
    // drawn twice in one place. Where no block follows to the east or north, that street stays
    // bare.
    m.Group(street).At(-BlockPitch / 2, Layer, 0);
    m.Group(street).Yaw(90).At(0, Layer, -BlockPitch / 2);
}

// The yard is at one Layer, so the rim and paths lie at three and the water at four. The paths run
// from 10 to 20 from the middle: from within the rim, whose radius is 11, to the edge of the yard.
void SculptPond(ModelBuilder& m) {
    m.Disc(11, Cream, 9).Pitch(-90).At(0, 3 * Layer, 0);
    m.Disc(9, Lerp(Sky, Teal, .3f), 9).Pitch(-90).At(0, 4 * Layer, 0);
    m.Panel({3, 10}, Cream).Pitch(-90).At(0, 3 * Layer, 15).Around(4);
    m.Lathe({{2, 0}, {.4f, 1.5f}, {1.3f, 4}, {0, 5}}, White, 5);
}

// Collects the city in three batches. Lay must come first for a block, since it sets the centre
// that the other methods place things from, and Finish comes once, after the last block, to build
// the batches into the city object.
class Planner {
public:
    void Lay(char kind, Vec3 middle) {
        center = middle;
        const bool green = kind == 'c' || kind == 'p' || kind == 'W';
        ground.Add(Built<SculptBlock>(green ? Lime : Silver), center);
        details.Add(Built<SculptMarkings>(), center);
        if (kind == 'T') LayTowers();
        if (kind == 'f') LayFlats(0);
        if (kind == 'H') LayFlats(1);
        if (kind == 'c') LayCottages();
        if (kind == 'p') LayPark();
        // The big wheel's block. Row 2, column 3 of the plan has its middle at {-1.5, 0, 3.5} *
        // 60, which is Fairground, so the trees stand in a ring 21 out and leave the middle free.
        if (kind == 'W') LayTrees(21, 12);
        if (kind == 'd') LayDock();
    }

    void Finish(Object& city) {
        for (StaticBatch* batch : {&ground, &buildings, &details}) batch->Build(city);
    }

private:
    void Put(const ModelData& model, Vec3 place) {
        // Quarter turns vary the look and still keep the walls in line with the streets.
        buildings.Add(model, center + place, Euler(0, 90.f * random.Range(0, 4), 0));
    }

    ModelData AnyFlats() {
        const Color walls = random.Pick(Walls);
        if (random.Chance(.55f)) return models::Flats(random.Range(2, 6), walls);
        return models::Mansion(random.Range(2, 4), walls, random.Pick(Tiles));
    }

    ModelData AnyTower() {
        // The count runs on through the whole city. With five walls and four crowns, a pair comes
        // back only after 20 towers. Tower 7, for example, has walls 2 and crown 3, which stands
        // for the plain Tower instead of a Skyscraper. The walls are read before the count goes
        // up.
        const Color walls = TowerWalls[towers % std::size(TowerWalls)];
        const int storeys = random.Range(14, 23);
        const int crown = towers++ % 4;
        if (crown == 3) return models::Tower({18, 18, storeys, walls}).model;
        return models::Skyscraper({Crown(crown), storeys, walls});
    }

    void LayTowers() {
        // Two towers on one diagonal and lower houses on the other, all moved out from 10 to 11
        // along each axis.
        for (size_t plot = 0; plot < std::size(Plots); ++plot)
            Put(plot < 2 ? AnyTower() : AnyFlats(), Plots[plot] * 1.1f);
    }

    void LayFlats(size_t firstPlot) {
        // The hero's block starts at plot 1. Its middle is at {30, 0, 30}, so plot 0 would be at
        // {20, 0, 20}, inside the tower that BuildRooftop puts there.
        for (size_t plot = firstPlot; plot < std::size(Plots); ++plot) {
            if (random.Chance(.85f)) {
                Put(AnyFlats(), Plots[plot]);
                continue;
            }
            for (int tree = 0; tree < 3; ++tree)
                Plant(Plots[plot] + Euler(0, 120.f * tree, 0) * Vec3(0, 0, 5));
        }
        for (float z : {-13.f, 0.f, 13.f}) {
            // Only the two columns along the avenue at x = 0 pass, with middles at -30 and 30. The
            // trees go on the side that faces the avenue, 7.5 from its middle and so one metre
            // behind the kerb at 6.5.
            if (std::abs(center.x) < BlockPitch) Plant({-Sign(center.x) * 22.5f, 0, z});
        }
    }

    void LayCottages() {
        for (Vec3 plot : Plots) {
            // Drawn in a statement of its own, since C++ leaves the order of two draws within one
            // argument list open.
            const Color walls = random.Pick(Walls);
            Put(models::Cottage(walls, random.Pick(Tiles)), plot * 1.15f);
        }
        // Four trees fall on the axes, between the cottages, which stand on the diagonals.
        LayTrees(15, 4);
    }

    void LayPark() {
        ground.Add(Built<SculptPond>(), center);
        LayTrees(18, 12);
    }

    void LayDock() {
        for (int stack = 0; stack < 10; ++stack) {
            // Two rows of five, by whole-number division: stack 7 is third in the second row, at x
            // = -16 + 2 * 8 = 0 and z = -13 + 13 = 0.
            const Vec3 foot{-16 + stack % 5 * 8.f, 0, -13 + stack / 5 * 13.f};
            // The height is drawn once, as the loop starts, and counted down to 0, so each stack
            // has at least one container. They are stretched along x only, which keeps
            // ContainerSize.y right for the lift.
            for (int level = random.Range(0, 3); level >= 0; --level) {
                const Vec3 lift = axis::Up * models::ContainerSize.y * float(level);
                buildings.Add(models::Container(random.Pick(Cargo)), center + foot + lift, NoRotation,
                              {2, 1, 1});
            }
        }
        buildings.Add(models::DockCrane(Gold), center + Vec3(0, 0, 30));
    }

    void LayTrees(float radius, int count) {
        for (int tree = 0; tree < count; ++tree)
            Plant(Euler(0, 360.f * tree / count, 0) * Vec3(0, 0, radius));
    }

    void Plant(Vec3 place) {
        const float size = random.Range(1.f, 1.5f);
        // One draw gives both size and turn: sizes from 1 to 1.5 turn the tree by 360 to 540
        // degrees, so 1.25 means a quarter turn.
        buildings.Add(models::FarTree(random.Pick(Leaves)), center + place, Euler(0, 360 * size, 0),
                      Vec3(size));
    }

    // Everything is drawn from this one source, block after block, so one draw more or less in a
    // block changes all the blocks after it.
    RandomSource random{7};
    int towers = 0;
    Vec3 center;
    StaticBatch ground{{.squareSize = 4 * BlockPitch, .castsShadow = false}};
    StaticBatch buildings{{.squareSize = 2 * BlockPitch}};
    // Apart from the ground, because only the markings have a distance at which they vanish.
    StaticBatch details{{.squareSize = 2 * BlockPitch, .vanishDistance = 220, .castsShadow = false}};
};

}  // namespace

void BuildCity(Object& city) {
    Planner planner;
    for (int row = 0; row < std::ssize(Plan); ++row) {
        for (int column = 0; column < std::ssize(Plan[row]); ++column) {
            // Row 0 is the northernmost, so z falls as rows go up. The half puts the middles
            // between the streets: the hero's block comes to {.5, 0, .5} * 60 = {30, 0, 30}, with
            // the origin at its south-west crossing.
            const Vec3 middle{column - HeroBlock.x + .5f, 0, HeroBlock.y - row + .5f};
            if (Plan[row][column] != ' ') planner.Lay(Plan[row][column], middle * BlockPitch);
        }
    }
    planner.Finish(city);
}

}  // namespace title
