// Contact sheets of the clips of Lirra, the crocodile and the snake, for the eye and not for a check (see
// support/sheets.h); they go to the folder that POSE_SHEETS names. Each shows a clip at even moments, side
// on and from three quarters.
#include "content/clips/animals/crocodile_clips.h"
#include "content/clips/animals/lirra_clips.h"
#include "content/clips/animals/snake_clips.h"
#include "content/models/creatures/crocodile.h"
#include "content/models/creatures/lirra.h"
#include "content/models/creatures/snake.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

struct Sheet {
    const char* name;
    ModelData model;
    ClipPtr clip;
    // Metres between moments; the camera stands back to match.
    float spacing;
};

class BeastSheets : public SheetTest {
protected:
    BeastSheets() : SheetTest("POSE_SHEETS", "creature-poses") {}

    // From above as well, for a beast that moves in waves along the ground.
    void Draw(const Sheet& sheet, bool fromAbove = false) {
        Restart({.screenSize = {1600, 900}});
        const float scale = sheet.spacing / 1.6f;
        if (fromAbove) {
            auto& camera = AddObject("Camera").SetPosition(Vec3(0, 14, -12) * scale).Add<Camera>();
            camera.Self().SetLocalEuler({50, 0, 0});
            camera.FieldOfView = 19;
        } else {
            SheetCamera(Vec3(0, 1.1f, -20) * scale);
        }
        for (const auto& [yaw, height] : {std::pair(90.f, 1.1f), {140.f, -1.f}}) {
            LayMoments(sheet.clip, Vec3(0, height * scale, 0), yaw, sheet.spacing,
                       [&](Object& actor) { actor.Add<Model>(sheet.model); });
        }
        Step(2);
        Save(sheet.name);
    }
};

// Close up, at rest and at one moment of a clip, from the front quarter and from above.
TEST_F(BeastSheets, DISABLED_Portraits) {
    const ClipPtr still = std::make_shared<const Clip>(Clip::Loop(1));
    const struct {
        const char* name;
        ModelData model;
        ClipPtr clip;
        float moment;
        // For the camera's distance.
        float size;
    } portraits[] = {{"snake", models::Snake(), still, 0, 3.6f},
                     {"snake-poised", models::Snake(), creatures::SnakeClips().idle, 0, 2},
                     {"snake-striking", models::Snake(), creatures::SnakeClips().action, .36f, 2},
                     {"lirra", models::Lirra(), still, 0, 1.8f},
                     {"crocodile", models::Crocodile(), still, 0, 2.9f},
                     {"crocodile-gaping", models::Crocodile(), creatures::CrocodileClips().action, .3f, 2}};
    for (const auto& [name, model, clip, moment, size] : portraits) {
        for (const auto& [view, eye] : {std::pair("front", Vec3(1.2f, .7f, 1.3f)),
                                        {"top", Vec3(.3f, 1.6f, -.4f)},
                                        {"side", Vec3(1.7f, .25f, .4f)},
                                        {"face", Vec3(.15f, .35f, 1.8f)}}) {
            const Vec3 centre = (model.mesh->Extent().min + model.mesh->Extent().max) / 2.f;
            Look(centre + eye * size * 1.3f, centre, 30);
            Object& actor = AddObject("Actor");
            actor.Add<Model>(model);
            FreezeAt(actor, clip, moment);
            Step(2);
            Save(std::string(name) + "-" + view);
        }
    }
}

TEST_F(BeastSheets, DISABLED_OfEveryClipOfLirraTheCrocodileAndTheSnake) {
    const struct {
        const char* name;
        ModelData model;
        AnimalClips clips;
        float spacing;
        bool fromAbove;
    } beasts[] = {{"lirra", models::Lirra(), creatures::LirraClips(), 2, false},
                  {"crocodile", models::Crocodile(), creatures::CrocodileClips(), 3, false},
                  {"snake", models::Snake(), creatures::SnakeClips(), 3, false},
                  {"snake-above", models::Snake(), creatures::SnakeClips(), 3, true}};
    for (const auto& [name, model, clips, spacing, fromAbove] : beasts) {
        for (const auto& [clip, move] : {std::pair(clips.idle, "idle"),
                                         {clips.move, "move"},
                                         {clips.runFast, "run"},
                                         {clips.action, "action"},
                                         {clips.jump, "jump"},
                                         {clips.jumpBothLegs, "jump-both"},
                                         {clips.death, "death"}})
            Draw({(std::string(name) + "-" + move).c_str(), model, clip, spacing}, fromAbove);
    }
}

}  // namespace
