/*
 * Swaps models and buttons by visibility, with one delayed `EndTornadoEffect` as the timer, which
 * every method here cancels before going on.
 */
#include "combat/robot_form/custom_robot_attacks.h"

#include "platform/scene/object.h"

namespace {

void SetShown(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void CustomRobotAttacks::StartTornadoEffect() {
    SetShown(RotationalRobot, true);
    SetShown(TornadoOffButton, true);
    SetShown(OrignalRobot, false);
    SetShown(TornadoOnButton, false);
    // A restart gets its full time: begun at 0 s and again at 3 s, the tornado ends at 7 s, not 4.
    CancelCall(&CustomRobotAttacks::EndTornadoEffect);
    CallAfter(TornadoSeconds, &CustomRobotAttacks::EndTornadoEffect);
}

void CustomRobotAttacks::EndTornadoEffect() {
    CancelCall(&CustomRobotAttacks::EndTornadoEffect);
    SetShown(RotationalRobot, false);
    SetShown(TornadoOffButton, false);
    SetShown(OrignalRobot, true);
    SetShown(TornadoOnButton, true);
}

void CustomRobotAttacks::EndTornadoEffectWhileTransformation() {
    // Left pending, the call would show `OrignalRobot` again in the middle of the new form.
    CancelCall(&CustomRobotAttacks::EndTornadoEffect);
    SetShown(RotationalRobot, false);
    SetShown(OrignalRobot, false);
    SetShown(TornadoOnButton, true);
}
