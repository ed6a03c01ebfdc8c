// The night street as the fight uses it and as the player sees it. Set LIRRA_STREET_SHOTS to a folder to
// keep the pictures.
#include "content/scenes/secret_mode/night_street.h"

#include "content/cutscenes/boss_arrival.h"
#include "content/scenes/secret_mode/street_sounds.h"
#include "core/layers.h"
#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "support/sheets.h"

namespace {

// A side-on street shows a lot at once: well under the city's, since the fighters and screens come on top.
constexpr int TriangleBudget = 60'000;
constexpr int DrawCallBudget = 60;

// Builds the street afresh for each test and keeps the layout that the builder returns, so that
// the checks measure against the street's own numbers and not against copies of them.
class NightStreetTest : public PictureTest {
protected:
    NightStreetTest() { Build(1280); }

    void Build(int width) {
        // The old scene goes first and the window gets its size before the street is built.
        // Objects from before this call, cameras included, must not be used after it.
        Restart();
        Screen::SetSize({width, 720});
        street = BuildNightStreet();
        Step();
    }

    // Where the fight's camera stands when the hero is at `x`: ten metres out, two up, looking a little down.
    Camera& FightCamera(float x) {
        // Adds a new camera at each call, so a test that wants several views should move the one
        // it got.
        auto& camera = AddObject("Camera").Add<Camera>();
        camera.FieldOfView = 50;
        camera.Self().SetPosition({x, 2, 10}).LookAt({x, 1.35f, 0});
        return camera;
    }

