/*
 * Shoots six kinds of target twice and checks the flash on the body's model after each shot. The
 * table supplies a name and a builder for each kind, and one test runs over them all, sending the
 * hit to the root while reading the model on a child.
 */
#include "world/enemies/hit_flash.h"

#include "platform/render/cards.h"
#include "platform/render/model.h"
#include "world/enemies/bot_robot_health.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/flying_tank_health.h"
#include "world/enemies/police_car_health.h"
#include "world/enemy_fixture.h"
#include "world/pedestrians/civilian_health.h"
#include "world/traffic/traffic_car_health.h"

namespace {

// Each kind with its body on a child, as content builds them, and health for two shots.
struct Kind {
    // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    std::function<void(Object&)> build;
};

const Kind Kinds[] = {
    {"soldier", [](Object& body) { body.Add<EnemyHealth>().maxHealth = 100; }},
    {"bot", [](Object& body) { body.Add<BotRobotHealth>().Health = 100; }},
    {"flyer", [](Object& body) { body.Add<FlyingTankHealth>().Health = 100; }},
    {"policeCar", [](Object& body) { body.Add<PoliceCarHealth>().Health = 100; }},
    {"trafficCar", [](Object& body) { body.Add<TrafficCarHealth>().Health = 100; }},
    {"passerBy", [](Object& body) { body.Add<CivilianHealth>().Health = 100; }},
};

class HitFlashes : public EnemyTest, public testing::WithParamInterface<Kind> {};

TEST_P(HitFlashes, AHitThatLeavesItAliveFlashesItsBodyBrieflyAndTheKillingHitDoesNot) {
    Object& enemy = AddObject(GetParam().name, [](Object& enemy) {
        enemy.SetPosition({0, 0, 40});
        enemy.AddChild("Body").Add<Model>(cards::Card(colors::White));
        GetParam().build(enemy);
    });
    const Model& body = *enemy.Find("Body")->Get<Model>();
    Step();

    // Sent through the shared receiver interface, so the test need not know which health component
    // answers.
    enemy.Send(&ShotReceiver::OnHit, RaycastHit{});
    // No frame has passed, so the flash must start within the hit itself.
    EXPECT_GT(body.PresentFlash().a, 0.5f);
    Wait(0.15s);
    EXPECT_EQ(body.PresentFlash().a, 0) << "gone within a moment";

    enemy.Send(&ShotReceiver::OnHit, RaycastHit{});
    // Read straight after the shot, so zero means that no flash began, not that one has faded.
    EXPECT_EQ(body.PresentFlash().a, 0) << "the death shows instead";
}

INSTANTIATE_TEST_SUITE_P(Kinds, HitFlashes, testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
