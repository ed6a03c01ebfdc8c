/*
 * Draws the bear-wolf and the hover bike from several sides, for the eye and not for a check. Each
 * figure is a bare object given a model, which brings the bones that the later lines look up; the
 * beasts are then frozen in a clip, while the bike's rider is posed by an animator.
 */
#include "content/clips/hero/hover_bike.h"
#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/models/characters/bear_wolf.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/models/vehicles/hover_bike.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "support/sheets.h"

namespace {

class BeastAndBikeSheets : public SheetTest {
protected:
    BeastAndBikeSheets() : SheetTest("FORM_SHEETS", "form-sheets") {}
};

// Both loops below run to 4 and index this table, so its length and theirs must change together.
constexpr float Yaws[] = {180, 140, 90, 0};

TEST_F(BeastAndBikeSheets, DISABLED_BearWolfAllRound) {
    Look({0, 1.6f, -14}, {0, 1.2f, 0}, 30);
    for (int i = 0; i < 4; ++i) {
        Object& beast = AddObject("Beast").SetPosition({-4.5f + 3 * i, 0, 0}).SetLocalEuler({0, Yaws[i], 0});
        beast.SetLocalScale(Vec3(1.2f));
        beast.Add<Model>(models::BearWolf());
        // The second beast is caught .55 into its smash, the others .25 into a run.
        FreezeAt(beast, i == 1 ? clips::RodeSmash() : clips::Run(), i == 1 ? .55f : .25f);
    }
    Step(2);
    Save("bear-wolf");
    Look({1.2f, 2.6f, -3.2f}, {-1.5f, 2.1f, 0}, 30);
    Object& beast = AddObject("Beast").SetPosition({-1.5f, 0, 0}).SetLocalEuler({0, 150, 0});
    beast.SetLocalScale(Vec3(1.2f));
    beast.Add<Model>(models::BearWolf());
    FreezeAt(beast, clips::Idle(), 0);
    Step(2);
    Save("bear-wolf-head");
}

TEST_F(BeastAndBikeSheets, DISABLED_HoverBikeAllRound) {
    Look({0, 2.2f, -13}, {0, .9f, 0}, 32);
    for (int i = 0; i < 4; ++i) {
        Object& bike =
            AddObject("Bike").SetPosition({-4.2f + 2.8f * i, .6f, 0}).SetLocalEuler({0, Yaws[i], 0});
        bike.Add<Model>(models::HoverBike());
        // Only the last bike, at yaw 0, is drawn without its wings.
        if (i == 3) bike.Find(bones::BikeWings)->Hide();
        Object& rider = bike.Find(bones::BikeChassis)->AddChild("Rider");
        // The rider's origin is at its feet, so it is lowered by the hip height to bring the hips
        // to the saddle. As a child of the chassis it goes wherever that goes.
        rider.SetLocalPosition(models::HoverBikeSaddle - Vec3(0, humanoid::HipHeight, 0));
        rider.Add<Model>(models::Robot());
        rider.Add<Animator>(controllers::HoverBikeRider()).AlwaysPose = true;
    }
    Step(2);
    Save("hover-bike");
}

}  // namespace
