/*
 * Answers from two rays and from the previous answer, so CheckWall has to be called regularly
 * while the hero is on the wall.
 */
#include "character/rope/climbing_sensors.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"

namespace Zorvik {

bool ClimbingSensors::Touches(const Object& from) const {
    const Ray ray{from.Position(), playerTransform->Forward()};
    return Physics::Raycast(ray, RaycastLength, {.mask = HookLayerMask}).has_value();
}

void ClimbingSensors::CheckWall(bool& hasWall, bool& climbToTop) {
    if (Time::Now() - lastCheckTime > MemorySpan) prevHasWall = false;
    if (disabled) {
        hasWall = climbToTop = prevHasWall = false;
        return;
    }

    const bool top = Touches(*TopPoint);
    const bool bottom = Touches(*BottomPoint);
    hasWall = top && bottom;
    climbToTop = bottom && !top;

    // With `maxNoWallTick` at 10, ten missed checks still report wall and the eleventh lets go and
    // resets the count. A bridged check at the top edge returns both `hasWall` and `climbToTop` as
    // true.
    if (!hasWall && prevHasWall) {
        if (timer < maxNoWallTick) {
            ++timer;
            hasWall = true;
        } else {
            timer = 0;
        }
    }
    prevHasWall = hasWall;
    lastCheckTime = Time::Now();
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallAfter(disableTime, &ClimbingSensors::EnableSensors);
}

}  // namespace Zorvik
