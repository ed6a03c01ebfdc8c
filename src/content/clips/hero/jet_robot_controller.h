// The jet robot's animator controller, on the shooter kit's parameters ("Speed", "OnGround", "VerticalSpeed"
// and the trigger "Jump") and the combat rules' triggers. Its attacks raise the combat controller's events by
// their names ("ActivatePunchCollider", "ActivateGroundSmash", "SpecialAttackState" with 1 and 0, ...), the
// rifle layer "ActivateGunMuzzle" and "DeactivateGunMuzzle" at each shot, and the feet "RunSound" and
// "Play_JumbSound". The leaps and the special attacks show the objects named in `JetRobotShown` while they
// last.
#pragma once

#include "platform/animation/controller_builder.h"

namespace controllers {

// The rig's descendants that some states show for as long as they play, and the others keep hidden.
struct JetRobotShown {
    static constexpr const char* SpecialCamera = "SpecialAttackCamera";
    // The pack's flames, in the air.
    static constexpr const char* JetFlames = "JetFlames";
};

AnimatorControllerPtr JetRobot();

}  // namespace controllers
