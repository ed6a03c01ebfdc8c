// Contact sheets of the hero's eagle and dragon in flight, for the eye and not for a check (see
// support/sheets.h); they go to the folder that POSE_SHEETS names.
#include "content/clips/winged/dragon.h"
#include "content/models/creatures/hero_dragon.h"
#include "content/models/creatures/robot_eagle.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

class FlyerSheets : public SheetTest {
protected:
    FlyerSheets() : SheetTest("POSE_SHEETS", "creature-poses") {}

    void Draw(const char* name, const ModelData& model, const ClipPtr& clip, float spacing) {
        Restart({.screenSize = {1600, 900}});
        const float scale = spacing / 1.6f;
        SheetCamera(Vec3(0, 1.1f, -20) * scale);
        for (const auto& [yaw, height] : {std::pair(90.f, 1.1f), {140.f, -1.f}}) {
            LayMoments(clip, Vec3(0, height * scale, 0), yaw, spacing,
                       [&](Object& actor) { actor.Add<Model>(model); });
        }
        Step(2);
        Save(name);
    }
};

TEST_F(FlyerSheets, DISABLED_OfTheEagleAndTheDragonInFlight) {
    const ModelData eagle = models::RobotEagle(), dragon = models::HeroDragon();
    Draw("hero-eagle-hover", eagle, clips::DragonHover(), 4.4f);
    Draw("hero-eagle-fly", eagle, clips::DragonFlyAhead(), 4.4f);
    Draw("hero-eagle-attack", eagle, clips::DragonAttack(), 4.4f);
    Draw("hero-dragon-hover", dragon, clips::DragonHover(), 10);
    Draw("hero-dragon-fly", dragon, clips::DragonFlyAhead(), 10);
    Draw("hero-dragon-attack", dragon, clips::DragonAttack(), 10);
}

}  // namespace
