#include "content/population/foes_foot.h"
#include "platform/scene/spawn.h"
#include "support/fight_test.h"
#include "support/sheets.h"
#include "world/enemies/enemy_ai_pre.h"

namespace {

// One special attack as a player starts it from its button, and the moment, from the press, when it looks
// its best.
struct Special {
    const char* picture;
    const char* button;
    std::chrono::duration<double> peak;
    std::chrono::duration<double> hold = .1s;
    // Metres ahead of the robot, along the crosshair's line, of the nearest soldier.
    float ahead = 4;
    // The crosshair settles before the soldiers are put under it.
    bool aimed = false;
};

const Special Specials[] = {
    {.picture = "super-kick", .button = "SuperKick", .peak = .4s, .ahead = 1.4f},
    {.picture = "ground-smash", .button = "RodeSmash", .peak = 1s},
    {.picture = "thunder", .button = "ThunderAttack", .peak = .7s, .ahead = 6},
    {.picture = "laser-eye", .button = "LazerEye", .peak = 1.2s, .hold = 1.5s, .ahead = 10, .aimed = true},
    {.picture = "fire-ball", .button = "FireThrow", .peak = 1.25s, .ahead = 9},
    {.picture = "shark", .button = "SharkAttack", .peak = .6s},
    {.picture = "tornado-form", .button = "Tornado", .peak = 1.2s, .ahead = 3},
    {.picture = "attraction", .button = "AttractionAttackInput", .peak = .7s, .ahead = 3},
    {.picture = "run-smash", .button = "RunAttack", .peak = .8s, .ahead = 5},
    {.picture = "weather", .button = "WeatherEffectInput", .peak = .8s, .ahead = 7},
    {.picture = "missile-run", .button = "RunMizzileAttackInput", .peak = 1s, .ahead = 15},
    {.picture = "tornado-attack", .button = "TornadoAttack", .peak = .9s, .ahead = 3},
    {.picture = "fire-torch", .button = "FireTorch", .peak = 1.3s, .hold = 1s, .ahead = 2.5f},
    {.picture = "cloth-change", .button = "ChangeCloth", .peak = 1.1s, .ahead = 5},
};

class CombatPictures : public FightTest {
protected:
    static constexpr const char* Variable = "COMBAT_PICTURES";

    // Three soldiers on the street ahead: one on the crosshair's line, two a little behind it on either side.
    void SoldiersAhead(float metres) {
        const Spot spot = OnTheCrosshairLine(metres);
        const Vec3 side = Cross(Vec3(0, 1, 0), spot.ahead);
        uint32_t seed = 0;
        for (const Vec2& offset : {Vec2(0, 0), Vec2(-1.8f, 1.2f), Vec2(1.8f, 1.2f)}) {
            const Vec3 place = spot.place + side * offset.x + spot.ahead * offset.y;
            Object& soldier = Spawn(foes::Soldier(++seed), place, LookRotation(-spot.ahead));
            // Standing targets: their shots would streak across the pictures.
            soldier.Get<EnemyAIPre>()->Disable();
        }
        game->Step();
    }

    // The fan shut, so that it hides nothing of the attack. Answers the frames that it took.
    int CloseFan() {
        if (!Touchable("SuperKick")) return 0;
        Tap("Attacks", 2);
        return 2;
    }

    // Plays the attack from the press, letting go when it is held long enough, and keeps its peak.
    void Picture(const Special& special) {
        if (!special.aimed) SoldiersAhead(special.ahead);
        const Vec2 point = PressAttack(special.button);
        int frames = 1;
        const auto played = [&] { return Duration(frames * 1.0 / Driver::FramesPerSecond); };
        if (special.aimed) {
            Wait(AimSettles);
            frames += int(std::lround(AimSettles.count() * Driver::FramesPerSecond));
            SoldiersAhead(special.ahead);
            ++frames;
        }
        bool held = true;
        while (played() < special.peak) {
            if (held && played() >= special.hold) {
                LetGo(point);
                // Shut while it is held, the fan would let go of the button.
                frames += 1 + CloseFan();
                held = false;
            } else {
                game->Step();
                ++frames;
            }
        }
        KeepIfAsked(game->Draw().picture, Variable, special.picture);
    }
};

TEST_F(CombatPictures, DISABLED_EachSpecialAttackAtItsPeak) {
    SheetFolder(Variable, "combat-pictures");
    for (const Special& special : Specials) {
        SCOPED_TRACE(special.picture);
        // A fresh city for each attack, so that nothing of the one before is left in its picture: no smoke,
        // no fallen soldiers, no police come after them.
        LaunchFight();
        Picture(special);
    }
}

}  // namespace
