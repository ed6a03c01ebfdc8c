// Pictures of the robot's area attacks at their height, for the eye and not for a check (see
// support/sheets.h); they go to the folder that EFFECT_SHEETS names.
#include "content/effects/specials/area_attacks.h"
#include "content/models/characters/robot.h"
#include "content/models/kit/model_builder.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

void SculptSquare(ModelBuilder& m) {
    m.Box({70, .1f, 70}, palette::Slate).At(0, -.05f, 0);
    for (float x : {-12.f, 12.f}) m.Box({.2f, .02f, 70}, palette::White).At(x, 0, 0);
}

class AreaAttackSheets : public SheetTest {
protected:
    AreaAttackSheets() : SheetTest("EFFECT_SHEETS", "effect-sheets") {}

    // The robot at the middle of a square of road, the effect round it, seen from a little above.
    void Stage(const Template& effect, float seconds, float distance) {
        Look({distance * .4f, distance * .35f, -distance * .55f}, {0, 2.5f, 2}, 50);
        AddObject("Square").Add<Model>(Built<SculptSquare>());
        Object& robot = AddObject("Robot");
        robot.Add<Model>(models::Robot());
        robot.AddChild("Effect", effect);
        Wait(1s * seconds);
    }
};

TEST_F(AreaAttackSheets, DISABLED_OfEachAttackAtItsHeight) {
    const struct {
        const char* name;
        void (*effect)(Object&);
        float at;        // seconds after it is shown
        float distance;  // how far to stand back
    } all[] = {
        {"ground-smash", effects::GroundSmashShock, .2f, 34},
        {"thunder", effects::ThunderStrike, .52f, 44},
        {"shark-circling", effects::SharkBurst, .35f, 24},
        {"shark", effects::SharkBurst, .72f, 30},
        {"tornado", effects::TornadoWhirl, .9f, 26},
        {"run-smash", effects::RunSmashTrail, .25f, 28},
        {"cloth-change-glow", effects::ClothChangeGlow, .7f, 10},
        {"cloth-change-blast", effects::ClothChangeBlast, .12f, 34},
    };
    for (const auto& [name, effect, at, distance] : all) {
        Stage(effect, at, distance);
        Save(name);
    }
}

}  // namespace
