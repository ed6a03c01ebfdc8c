/*
 * Polls the mover for arrival, steps to the following way-point and hands over a new target drawn
 * across its width. OnCreate looks up one of two movers by HumanNavigator, and later calls test
 * the same flag, so it has to be set before creation and left alone. For the straight mover,
 * SetDestination clears the arrival flag, which keeps one arrival from being counted again on the
 * next frame.
 */
#include "world/waypoints/way_point_navigator.h"

#include "platform/math/random.h"
#include "platform/scene/object.h"
#include "world/pedestrians/civilian_ai.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point.h"

namespace {

// Unscoped, so the names compare directly with the int Direction.
enum Along { Forwards = 0, Backwards = 1 };

}  // namespace

void WayPointNavigator::OnCreate() {
    if (HumanNavigator) {
        HumanAIAgent = Get<CivilianAI>();
    } else {
        Controller = Get<CharacterNavigationController>();
    }
}

void WayPointNavigator::OnStart() { HeadForCurrent(); }

void WayPointNavigator::OnUpdate() {
    if (!Arrived()) return;
    Advance();
    HeadForCurrent();
}

void WayPointNavigator::UpdateDirection() { HeadForCurrent(); }

// A way-point with nothing beyond it in our direction is the end of the road: we stay at it.
void WayPointNavigator::Advance() {
    if (!CurrentWayPoint) return;
    if (ShouldBranch && !CurrentWayPoint->Branches.empty()) {
        // The step along the path is then taken from the branch, not from the way-point just
        // reached. If the branch has a next way-point, a forward navigator heads for that one; it
        // heads for the branch itself only when nothing follows it.
        const Ref<WayPoint> branch = Random::Pick(CurrentWayPoint->Branches);
        if (branch) CurrentWayPoint = branch;
    }
    Ref<WayPoint> next;
    if (Direction == Forwards) next = CurrentWayPoint->NextWayPoint;
    if (Direction == Backwards) next = CurrentWayPoint->PreviousWayPoint;
    if (next) CurrentWayPoint = next;
}

// Without a mover this stays false, so the navigator never advances.
bool WayPointNavigator::Arrived() const {
    if (HumanNavigator) return HumanAIAgent && HumanAIAgent->ReachedDestination;
    return Controller && Controller->ReachedDestination;
}

void WayPointNavigator::HeadForCurrent() {
    if (!CurrentWayPoint) return;
    const Vec3 target = CurrentWayPoint->GetPosition();
    if (HumanNavigator) {
        if (HumanAIAgent) HumanAIAgent->SetDestination(target.x, target.y, target.z);
    } else if (Controller) {
        Controller->SetDestination(target.x, target.y, target.z);
    }
}
