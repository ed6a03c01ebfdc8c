// Pictures for the eye and not for a check: contact sheets of clips, line-ups of models, effects at their
// height. They are disabled tests, run by name with --gtest_also_run_disabled_tests, and they write to the
// folder that a variable of the environment names, or to a folder of the system's temporary one.
//
//     class DogSheets : public SheetTest {
//     protected:
//         DogSheets() : SheetTest("DOG_SHEETS", "dog-sheets") {}
//     };
//
//     TEST_F(DogSheets, DISABLED_OfTheTrot) {
//         LayMoments(clips::DogTrot(), {0, 1, 0}, 90, 1.6f, [](Object& dog) {
//         dog.Add<Model>(models::AttackDog()); }); SheetCamera({0, 1.1f, -20}); Step(2); Save("dog-trot");
//     }
//
// A test that checks its picture can keep it too, when asked: `KeepIfAsked(picture, "LIRRA_PICTURES", name)`.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/render/camera.h"
#include "support/picture_test.h"

// The folder that `variable` names, or `fallback` in the system's temporary folder; made if it is missing.
inline std::filesystem::path SheetFolder(const char* variable, const char* fallback) {
    const char* chosen = std::getenv(variable);
    const std::filesystem::path folder =
        chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / fallback;
    std::filesystem::create_directories(folder);
    return folder;
}

// Saves `picture` as `name`.png in the folder that `variable` names, and only when it names one.
inline void KeepIfAsked(const Bitmap& picture, const char* variable, const std::string& name) {
    if (const char* folder = std::getenv(variable))
        SavePng(picture, std::filesystem::path(folder) / (name + ".png"));
}

// Plays `clip` on the spot, whether or not a camera sees it, with nobody to answer its events.
inline Animator& PoseInPlace(Object& actor, const ClipPtr& clip) {
    auto& animator = actor.Add<Animator>(Playing(clip));
    animator.ApplyRootMotion = false;
    animator.AlwaysPose = true;
    animator.IgnoreUnboundEvents();
    return animator;
}

// Holds `actor` still at `moment` of `clip`, from 0 at its start to 1 at its end.
inline Animator& FreezeAt(Object& actor, const ClipPtr& clip, float moment) {
    Animator& animator = PoseInPlace(actor, clip);
    animator.Speed = 0;
    animator.PlayFrom("Play", moment);
    return animator;
}

class SheetTest : public PictureTest {
public:
    // How many moments of a clip a row of a contact sheet shows.
    static constexpr int Moments = 5;

protected:
    SheetTest(const char* variable, const char* fallback) : folder(SheetFolder(variable, fallback)) {}

    // A row of actors `spacing` apart along x and centred on `centre`, each turned by `yaw`, grown by
    // `scale`, given its looks by `dress` and frozen at an even moment of `clip`.
    template <class Dress>
    void LayMoments(const ClipPtr& clip, Vec3 centre, float yaw, float spacing, Dress&& dress,
                    float scale = 1) {
        for (int moment = 0; moment < Moments; ++moment) {
            const float x = (moment - (Moments - 1) / 2.f) * spacing;
            Object& actor = AddObject("Actor").SetPosition(centre + Vec3(x, 0, 0)).SetLocalEuler({0, yaw, 0});
            actor.SetLocalScale(Vec3(scale));
            dress(actor);
            FreezeAt(actor, clip, float(moment) / Moments);
        }
    }

    // Looks at a contact sheet square on from `eye`, a little from above, with a long lens.
    static void SheetCamera(Vec3 eye) {
        auto& camera = AddObject("Camera").SetPosition(eye).Add<Camera>();
        camera.Self().SetLocalEuler({2, 0, 0});
        camera.FieldOfView = 19;
    }

    // Starts afresh on a 900 by 600 screen, with a camera at `from` looking at `at`.
    void Look(Vec3 from, Vec3 at, float fieldOfView) {
        Restart({.screenSize = {900, 600}});
        AddObject("Camera").SetPosition(from).LookAt(at).Add<Camera>().FieldOfView = fieldOfView;
    }

    // Draws the scene as it stands and writes it to the folder as `name`.png.
    void Save(const std::string& name) {
        TakePicture();
        SavePng(picture, folder / (name + ".png"));
    }

    const std::filesystem::path folder;
};
