// Contact sheets of the street's fighters and their moves, side on as the secret mode's camera sees them, for
// the eye and not for a check (see support/sheets.h); they go to the folder that BRAWL_SHEETS names.
#include "content/clips/brawl/brawl.h"
#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/effects/street_blows.h"
#include "content/models/brawlers/brawlers.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/models/kit/model_builder.h"
#include "content/scenes/secret_mode/street_fighters.h"
#include "platform/animation/bone_names.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

using namespace clips::brawl;

constexpr float Spacing = 2.2f;

ModelData Ground() {
    ModelBuilder m;
    m.Box({Spacing * SheetTest::Moments + 2, .1f, 3}, palette::Slate).On(0, -.1f, 0);
    return m.Finish();
}

struct Dress {
    const char* name;
    std::vector<ModelData> models;
    float scale;
};

std::vector<Dress> Gang() {
    return {{"hero", {models::Robot(), models::StreetWraps()}, 1},
            {"thug", {models::Thug()}, models::ThugScale},
            {"bruiser", {models::Bruiser()}, models::BruiserScale},
            {"kicker", {models::Kicker()}, models::KickerScale},
            {"boss", {models::GangBoss()}, models::BossScale}};
}

class BrawlSheets : public SheetTest {
protected:
    BrawlSheets() : SheetTest("BRAWL_SHEETS", "brawl-sheets") {}

    // From the street's side, on the near side of the road, so that facing -x is facing the screen's right.
    static void StreetCamera() {
        auto& camera =
            AddObject("Camera").SetPosition({0, 1.3f, 20}).SetLocalEuler({2, 180, 0}).Add<Camera>();
        camera.FieldOfView = 19;
    }

    // Two rows of one clip: the hero above, `other` below, both facing the right of the screen.
    void Draw(const char* name, const ClipPtr& clip, const Dress& other) {
        Restart({.screenSize = {1600, 900}});
        StreetCamera();
        for (const auto& [dress, height] : {std::pair(Gang()[0], 1.5f), {other, -1.6f}}) {
            AddObject("Ground").SetPosition({0, height, 0}).Add<Model>(Ground());
            LayMoments(
                clip, {0, height, 0}, -90, -Spacing,
                [&](Object& actor) {
                    for (const ModelData& model : dress.models) actor.Add<Model>(model);
                },
                dress.scale);
        }
        Step(2);
        Save(name);
    }
};

TEST_F(BrawlSheets, DISABLED_OfEveryMove) {
    const auto gang = Gang();
    const struct {
        const char* name;
        ClipPtr clip;
        int other;
    } sheets[] = {
        {"stance", Stance(), 1},
        {"walk", GuardedWalk(HeroWalkSpeed), 2},
        {"guard", Guard(), 3},
        {"block", Block(), 1},
        {"jab", clips::Jab(), 1},
        {"cross", clips::Cross(), 2},
        {"uppercut", Uppercut(), 4},
        {"front-kick", FrontKick(), 3},
        {"round-kick", RoundKick(), 3},
        {"flying-kick", FlyingKick(), 3},
        {"running-punch", RunningPunch(), 2},
        {"running-kick", RunningKick(), 3},
        {"ground-punch", GroundPunch(), 1},
        {"ground-kick", GroundKick(), 2},
        {"bat-swing", BatSwing(), 1},
        {"throw", Throw(), 4},
        {"pick-up", PickUp(), 1},
        {"hit-high", HitHigh(), 1},
        {"hit-low", HitLow(), 2},
        {"knocked-up", KnockedUp(), 3},
        {"knocked-down", KnockedDown(), 3},
        {"knocked-flat", KnockedFlat(), 2},
        {"hit-lying", HitLying(), 1},
        {"get-up", clips::GetUp(), 2},
        {"boss-slam", BossSlam(), 4},
        {"boss-swipe", BossSwipe(), 4},
        {"run", clips::Run(), 1},
        {"jump", clips::Jump(), 1},
    };
    for (const auto& sheet : sheets) Draw(sheet.name, sheet.clip, gang[sheet.other]);
}

// The hero with what it holds, in the moves that use it.
TEST_F(BrawlSheets, DISABLED_WithWhatTheHeroHolds) {
    const struct {
        const char* name;
        ClipPtr clip;
        Template held;
    } sheets[] = {{"bat-swing-held", BatSwing(), street_fighters::BatInHand()},
                  {"throw-held", Throw(), street_fighters::SpecialWeaponInHand()}};
    for (const auto& sheet : sheets) {
        Restart({.screenSize = {1600, 450}});
        StreetCamera();
        AddObject("Ground").Add<Model>(Ground());
        LayMoments(sheet.clip, {0, 0, 0}, -90, -Spacing, [&](Object& actor) {
            actor.Add<Model>(models::Robot());
            Object& grip = actor.Find(bones::RightHand)->AddChild("Grip").SetLocalPosition(humanoid::Grip);
            Spawn(sheet.held, grip.SetLocalEuler({90, 0, 0}));
        });
        Step(2);
        Save(sheet.name);
    }
}

// The blow's spark, the guard's flash and the two dusts, each at the height that the fighters show it, a
// moment after it starts.
TEST_F(BrawlSheets, DISABLED_Effects) {
    Restart({.screenSize = {1600, 450}});
    StreetCamera();
    AddObject("Ground").Add<Model>(Ground());
    const std::pair<Template, float> shown[] = {{effects::BlowSpark(), 1.6f},
                                                {effects::GuardFlash(), 1.3f},
                                                {effects::LandingDust(), .13f},
                                                {effects::JumpDust(), .13f}};
    for (int i = 0; i < 4; ++i) {
        const float x = (1.5f - i) * Spacing;
        Object& actor = AddObject("Hero").SetPosition({x + .5f, 0, 0}).SetLocalEuler({0, -90, 0});
        actor.Add<Model>(models::Robot());
        FreezeAt(actor, Stance(), 0);
        Spawn(shown[i].first, Vec3(x, shown[i].second, 0));
    }
    Step(3);
    Save("effects");
}

// The five side by side in their stance, side on and from three quarters.
TEST_F(BrawlSheets, DISABLED_LineUp) {
    Restart({.screenSize = {1600, 900}});
    StreetCamera();
    const auto gang = Gang();
    for (const auto& [yaw, height] : {std::pair(-90.f, 1.6f), {-30.f, -1.5f}}) {
        AddObject("Ground").SetPosition({0, height, 0}).Add<Model>(Ground());
        for (int i = 0; i < std::ssize(gang); ++i) {
            Object& actor = AddObject(gang[i].name).SetPosition({(2 - i) * Spacing, height, 0});
            actor.SetLocalEuler({0, yaw, 0}).SetLocalScale(Vec3(gang[i].scale));
            for (const ModelData& model : gang[i].models) actor.Add<Model>(model);
            FreezeAt(actor, Stance(), 0);
        }
    }
    Step(2);
    Save("line-up");
}

}  // namespace
