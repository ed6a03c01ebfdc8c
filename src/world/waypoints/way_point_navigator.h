// Steps a car or a passer-by from way-point to way-point, handing each next target to its mover: the straight
// `CharacterNavigationController`, or the navigation-mesh walker `CivilianAI` when `HumanNavigator` is set.
#pragma once

#include "platform/scene/component.h"

class CharacterNavigationController;
class CivilianAI;
class WayPoint;

class WayPointNavigator : public Component {
public:
    Ref<CharacterNavigationController> Controller;
    Ref<WayPoint> CurrentWayPoint;
    bool ShouldBranch = false;
    Ref<CivilianAI> HumanAIAgent;
    bool HumanNavigator = false;
    // 0 follows `NextWayPoint`, 1 `PreviousWayPoint`; anything else stays at the current one.
    int Direction = 0;

    // Heads for `CurrentWayPoint` at once: after a turn-back.
    void UpdateDirection();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Advance();
    void HeadForCurrent();
    bool Arrived() const;
};
