// Pictures of the stations, a market stall and a gang at its spot, as a player walking up sees them. Set
// LIRRA_PICTURES to a folder to keep them.

#include "content/effects/rewards.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/kit/model_builder.h"
#include "content/models/stations/stations.h"
#include "content/palette.h"
#include "content/population/gangs.h"
#include "content/population/stations.h"
#include "content/skies.h"
#include "gameplay/interactables/station.h"
#include "platform/animation/animator.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/sheets.h"
#include "world/enemies/enemy_ai_pre.h"

namespace {

// The top of the slab is at height 0: it is .2 thick and set down at -.2. Its silver is the colour
// that Look tests against.
void SculptPavement(ModelBuilder& m) { m.Box({60, .2f, 60}, palette::Silver).On(0, -.2f, 0); }

// Sets a daylight sky, a pavement and one camera that Look moves from picture to picture. A test
// adds what it wants to show and calls Look, which also does the checking.
class StationPictures : public PictureTest {
protected:
    StationPictures() {
        AddObject("Stage", [](Object& stage) {
            stage.Add<Atmosphere>().Sky = skies::Day;
            stage.Add<Model>(Built<SculptPavement>());
        });
        AddObject("Camera", [](Object& object) { object.Add<Camera>().FarClip = 300; });
    }

    // The model in the middle of the picture is drawn: something there is not the sky's or the ground's
    // colour.
    void Look(const std::string& name, Vec3 eye, Vec3 target) {
        // The scene runs on for 30 steps before the picture, so a caller that wants a certain
        // moment of an animation has to count these in.
        Step(30);
        Camera::Main()->Self().SetPosition(eye).LookAt(target);
        const DrawStats stats = TakePicture();
        EXPECT_GT(stats.triangles, 100) << name;
        // The pixel at the centre is what the camera's target covers. A target must therefore lie
        // on a model; one that misses it and lands on bare pavement fails the test.
        EXPECT_THAT(PixelAt(Screen::Center()), testing::Not(LooksLike(palette::Silver))) << name;
        KeepIfAsked(picture, "LIRRA_PICTURES", name);
    }
};

TEST_F(StationPictures, TheStationsGlowGoldAndSayWhatTheyServe) {
    AddObject("Atm", population::Atm).SetPosition({-4, 0, 0});
    AddObject("Food", population::FoodStand).SetPosition({0, 0, -.5f});
    AddObject("Charger", population::EnergyCharger).SetPosition({4, 0, 0});
    // The chest and the pad are shown explicitly, unlike the other stations. The two stand 4 units
    // nearer the camera, in the gaps between those at the back.
    AddObject("Chest", population::Chest).SetPosition({-2, 0, 4}).Show();
    AddObject("Pad", population::JumpPad).SetPosition({2, 0, 4}).Show();
    // The stall is a bare model without a station's behaviour, put at the side and turned 30
    // degrees towards the middle.
    AddObject("Stall", [](Object& stall) { stall.Add<Model>(models::MarketStall(palette::Red)); })
        .SetPosition({8.5f, 0, -1})
        .SetWorldEuler({0, -30, 0});
    Look("stations", {0, 3, 11}, {0, 1.3f, 0});
}

TEST_F(StationPictures, TheSaleswomanReachesOverHerCounterWithABowl) {
    Object& stand = AddObject("Food", population::FoodStand);
    // Taken before the trigger and from the same eye as the second picture, so the two differ by
    // her movement.
    Look("saleswoman", {1.2f, 1.9f, 2.6f}, {0, 1.3f, -.3f});
    // The trigger is set on her animator directly, so no hero has to walk up and the stand's
    // recharge plays no part.
    stand.Get<FoodStallTrigger>()->SalesWoman->SetTrigger("GiveHealth");
    // With the 30 steps inside Look, the second picture comes 42 steps after the trigger.
    Step(12);
    Look("saleswoman_serving", {1.2f, 1.9f, 2.6f}, {0, 1.3f, -.3f});
}

TEST_F(StationPictures, AGangStandsAboutUnderItsDangerMarks) {
    // The gang asks for a function that arms a gangster and returns its enemy component. This one
    // gives each the same robot model and ignores the index.
    const auto arm = [](Object& gangster, int) -> EnemyAIPre& {
        gangster.Add<Model>(models::EnemyRobot());
        return gangster.Add<EnemyAIPre>();
    };
    AddObject("Gang", population::Gang(arm));
    Look("gang", {0, 4, 12}, {0, 1.2f, 0});
}

}  // namespace
