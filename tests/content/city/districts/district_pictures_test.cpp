// Pictures of one park block and one harbour block, as a player sees them from the street and from the air.
// Set LIRRA_PICTURES to a folder to keep them.

#include "content/city/districts/districts.h"
#include "content/models/kit/model_builder.h"
#include "content/palette.h"
#include "content/skies.h"
#include "district_blocks.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/static_batch.h"
#include "support/sheets.h"

namespace {

using namespace palette;
using city::District;

// Roads round every block, pavements round the two, and the sea off the south-west shore.
constexpr float SeaLevel = -1.2f;

// Builds the still parts round the laid blocks in one mesh: flat ground, a raised pavement ring
// for each block, then sea and sea wall along the south and west shores.
void SculptSurroundings(ModelBuilder& m, std::vector<city::BlockSpot> blocks) {
    constexpr float Sea = SeaLevel;
    // The ground lies .01 below zero, so it does not flicker against surfaces laid at height 0.
    m.Panel(Vec2(2 * city::ShoreLine), Slate).Pitch(-90).At(0, -.01f, 0);
    for (const city::BlockSpot& block : blocks) {
        const Vec3 inner = block.area.Size(), outer = inner + 2 * city::PavementWidth;
        // The section runs up the kerb's face, inwards across the pavement and down again at the
        // block's own area, so the middle is left to the district's ground.
        const Slices kerb{{0, outer.x, outer.z},
                          {city::KerbHeight, outer.x, outer.z},
                          {city::KerbHeight, inner.x, inner.z},
                          {0, inner.x, inner.z}};
        m.Loft(kerb, Silver).Open().At(block.Centre().x, 0, block.Centre().z);
    }
    const float far = city::ShoreLine + 400;
    // The boxes are 2 deep and stand at Sea - 2, which puts the water's surface at Sea. At 400
    // wide and centred 200 beyond the shore, their near edge meets the shoreline.
    m.Box({2 * far, 2, 400}, Blue).On(0, Sea - 2, -city::ShoreLine - 200);
    m.Box({400, 2, 2 * far}, Blue).On(-city::ShoreLine - 200, Sea - 2, 0);
    // The walls stand on the water's level and end at 1.5: with Sea at -1.2 they are 2.7 high.
    m.Box({2 * city::ShoreLine, 1.5f - Sea, 1}, Silver).On(0, Sea, -city::ShoreLine);
    m.Box({1, 1.5f - Sea, 2 * city::ShoreLine}, Silver).On(-city::ShoreLine, Sea, 0);
}

// A test sets the screen size, calls Lay once and then Shoot for each view. Shoot moves the camera
// that Lay adds, so it cannot come first.
class DistrictPictures : public PictureTest {
protected:
    void Lay(const std::vector<city::BlockSpot>& blocks) {
        AddObject("Block", [&](Object& stage) {
            stage.Add<Atmosphere>().Sky = skies::Day;
            stage.Add<Model>(ModelData{BuiltSurroundings(blocks)});
            // Props and ships share one batch, filled completely before Build; this is what lets a
            // view of several blocks keep to Shoot's limit on draw calls.
            StaticBatch batch;
            for (const city::BlockSpot& block : blocks) {
                // Any district but the park is laid as harbour here.
                const auto things = block.district == District::Park ? LayPark(block) : LayHarbour(block);
                for (const city::Placement& thing : things) Add(batch, thing);
                if (block.district != District::Harbour) continue;
                for (const city::Placement& ship : LayMoorings(block, SeaLevel)) Add(batch, ship);
            }
            batch.Build(stage);
        });
        AddObject("Camera", [](Object& object) { object.Add<Camera>().FarClip = 900; });
    }

    static void Add(StaticBatch& batch, const city::Placement& thing) {
        batch.Add(thing.model, thing.foot, Euler(0, thing.yaw, 0));
    }

    static MeshPtr BuiltSurroundings(const std::vector<city::BlockSpot>& blocks) {
        ModelBuilder m;
        SculptSurroundings(m, blocks);
        return m.Finish().mesh;
    }

    // Aims before drawing and checks the draw calls even when no folder is set to keep the
    // picture.
    void Shoot(Vec3 eye, Vec3 target, const std::string& name) {
        Camera::Main()->Self().SetPosition(eye).LookAt(target);
        const DrawStats stats = TakePicture();
        EXPECT_LE(stats.drawCalls, 60) << name;
        KeepIfAsked(picture, "LIRRA_PICTURES", name);
    }
};

TEST_F(DistrictPictures, TheParkWithTheRingReadsFromTheStreetAndFromAbove) {
    Screen::SetSize({1280, 720});
    const city::BlockSpot ring = SpotAt(districts::RingColumn, districts::RingRow, District::Park);
    // The neighbours to the south and east fill the background, which needs a ring row of at least
    // 1.
    Lay({ring, SpotAt(ring.column, ring.row - 1, District::Park),
         SpotAt(ring.column + 1, ring.row, District::Park)});
    const Vec3 middle = ring.Centre();
    Shoot(middle + Vec3(-20, 1.7f, -34), middle + Vec3(0, 1.5f, 0), "park_street");
    Shoot(middle + Vec3(-60, 70, -70), middle + Vec3(10, 0, 0), "park_above");
    Shoot(middle + Vec3(-9, 2.5f, -12), middle + Vec3(0, 1.5f, 0), "park_ring");
}

TEST_F(DistrictPictures, TheHarbourReadsFromTheStreetAndFromAbove) {
    Screen::SetSize({1280, 720});
    const city::BlockSpot corner = SpotAt(0, 0, District::Harbour);
    // Two by two blocks from the corner of the island: three touch the shore, and the one at 1,1
    // lies inland.
    Lay({corner, SpotAt(1, 0, District::Harbour), SpotAt(0, 1, District::Harbour),
         SpotAt(1, 1, District::Harbour)});
    const Vec3 middle = corner.Centre();
    Shoot(middle + Vec3(38, 1.7f, -20), middle + Vec3(0, 6, -10), "harbour_street");
    Shoot(middle + Vec3(70, 80, -90), middle + Vec3(25, 0, 15), "harbour_above");
    Shoot(middle + Vec3(120, 30, -60), middle + Vec3(60, 0, -40), "harbour_ship");
}

}  // namespace
