// Contact sheets of the creatures' clips, for the eye and not for a check. Run it by name with
// --gtest_also_run_disabled_tests; the sheets go to the folder that POSE_SHEETS names, or to a folder of the
// system's temporary one. Each shows a clip at even moments, side on and from three quarters.
#include <cstdlib>
#include <filesystem>

#include "content/clips/quadruped/dog.h"
#include "content/clips/winged/dragon.h"
#include "content/models/creatures/attack_dog.h"
#include "content/models/creatures/dragon.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/picture_test.h"

namespace {

constexpr int Moments = 5;

struct Sheet {
    const char* name;
    ModelData model;
    ClipPtr clip;
    // Metres between moments; the camera stands back to match.
    float spacing;
};

class CreatureSheets : public PictureTest {
protected:
    void Draw(const Sheet& sheet, const std::filesystem::path& folder) {
        Restart({.screenSize = {1600, 900}});
        const float scale = sheet.spacing / 1.6f;
        auto& camera = AddObject("Camera").SetPosition(Vec3(0, 1.1f, -20) * scale).Add<Camera>();
        camera.Self().SetLocalEuler({2, 0, 0});
        camera.FieldOfView = 19;
        for (const auto& [yaw, height] : {std::pair(90.f, 1.1f), {140.f, -1.f}}) {
            for (int moment = 0; moment < Moments; ++moment) {
                const float x = (moment - (Moments - 1) / 2.f) * sheet.spacing;
                Object& actor =
                    AddObject("Actor").SetPosition(Vec3(x, height * scale, 0)).SetLocalEuler({0, yaw, 0});
                actor.Add<Model>(sheet.model);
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

TEST_F(CreatureSheets, DISABLED_OfEveryClipOfTheDogAndTheDragon) {
    const char* chosen = std::getenv("POSE_SHEETS");
    const std::filesystem::path folder =
        chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / "creature-poses";
    std::filesystem::create_directories(folder);
    const ModelData dog = models::AttackDog(), dragon = models::Dragon();
    const Sheet sheets[] = {
        {"dog-idle", dog, clips::DogIdle(), 1.6f},
        {"dog-trot", dog, clips::DogTrot(), 1.6f},
        {"dog-gallop", dog, clips::DogGallop(), 1.6f},
        {"dog-attack", dog, clips::DogAttack(), 1.6f},
        {"dog-hit", dog, clips::DogHit(), 1.6f},
        {"dog-die", dog, clips::DogDie(), 1.6f},
        {"dragon-hover", dragon, clips::DragonHover(), 13},
        {"dragon-fly", dragon, clips::DragonFlyAhead(), 13},
        {"dragon-glide", dragon, clips::DragonGlide(), 13},
        {"dragon-attack", dragon, clips::DragonAttack(), 13},
        {"dragon-hit", dragon, clips::DragonHit(), 13},
        {"dragon-die", dragon, clips::DragonDie(), 13},
    };
    for (const Sheet& sheet : sheets) Draw(sheet, folder);
}

}  // namespace
