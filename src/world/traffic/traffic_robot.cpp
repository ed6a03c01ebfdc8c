#include "world/traffic/traffic_robot.h"

#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

void TrafficRobot::OnStart() { CallAfter(FightDelay, &TrafficRobot::FightMode); }

void TrafficRobot::FightMode() {
    if (Ref<NavAgent> agent = Get<NavAgent>()) agent->Enable();
    if (Ref<CapsuleCollider> body = Get<CapsuleCollider>()) body->Enable();
    if (EnemyRange) {
        if (Ref<SphereCollider> range = EnemyRange->Get<SphereCollider>()) range->Enable();
    }
}
