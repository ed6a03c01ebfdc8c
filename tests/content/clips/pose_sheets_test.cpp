// Contact sheets of the hero's clips, for the eye and not for a check (see support/sheets.h); they go to the
// folder that POSE_SHEETS names. Each sheet shows a clip at even moments, from the side and from three
// quarters.
#include "content/clips/humanoid/climbing.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/flight.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/roping.h"
#include "content/clips/humanoid/strafing.h"
#include "content/models/characters/robot.h"
#include "content/models/kit/model_builder.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

constexpr float Spacing = 2.2f;

enum class Setting { Ground, Wall, Air };

struct Sheet {
    const char* name;
    ClipPtr clip;
    Setting setting = Setting::Ground;
};

ModelData Ground() {
    ModelBuilder m;
    m.Box({Spacing * SheetTest::Moments, .1f, 3}, palette::Silver).On(0, -.1f, 0);
    return m.Finish();
}

// The rig clings with its root on the wall's face, looking into it.
ModelData Wall() {
    ModelBuilder m;
    m.Box({1.6f, 4, .1f}, palette::Brick).On(0, -1.5f, .05f);
    return m.Finish();
}

class PoseSheets : public SheetTest {
protected:
    PoseSheets() : SheetTest("POSE_SHEETS", "robot-poses") {}

    void Draw(const Sheet& sheet) {
        Restart({.screenSize = {1600, 900}});
        SheetCamera({0, 1.3f, -20});
        // Two rows: side on, and from three quarters (from behind on a wall, which would hide the front).
        const float quarter = sheet.setting == Setting::Wall ? 30 : 150;
        for (const auto& [yaw, height] : {std::pair(90.f, 1.5f), {quarter, -1.3f}}) {
            if (sheet.setting == Setting::Ground) {
                AddObject("Ground").SetPosition({0, height, 0}).Add<Model>(Ground());
            }
            LayMoments(sheet.clip, {0, height, 0}, yaw, Spacing, [&](Object& actor) {
                actor.Add<Model>(models::Robot());
                if (sheet.setting == Setting::Wall) actor.AddChild("Wall").Add<Model>(Wall());
            });
        }
        Step(2);
        Save(sheet.name);
    }
};

TEST_F(PoseSheets, DISABLED_OfEveryClipOfTheHero) {
    const Sheet sheets[] = {
        {"sprint", clips::Sprint()},
        {"pant", clips::Pant()},
        {"hop", clips::Hop()},
        {"strafe-ahead", clips::StrafeAhead()},
        {"strafe-back", clips::StrafeBack()},
        {"strafe-right", clips::StrafeRight()},
        {"glide", clips::Glide(), Setting::Air},
        {"hover", clips::Hover(), Setting::Air},
        {"fly-ahead", clips::FlyAhead(), Setting::Air},
        {"climb-still", clips::ClimbStill(), Setting::Wall},
        {"climb-up", clips::ClimbUp(), Setting::Wall},
        {"climb-right", clips::ClimbRight(), Setting::Wall},
        {"top-out", clips::TopOut()},
        {"vault-out", clips::VaultOut()},
        {"jump-from-wall", clips::JumpFromWall(), Setting::Wall},
        {"rope-drag", clips::RopeDrag()},
        {"rope-flight-0", clips::RopeFlight(0), Setting::Air},
        {"rope-flight-1", clips::RopeFlight(1), Setting::Air},
        {"rope-flight-2", clips::RopeFlight(2), Setting::Air},
        {"die", clips::Die()},
        {"get-up", clips::GetUp()},
    };
    for (const Sheet& sheet : sheets) Draw(sheet);
}

}  // namespace
