#include "world/waypoints/way_point_navigator.h"

#include "platform/math/random.h"
#include "platform/scene/object.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point.h"

namespace {

enum Along { Forwards = 0, Backwards = 1 };

// The walker of a passer-by: any mover on the object but the straight one.
Ref<DestinationMover> Walker(const Object& object) {
    for (const Ref<DestinationMover>& mover : object.GetAll<DestinationMover>()) {
        if (!dynamic_cast<CharacterNavigationController*>(mover.Ptr())) return mover;
    }
    return {};
}

}  // namespace

void WayPointNavigator::OnCreate() {
    if (HumanNavigator) {
        mover = Walker(Self());
    } else {
        Controller = Get<CharacterNavigationController>();
        mover = Controller;
    }
}

void WayPointNavigator::OnStart() { HeadForCurrent(); }

void WayPointNavigator::OnUpdate() {
    if (!mover || !mover->HasReachedDestination()) return;
    Advance();
    HeadForCurrent();
}

void WayPointNavigator::UpdateDirection() { HeadForCurrent(); }

// A way-point with nothing beyond it in our direction is the end of the road: we stay at it.
void WayPointNavigator::Advance() {
    if (!CurrentWayPoint) return;
    if (ShouldBranch && !CurrentWayPoint->Branches.empty()) {
        const Ref<WayPoint> branch = Random::Pick(CurrentWayPoint->Branches);
        if (branch) CurrentWayPoint = branch;
    }
    Ref<WayPoint> next;
    if (Direction == Forwards) next = CurrentWayPoint->NextWayPoint;
    if (Direction == Backwards) next = CurrentWayPoint->PreviousWayPoint;
    if (next) CurrentWayPoint = next;
}

void WayPointNavigator::HeadForCurrent() {
    if (!mover || !CurrentWayPoint) return;
    const Vec3 target = CurrentWayPoint->GetPosition();
    mover->SetDestination(target.x, target.y, target.z);
}
