/*
 * Adds up weighted terms for the error, its running sum and its rate of change, and carries the
 * sum and the last error between calls.
 */
#include "core/motion/pid_controller.h"

#include <algorithm>

#include "platform/base/time.h"

float PIDController::Seek(float seekValue, float currentValue) {
    constexpr float Step = Time::PhysicsStep;
    const float error = seekValue - currentValue;
    integral += error * Step;
    // Needs the previous call's error, so it must come before the next line overwrites it.
    const float derivative = (error - lastProportional) / Step;
    lastProportional = error;
    return std::clamp(error * pCoeff + integral * iCoeff + derivative * dCoeff, minimum, maximum);
}
