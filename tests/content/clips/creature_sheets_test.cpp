// Contact sheets of the creatures' clips, for the eye and not for a check (see support/sheets.h); they go to
// the folder that POSE_SHEETS names. Each shows a clip at even moments, side on and from three quarters.
#include "content/clips/quadruped/dog.h"
#include "content/clips/winged/dragon.h"
#include "content/models/creatures/attack_dog.h"
#include "content/models/creatures/dragon.h"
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

class CreatureSheets : public SheetTest {
protected:
    CreatureSheets() : SheetTest("POSE_SHEETS", "creature-poses") {}

    void Draw(const Sheet& sheet) {
        Restart({.screenSize = {1600, 900}});
        const float scale = sheet.spacing / 1.6f;
        SheetCamera(Vec3(0, 1.1f, -20) * scale);
        for (const auto& [yaw, height] : {std::pair(90.f, 1.1f), {140.f, -1.f}}) {
            LayMoments(sheet.clip, Vec3(0, height * scale, 0), yaw, sheet.spacing,
                       [&](Object& actor) { actor.Add<Model>(sheet.model); });
        }
        Step(2);
        Save(sheet.name);
    }
};

TEST_F(CreatureSheets, DISABLED_OfEveryClipOfTheDogAndTheDragon) {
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
    for (const Sheet& sheet : sheets) Draw(sheet);
}

}  // namespace
