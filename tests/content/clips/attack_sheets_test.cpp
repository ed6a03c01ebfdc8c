// Contact sheets of the hero's attacks at their key moments, wind-up, blow and follow-through, for the eye
// and not for a check (see support/sheets.h); they go to the folder that ATTACK_SHEETS names. The top row is
// side on, the bottom one from behind and above the right shoulder, as the player sees it.
#include <vector>

#include "content/clips/humanoid/attacks.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/models/kit/model_builder.h"
#include "content/models/people/people.h"
#include "platform/animation/bone_names.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

// Metres between neighbouring figures in a row. Ground takes its width from the same number, so
// the floor grows with the gaps.
constexpr float Spacing = 2.4f;

enum class Holding { Nothing, Pistol, Rifle, Blade };

// Each moment becomes one figure in both rows, so the length of the list sets how many columns a
// sheet has.
struct Sheet {
    const char* name;
    ClipPtr clip;
    std::vector<float> moments;
    Holding holding = Holding::Nothing;
};

ModelData Ground() {
    ModelBuilder m;
    m.Box({Spacing * SheetTest::Moments, .1f, 3}, palette::Silver).On(0, -.1f, 0);
    return m.Finish();
}

// A plain bar out from the fist along the grip, as long as a bat, for seeing where a swing goes.
ModelData Bar() {
    ModelBuilder m;
    m.Box({.05f, .05f, .9f}, palette::Silver).On(0, 0, .4f);
    return m.Finish();
}

class AttackSheets : public SheetTest {
protected:
    AttackSheets() : SheetTest("ATTACK_SHEETS", "robot-attacks") {}

    // The robot's model goes on first, because the right hand is then looked up beneath the actor
    // and used without a check. What is held becomes a child of the hand and so follows it through
    // the pose.
    static void Dress(Object& actor, Holding holding) {
        actor.Add<Model>(models::Robot());
        if (holding == Holding::Nothing) return;
        Object& gun = actor.Find(bones::RightHand)->AddChild("Gun").SetLocalPosition(humanoid::Grip);
        // Nothing has already returned, so the last branch stands for the pistol. A new value of
        // Holding without a branch of its own would show a pistol too.
        gun.Add<Model>(holding == Holding::Blade   ? Bar()
                       : holding == Holding::Rifle ? models::Rifle()
                                                   : models::Pistol());
    }

    void Draw(const Sheet& sheet) {
        Restart({.screenSize = {1600, 900}});
        SheetCamera({0, 1.3f, -22});
        // Each pass lays one row with a floor of its own; at heights 1.5 and -1.3 the rows stand
        // 2.8 apart.
        for (const auto& [yaw, height] : {std::pair(90.f, 1.5f), {25.f, -1.3f}}) {
            AddObject("Ground").SetPosition({0, height, 0}).Add<Model>(Ground());
            const int count = std::ssize(sheet.moments);
            for (int i = 0; i < count; ++i) {
                // Centres the row on x = 0 whatever its length: five moments stand at -4.8, -2.4,
                // 0, 2.4 and 4.8, two at -1.2 and 1.2, and a single one at 0.
                const float x = (i - (count - 1) / 2.f) * Spacing;
                Object& actor = AddObject("Actor").SetPosition({x, height, 0}).SetLocalEuler({0, yaw, 0});
                Dress(actor, sheet.holding);
                // With root motion off, a clip that travels leaves its figure in its own column.
                FreezeAt(actor, sheet.clip, sheet.moments[i]).ApplyRootMotion = false;
            }
        }
        Step(2);
        Save(sheet.name);
    }
};

// GoogleTest skips a test whose name starts with DISABLED_ unless it is told to run those too, so
// a normal run draws no sheets.
TEST_F(AttackSheets, DISABLED_OfEveryAttackOfTheHero) {
    using clips::Grip;
    // A list of {0} is one moment at the clip's start, not an empty list. The launcher is shown
    // with the rifle's model, since Holding has no value for it.
    const Sheet sheets[] = {
        {"jab", clips::Jab(), {0, .16f, .32f, .46f, .72f}},
        {"cross", clips::Cross(), {0, .2f, .38f, .52f, .78f}},
        {"knee", clips::Knee(), {0, .2f, .42f, .56f, .78f}},
        {"spin-kick", clips::SpinKick(), {.2f, .38f, .5f, .62f, .8f}},
        {"slash", clips::Slash(), {0, .28f, .5f, .68f, .9f}, Holding::Blade},
        {"back-slash", clips::BackSlash(), {0, .28f, .5f, .68f, .9f}, Holding::Blade},
        {"overhead", clips::Overhead(), {0, .32f, .5f, .68f, .9f}, Holding::Blade},
        {"guns-held", clips::HoldGun(Grip::Pistol), {0}, Holding::Pistol},
        {"guns-aimed", clips::AimGun(Grip::Pistol), {0}, Holding::Pistol},
        {"rifle-held", clips::HoldGun(Grip::TwoHanded), {0}, Holding::Rifle},
        {"rifle-aimed", clips::AimGun(Grip::TwoHanded), {0}, Holding::Rifle},
        {"launcher-aimed", clips::AimGun(Grip::Launcher), {0, .5f}, Holding::Rifle},
        {"reload", clips::ReloadGun(), {.15f, .3f, .48f, .76f, .9f}, Holding::Rifle},
        {"rode-smash", clips::RodeSmash(), {.2f, .38f, .47f, .55f, .8f}},
        {"thunder", clips::Thunder(), {.14f, .22f, .4f, .78f, .9f}},
        {"shark", clips::Shark(), {.22f, .38f, .5f, .64f, .8f}},
        {"tornado", clips::Tornado(), {.15f, .38f, .6f, .8f, .92f}},
        {"run-smash", clips::RunSmash(), {.1f, .22f, .34f, .45f, .6f}},
        {"super-kick", clips::SuperKick(), {.22f, .35f, .42f, .55f, .72f}},
        {"attrection", clips::Attrection(), {.18f, .38f, .55f, .75f, .88f}},
        {"fire-ball", clips::FireBall(), {.2f, .45f, 1}},
        {"fire-ball-throw", clips::FireBallThrow(), {0, .05f, .12f, .3f, .6f}},
        {"fire-torch", clips::FireTorch(), {.15f, .28f, .55f, .82f, .95f}},
        {"run-attack", clips::RunAttack(), {.1f, .23f, .36f, .49f, .62f}},
        {"weather-attack", clips::WeatherAttack(), {.2f, .42f, .62f, .84f, .95f}},
        {"change-cloth", clips::ChangeCloth(), {.3f, .45f, .55f, .75f, .9f}},
    };
    for (const Sheet& sheet : sheets) Draw(sheet);
}

}  // namespace
