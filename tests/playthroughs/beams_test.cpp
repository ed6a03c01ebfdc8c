#include "character/health/health.h"
#include "character/hub/robot_controller.h"
#include "combat/aim/aim_lock_controller.h"
#include "combat/specials/beams/lazer.h"
#include "core/layers.h"
#include "gameplay/manager/game_manager.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/physics/collider.h"
#include "platform/ui/widget.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

using Beams = GameTest;

TEST_F(Beams, InTheCityTheEyeBeamBurnsWhatTheRobotLooksAt) {
    Launch({.size = {1280, 720}, .scene = "GamePlayMain"});
    GameManager::Instance->PlayerInvincible = true;
    Wait(1s);
    const Ref<Object> robot = FindHeroModel();
    ASSERT_TRUE(robot);
    // The eye's button, as the heads-up display will offer it.
    Object& button =
        AddWidget(*FindNamed("RobotControls"), "LazerEye").Pin(anchor::Left, {100, 0}, {90, 90}).Self();
    button.Add<TouchButton>("LazerEye");
    button.Add<Hotkey>("L");

    const Ray aim = AimLockController::instance->GetRayFromPlayerCamera();
    Object& target = AddObject("Target").SetPosition(aim.PointAt(14)).SetLayer(layers::Characters);
    target.Add<BoxCollider>(Vec3(2, 3, 2));
    target.Add<Zorvik::Health>().maxHealth = 100000;
    Wait(0.1s);
    game->Key("L", true);
    Wait(1s);
    EXPECT_TRUE(robot->Get<Zorvik::RobotController>()->lazerEyeActive);
    const float perStep = robot->GetInTree<Lazer>(Search::All)->lazerDamage;
    EXPECT_NEAR(100000 - target.Get<Zorvik::Health>()->currentHealth, perStep * 50, perStep * 2)
        << "a second";
    KeepIfAsked(game->Draw().picture, "BEAM_SHEETS", "city-laser");
    game->Key("L", false);
    Wait(0.1s);
    EXPECT_FALSE(robot->Get<Zorvik::RobotController>()->lazerEyeActive);
}

}  // namespace
