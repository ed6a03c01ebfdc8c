/*
 * Saves the motor's forward input for `LeapLift`, with 0 for a backward push or no motor.
 */
#include "content/clips/animals/leap_course.h"

#include <algorithm>

#include "character/animals/moter_behaviour.h"
#include "platform/scene/object.h"

void LeapCourse::Remember() {
    const Ref<MoterBehaviour> motor = Get<MoterBehaviour>();
    ahead = motor ? std::max(motor->input.y, 0.f) : 0;
}
