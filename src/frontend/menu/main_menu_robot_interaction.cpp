/*
 * Answers a tap on the menu's hero with an animation and a vibration, and returns it to "Idle"
 * after a delay. With `isbot` set, each tap plays the jump and restarts the wait. Otherwise a
 * random move plays, its particles follow half a second later, and further taps are ignored until
 * the hero is idle again.
 */
#include "frontend/menu/main_menu_robot_interaction.h"

#include "platform/animation/animator.h"
#include "platform/device/device.h"
#include "platform/math/random.h"
#include "platform/scene/object.h"

namespace {

constexpr float BurstDelay = .5f;
constexpr float JumpSeconds = 2;
constexpr float MoveSeconds = 3;

}  // namespace

void MainMenuRobotInteraction::OnTap() {
    if (isMusleCar || !animator) return;
    if (isbot) {
        animator->Play("jump");
        Device::Vibrate();
        // A second tap 1 second into a jump drops the pending return, so idling comes 2 seconds
        // after the last tap.
        CancelCall(&MainMenuRobotInteraction::BackToIdle);
        CallAfter(JumpSeconds, &MainMenuRobotInteraction::BackToIdle);
        return;
    }
    if (!isIdle || Animation.empty()) return;
    // The same index picks the burst in `particles`, so both lists must share one order.
    playing = Random::Range(0, static_cast<int>(Animation.size()));
    animator->Play(Animation[playing]);
    Device::Vibrate();
    CallAfter(BurstDelay, &MainMenuRobotInteraction::ShowParticles);
    isIdle = false;
    CancelCall(&MainMenuRobotInteraction::BackToIdle);
    CallAfter(MoveSeconds, &MainMenuRobotInteraction::BackToIdle);
}

// A burst plays once each time that it is shown.
void MainMenuRobotInteraction::ShowParticles() {
    if (playing >= static_cast<int>(particles.size()) || !particles[playing]) return;
    particles[playing]->Hide();
    particles[playing]->Show();
}

void MainMenuRobotInteraction::BackToIdle() {
    if (!animator || !animator->IsEnabled()) return;
    animator->Play("Idle");
    isIdle = true;
}
