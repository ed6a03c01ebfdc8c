// The night street as the fight uses it and as the player sees it. Set LIRRA_STREET_SHOTS to a folder to
// keep the pictures.
#include "content/scenes/secret_mode/night_street.h"

#include "content/cutscenes/boss_arrival.h"
#include "core/layers.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "support/sheets.h"

namespace {

// A side-on street shows a lot at once: well under the city's, since the fighters and screens come on top.
constexpr int TriangleBudget = 60'000;
constexpr int DrawCallBudget = 60;

class NightStreetTest : public PictureTest {
protected:
    NightStreetTest() { Build(1280); }

    void Build(int width) {
        Restart();
        Screen::SetSize({width, 720});
        street = BuildNightStreet();
        Step();
    }

    // Where the fight's camera stands when the hero is at `x`: ten metres out, two up, looking a little down.
    Camera& FightCamera(float x) {
        auto& camera = AddObject("Camera").Add<Camera>();
        camera.FieldOfView = 50;
        camera.Self().SetPosition({x, 2, 10}).LookAt({x, 1.35f, 0});
        return camera;
    }

    NightStreet street;
};

TEST_F(NightStreetTest, EachStretchIsDrawnWithinBudgetAtEveryShape) {
    for (const int width : {960, 1280, 1680}) {
        Build(width);
        std::vector<std::pair<std::string, float>> views = {{"start", street.heroStart.x}};
        for (int wave = 0; wave < NightStreet::Waves; ++wave)
            views.push_back({"wave" + std::to_string(wave), street.waveCentres[wave].x + 7});
        Camera& camera = FightCamera(0);
        for (const auto& [name, x] : views) {
            SCOPED_TRACE(testing::Message() << name << " " << width);
            camera.Self().SetPosition({x, 2, 10}).LookAt({x, 1.35f, 0});
            const DrawStats stats = TakePicture();
            KeepIfAsked(picture, "LIRRA_STREET_SHOTS", name + "_" + std::to_string(width));
            EXPECT_LE(stats.triangles, TriangleBudget);
            EXPECT_LE(stats.drawCalls, DrawCallBudget);
            if (width == 1280)
                std::cout << name << ": " << stats.triangles << " triangles, " << stats.drawCalls
                          << " draw calls\n";
        }
        camera.Self().SetPosition({-5, 12, 12}).LookAt({-5, 0, 0});
        TakePicture();
        KeepIfAsked(picture, "LIRRA_STREET_SHOTS", "above_" + std::to_string(width));
        camera.Self().SetPosition(street.bossShotFrom).LookAt(street.bossShotAt);
        TakePicture();
        KeepIfAsked(picture, "LIRRA_STREET_SHOTS", "boss_shot_" + std::to_string(width));
    }
}

TEST_F(NightStreetTest, TheBossBurstsOutOfTheWarehouseAndTheCutSceneEndsOnItsOwn) {
    int ended = 0;
    Object& arrival = AddBossArrival(AddObject("BossArrival"), street, [&] { ++ended; });
    EXPECT_FALSE(arrival.IsActive());
    ASSERT_TRUE(street.warehouseDoor);
    arrival.Show();
    const float seconds = arrival.Get<TimelineDirector>()->Duration();
    EXPECT_GE(seconds, 6);
    EXPECT_LE(seconds, 8);
    int shot = 0;
    for (const float at : {.5f, 2.5f, 4.2f, 6.5f}) {
        while (arrival.Get<TimelineDirector>()->Elapsed() < at) Step();
        TakePicture();
        KeepIfAsked(picture, "LIRRA_STREET_SHOTS", "boss_arrival_" + std::to_string(shot++));
    }
    EXPECT_FALSE(street.warehouseDoor->IsActive()) << "burst";
    Wait(std::chrono::duration<double>(seconds));
    EXPECT_EQ(ended, 1);
}

}  // namespace
