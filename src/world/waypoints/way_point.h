// The network that traffic and passers-by follow: each way-point knows the one before and after it along its
// path and may offer branches. Content lays the loops out from the city's plan.
//
//     Vec3 target = car.CurrentWayPoint->GetPosition();  // somewhere across its lane
#pragma once

#include <vector>

#include "platform/scene/component.h"

class WayPoint : public Component {
public:
    Ref<WayPoint> PreviousWayPoint;
    Ref<WayPoint> NextWayPoint;
    // Targets spread across half of this, either side of the point along its right.
    float Width = 1;
    std::vector<Ref<WayPoint>> Branches;
    // Nothing reads it: a navigator branches by its own `ShouldBranch`.
    float BranchRatio = 0.5f;

    // A point across the lane, drawn from `Random`.
    Vec3 GetPosition() const;
};

// A marker that is invisible in play.
class Waypoint : public Component {
    void OnStart() override;
};

class wypointIndex : public Component {
public:
    int index = 0;
};