    // Replaced by each Build, so read positions from it again after a rebuild.
    NightStreet street;
};

// The fight runs towards smaller x: StartX is the larger end, and every "further along" below
// means a lower x. NearZ is likewise larger than FarZ.
TEST_F(NightStreetTest, TheWavesFollowOneAnotherAlongAWalkableBandThatIsClosedAllRound) {
    EXPECT_GT(street.StartX - street.EndX, 110);
    EXPECT_GT(street.NearZ - street.FarZ, 4.5f);
    // Looks at x and z only and leaves out the edges themselves, so a spot right on the border
    // fails.
    const auto onBand = [&](Vec3 at) {
        return at.x < street.StartX && at.x > street.EndX && at.z < street.NearZ && at.z > street.FarZ;
    };
    // The ray starts 2 m above the spot and reaches 2 m below it. The first solid thing it meets
    // must be the ground at height 0, so a spot beneath or inside some solid prop fails too.
    const auto ground = [&](Vec3 at) {
        const auto hit =
            Physics::Raycast({at + Vec3(0, 2, 0), -axis::Up}, 4, {.mask = secret_mode::street_layers::Solid});
        return hit && hit->collider->Self().GetLayer() == layers::Ground && std::abs(hit->point.y) < .01f;
    };
    EXPECT_TRUE(onBand(street.heroStart));
    EXPECT_TRUE(ground(street.heroStart));
    // Holds the x of the previous area, or of the hero's start for the first wave. Each wave's
    // enemies must then stand between that x and their own area's centre.
    float before = street.heroStart.x;
    for (int wave = 0; wave < NightStreet::Waves; ++wave) {
        SCOPED_TRACE(wave);
        const Vec3 area = street.waveCentres[wave];
        EXPECT_LT(area.x, before) << "each area lies further along than the one before";
        EXPECT_TRUE(onBand({area.x, 0, area.z}));
        // The area is at least as deep as the band, so a fighter cannot walk past it along either
        // side.
        EXPECT_GE(street.waveSizes[wave].z, street.NearZ - street.FarZ) << "no way round it";
        for (const Vec3& spot : street.enemySpots[wave]) {
            EXPECT_TRUE(onBand(spot)) << testing::PrintToString(spot);
            EXPECT_TRUE(ground(spot));
            EXPECT_LT(spot.x, before) << "ahead of the hero as the wave starts";
            EXPECT_GT(spot.x, area.x) << "on this side of the wave's own area";
        }
        before = area.x;
    }
    EXPECT_TRUE(onBand(street.bossMark));
    // Out of the band every way, something solid stops a fighter.
    const Vec3 middle{(street.StartX + street.EndX) / 2, 1, (street.NearZ + street.FarZ) / 2};
    // Two rays go from the middle of the street across it, one from the hero's start back the way
    // he came, and one from the boss's mark onwards. They start about a metre up, clear of the
    // road. Each may run 200 m but must meet something within 40.
    for (const auto& [from, way] : {std::pair{middle, axis::Forward},
                                    {middle, -axis::Forward},
                                    {street.heroStart + axis::Up, axis::Right},
                                    {street.bossMark + axis::Up, -axis::Right}}) {
        const auto wall = Physics::Raycast({from, way}, 200, {.mask = secret_mode::street_layers::Solid});
        ASSERT_TRUE(wall) << testing::PrintToString(way);
        EXPECT_LT(wall->distance, 40);
    }
}

TEST_F(NightStreetTest, EachStretchIsDrawnWithinBudgetAtEveryShape) {
    for (const int width : {960, 1280, 1680}) {
        Build(width);
        // The camera goes no further than the street's two ends.
        std::vector<std::pair<std::string, float>> views = {
            {"first", street.StartX}, {"start", street.heroStart.x}, {"last", street.EndX}};
        // Seven metres short of each area's centre, on the side from which the hero comes.
        for (int wave = 0; wave < NightStreet::Waves; ++wave)
            views.push_back({"wave" + std::to_string(wave), street.waveCentres[wave].x + 7});
        // One camera serves all the views of a width. It is made inside the loop because Build has
        // just restarted the scene.
        Camera& camera = FightCamera(0);
        for (const auto& [name, x] : views) {
            SCOPED_TRACE(testing::Message() << name << " " << width);
            camera.Self().SetPosition({x, 2, 10}).LookAt({x, 1.35f, 0});
            const DrawStats stats = TakePicture();
            KeepIfAsked(picture, "LIRRA_STREET_SHOTS", name + "_" + std::to_string(width));
            EXPECT_LE(stats.triangles, TriangleBudget);
            EXPECT_LE(stats.drawCalls, DrawCallBudget);
            // The numbers are printed for one width only, to keep the log short; the budgets are
            // checked at all three.
            if (width == 1280)
                std::cout << name << ": " << stats.triangles << " triangles, " << stats.drawCalls
                          << " draw calls\n";
        }
        // This view from above and the boss's shot after it are only for looking at: their figures
        // are not held to the budget.
        camera.Self().SetPosition({-5, 12, 12}).LookAt({-5, 0, 0});
        TakePicture();
        KeepIfAsked(picture, "LIRRA_STREET_SHOTS", "above_" + std::to_string(width));
        camera.Self().SetPosition(street.bossShotFrom).LookAt(street.bossShotAt);
        TakePicture();
        KeepIfAsked(picture, "LIRRA_STREET_SHOTS", "boss_shot_" + std::to_string(width));
    }
}

TEST_F(NightStreetTest, TheBossBurstsOutOfTheWarehouseToHisOwnMusicAndTheCutSceneEndsOnItsOwn) {
    int ended = 0;
    Object& sounds = AddObject("AudioPlayer", BuildStreetAudioPlayer);
    // The callback only counts, so the end of the test can tell a cut scene that never ended from
    // one that ended twice.
    Object& arrival = AddBossArrival(AddObject("BossArrival"), street, [&] { ++ended; });
    EXPECT_FALSE(arrival.IsActive());
    ASSERT_TRUE(street.warehouseDoor);
    arrival.Show();
    const float seconds = arrival.Get<TimelineDirector>()->Duration();
    EXPECT_GE(seconds, 6);
    EXPECT_LE(seconds, 8);
    int shot = 0;
    // Steps until the director's own clock reaches each moment, so the pictures show the same
    // points of the timeline however long the steps are. The last one, at 6.5 s, also sets when
    // the door and the music are checked.
    for (const float at : {.5f, 2.5f, 4.2f, 6.5f}) {
        while (arrival.Get<TimelineDirector>()->Elapsed() < at) Step();
        TakePicture();
        KeepIfAsked(picture, "LIRRA_STREET_SHOTS", "boss_arrival_" + std::to_string(shot++));
    }
    EXPECT_FALSE(street.warehouseDoor->IsActive()) << "burst";
    const Ref<AudioSource> music = sounds.Get<secret_mode::AudioPlayer>()->source;
    EXPECT_EQ(music->Clip.Name(), "street_boss") << "the boss's music from the burst on";
    // Waits one whole length more on top of the 6.5 s already played, well past the end, so a
    // second call of the callback would show up as well.
    Wait(std::chrono::duration<double>(seconds));
    EXPECT_EQ(ended, 1);
}

}  // namespace
