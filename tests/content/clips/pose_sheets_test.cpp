// Contact sheets of the hero's clips, for the eye and not for a check. Run it by name with
// --gtest_also_run_disabled_tests; the sheets go to the folder that POSE_SHEETS names, or to a folder of the
// system's temporary one. Each sheet shows a clip at even moments, from the side and from three quarters.
#include <cstdlib>
#include <filesystem>

#include "content/clips/humanoid/climbing.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/flight.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/roping.h"
#include "content/clips/humanoid/strafing.h"
#include "content/models/characters/robot.h"
#include "content/models/kit/model_builder.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/picture_test.h"

namespace {

constexpr int Moments = 5;
constexpr float Spacing = 2.2f;

enum class Setting { Ground, Wall, Air };

struct Sheet {
    const char* name;
    ClipPtr clip;
    Setting setting = Setting::Ground;
};

ModelData Ground() {
    ModelBuilder m;
    m.Box({Spacing * Moments, .1f, 3}, palette::Silver).On(0, -.1f, 0);
    return m.Finish();
}

// The rig clings with its root on the wall's face, looking into it.
ModelData Wall() {
    ModelBuilder m;
    m.Box({1.6f, 4, .1f}, palette::Brick).On(0, -1.5f, .05f);
    return m.Finish();
}

std::filesystem::path SheetFolder() {
    const char* chosen = std::getenv("POSE_SHEETS");
    const std::filesystem::path folder =
        chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / "robot-poses";
    std::filesystem::create_directories(folder);
    return folder;
}

class PoseSheets : public PictureTest {
protected:
    void Draw(const Sheet& sheet, const std::filesystem::path& folder) {
        Restart({.screenSize = {1600, 900}});
        auto& camera = AddObject("Camera").SetPosition({0, 1.3f, -20}).Add<Camera>();
        camera.Self().SetLocalEuler({2, 0, 0});
        camera.FieldOfView = 19;
        // Two rows: side on, and from three quarters (from behind on a wall, which would hide the front).
        const float quarter = sheet.setting == Setting::Wall ? 30 : 150;
        for (const auto& [row, yaw, height] : {std::tuple(0, 90.f, 1.5f), {1, quarter, -1.3f}}) {
            if (sheet.setting == Setting::Ground) {
                AddObject("Ground").SetPosition({0, height, 0}).Add<Model>(Ground());
            }
            for (int moment = 0; moment < Moments; ++moment) {
                const float x = (moment - (Moments - 1) / 2.f) * Spacing;
                Object& actor = AddObject("Actor").SetPosition({x, height, 0}).SetLocalEuler({0, yaw, 0});
                actor.Add<Model>(models::Robot());
                if (sheet.setting == Setting::Wall) actor.AddChild("Wall").Add<Model>(Wall());
                auto& animator = actor.Add<Animator>(Playing(sheet.clip));
                animator.ApplyRootMotion = false;
                animator.AlwaysPose = true;
                animator.IgnoreUnboundEvents();
                animator.Speed = 0;
                animator.PlayFrom("Play", float(moment) / Moments);
            }
        }
        Step(2);
        TakePicture();
        SavePng(picture, folder / (std::string(sheet.name) + ".png"));
    }
};

TEST_F(PoseSheets, DISABLED_OfEveryClipOfTheHero) {
    const std::filesystem::path folder = SheetFolder();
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
    for (const Sheet& sheet : sheets) Draw(sheet, folder);
}

}  // namespace
