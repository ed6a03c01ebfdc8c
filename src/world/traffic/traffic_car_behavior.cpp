/*
 * Swaps a smashed car for the scene's shared robot: the robot is tinted, takes the car's pose and
 * is shown at once, while the car stays visible until a delayed call retires it.
 */
#include "world/traffic/traffic_car_behavior.h"

#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "world/traffic/traffic_car_health.h"

void TrafficCarBehavior::ConvertToRobot() {
    GameManager& manager = *GameManager::Instance;
    manager.TrafficRobotActive = true;
    if (manager.TrafficRobotMesh) manager.TrafficRobotMesh->Tint = RobotMaterialColor;
    if (Ref<Object> robot = manager.TrafficRobot) {
        robot->SetWorldPose(Self().WorldPose());
        if (Ref<Object> body = robot->Child(1)) {
            if (Ref<Model> skin = body->GetInTree<Model>(Search::All)) skin->Tint = RobotMaterialColor;
        }
        robot->Show();
    }
    if (Ref<Animator> animator = Get<Animator>()) animator->Enable();
    CallAfter(DeactivateDelay, &TrafficCarBehavior::DeactivateCar);
}

void TrafficCarBehavior::DeactivateCar() {
    // The car is marked dead before it is hidden, so from here on damage is ignored and pays no
    // coins. A car that had already died reports no second loss.
    if (Ref<TrafficCarHealth> health = Get<TrafficCarHealth>()) health->DeadWithoutExplosion();
    Self().Hide();
}
