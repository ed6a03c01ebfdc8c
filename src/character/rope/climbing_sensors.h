// The hero's feel for the wall it clings to: two short rays along the rig's forward, from head and hip
// height. Both hitting is wall; only the lower one hitting is the top edge. A short memory bridges gaps such
// as windows, so the hero does not drop off at every one.
//
//     climbingSensor->CheckWall(hasWall, climbToTop);
#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/component.h"

namespace Zorvik {

class ClimbingSensors : public Component {
public:
    // After a pause this long the last answer is forgotten: seconds.
    static constexpr double MemorySpan = 0.5;

    float RaycastLength = 1;
    // Editor drawing only.
    bool DrawDebug = false;
    // At head and hip height.
    Ref<Object> TopPoint, BottomPoint;
    // The rig root, whose forward the rays follow.
    Ref<Object> playerTransform;
    LayerMask HookLayerMask;
    bool prevHasWall = false;
    // Checks that a gap has been bridged for; shared by all gaps until it runs out.
    int timer = 0;
    int maxNoWallTick = 10;
    bool disabled = false;
    float disableTime = 1;
    double lastCheckTime = 0;

    void CheckWall(bool& hasWall, bool& climbToTop);
    // For scene events: blind for `disableTime`, so a jump can leave the wall.
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    bool Touches(const Object& from) const;
};

}  // namespace Zorvik
