// The health bars and shadows as the player sees them on the street at night: a shadow under a standing
// fighter and none under one high in the air, the hero's bar with portrait and name, and a bar over an
// enemy's head that empties as it is hit. Set LIRRA_PICTURES to a folder to keep the picture.
#include "content/clips/humanoid/locomotion.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/kit/model_builder.h"
#include "content/palette.h"
#include "content/screens/theme.h"
#include "content/skies.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/support/blob_shadow.h"
#include "gameplay/secret_mode/support/hud_health_bar.h"
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/model.h"
#include "platform/ui/widgets.h"
#include "platform/ui/world_canvas.h"
#include "support/sheets.h"

namespace {

using namespace secret_mode;

void SculptRoad(ModelBuilder& m) { m.Box({14, .2f, 6}, palette::Slate).At(0, -.1f, 0); }

class StreetLooks : public PictureTest {
protected:
    StreetLooks() {
        AddObject("Sky").Add<Atmosphere>().Sky = skies::Night;
        camera = AddObject("Camera").SetPosition({0, 2.2f, 7}).LookAt({0, 1, 0}).Add<Camera>();
        camera->FieldOfView = 45;
        Object& road = AddObject("Road");
        road.SetLayer(street_layers::Environment).Add<Model>(Built<SculptRoad>());
        road.Add<BoxCollider>(Vec3(14, .2f, 6), Vec3(0, -.1f, 0));
    }

    // Facing along the street, towards smaller x, or back.
    HealthSystem& AddFighter(const char* name, const char* tag, Vec3 at, float turn) {
        Object& fighter = AddObject(name);
        fighter.SetTag(tag).SetPosition(at).SetLocalEuler({0, turn, 0});
        fighter.Add<Model>(models::EnemyRobot());
        FreezeAt(fighter, clips::Idle(), 0);
        SimpleBlobShadow& shadow = fighter.Add<SimpleBlobShadow>();
        shadow.FollowBone = fighter.Find("Hips");
        shadow.GroundLayerMask = street_layers::Solid;
        HealthSystem& health = fighter.Add<HealthSystem>();
        health.PlayerName = name;
        return health;
    }

    // Over the fighter's head, as the gang's own.
    Slider& AddOverheadBar(HealthSystem& health) {
        Object& canvas = health.Self().AddChild("HealthCanvas").SetLocalPosition({0, 2.4f, 0});
        canvas.Add<WorldCanvas>(Vec2(120, 16));
        Slider& gauge = theme::AddGauge(canvas, "Hp", palette::Red, {.size = {120, 16}});
        UIHUDHealthBar& bar = canvas.Add<UIHUDHealthBar>();
        bar.HpSlider = gauge;
        return gauge;
    }

    void AddPlayerBar() {
        Object& hud = theme::AddCanvas("Hud", theme::Tier::Hud);
        Object& panel = theme::AddPlaced(hud, "PlayerHealth", {anchor::TopLeft, {24, -24}, {360, 96}});
        UIHUDHealthBar& bar = panel.Add<UIHUDHealthBar>();
        bar.isPlayer = true;
        bar.playerPortrait = theme::AddIcon(panel, "face", {anchor::Left, {0, 0}, {80, 80}});
        bar.nameField = theme::AddCallout(panel, "Name", "", {anchor::TopLeft, {96, 0}, {260, 40}});
        bar.HpSlider = theme::AddGauge(panel, "Hp", palette::Green, {anchor::BottomLeft, {96, 8}, {260, 24}});
    }

    Color At(Vec3 point) { return PixelAt(Vec2(camera->WorldToScreen(point))); }

    Ref<Camera> camera;
};

float Brightness(Color c) { return c.r + c.g + c.b; }

TEST_F(StreetLooks, AStandingFighterHasAShadowAndItsBarEmptiesFromTheRight) {
    HealthSystem& hero = AddFighter("Lirra", "Player", {2.5f, 0, 0}, -90);
    hero.HUDPortrait = Sprite::Icon("smart_toy");
    HealthSystem& thug = AddFighter("Dax", "Enemy", {-1.5f, 0, 0}, 90);
    HealthSystem& flier = AddFighter("Flier", "Enemy", {-4.5f, 3, 0}, 90);
    const Slider& overhead = AddOverheadBar(thug);
    AddPlayerBar();
    Step(2);
    hero.SubstractHealth(4);
    thug.SubstractHealth(12);
    flier.SubstractHealth(2);
    Step(2);
    TakePicture(Widgets::BuildOverlay());
    KeepIfAsked(picture, "LIRRA_PICTURES", "street-bars-and-shadows");

    EXPECT_FLOAT_EQ(overhead.Value(), .4f) << "its own fighter's alone";
    // Behind the heels, where the shadow reaches out from under the body; the screen's left is +x.
    const Vec3 besideFeet{-1.9f, 0, 0.2f}, belowFlier{-4.5f, 0, 0.2f};
    const Color shaded = At(besideFeet), open = At(belowFlier);
    const Vec3 bar = thug.Self().Position() + Vec3(0, 2.4f, 0);
    EXPECT_GT(At(bar + Vec3(0.4f, 0, 0)).r, 0.5f) << "the left is still red";
    EXPECT_LT(At(bar - Vec3(0.4f, 0, 0)).r, 0.5f) << "the right has emptied";

    for (const auto& shadow : FindAllComponents<SimpleBlobShadow>()) shadow->Disable();
    TakePicture();
    EXPECT_LT(Brightness(shaded), Brightness(At(besideFeet)) * 0.85f)
        << "a shadow beside the standing one's feet";
    EXPECT_NEAR(Brightness(open), Brightness(At(belowFlier)), 0.02f) << "none under the one high up";
}

}  // namespace
