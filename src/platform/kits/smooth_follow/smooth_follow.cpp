/*
 * Eases the camera's own heading and height towards the target's, then rebuilds its position from
 * them, so the level distance itself has no lag.
 */
#include "platform/kits/smooth_follow/smooth_follow.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/scene/object.h"

void SmoothFollow::SnapBehind() {
    if (!target) return;
    Place(target->WorldEuler().y, target->Position().y + height);
}

void SmoothFollow::OnLateUpdate() {
    if (!target) return;
    const float wanted = target->WorldEuler().y;
    const float now = Self().WorldEuler().y;
    // `LerpAngle` takes the short way round, from 350 to 10 through 0. The clamp keeps a long
    // frame from overshooting.
    const float heading = LerpAngle(now, wanted, Clamp01(rotationDamping * Time::Delta()));
    const float eye =
        Lerp(Self().Position().y, target->Position().y + height, Clamp01(heightDamping * Time::Delta()));
    Place(heading, eye);
}

void SmoothFollow::Place(float heading, float eyeHeight) {
    Vec3 position = target->Position() - Euler(0, heading, 0) * axis::Forward * distance;
    position.y = eyeHeight;
    Self().SetPosition(position);
    Self().LookAt(target->Position() + axis::Up * lookHeight);
}
