/*
 * Turns the start and end of a camera blend into hiding and restoring the display. OnUpdate
 * compares each frame with wasBlendingLastFrame, and at the end of a blend it schedules Delay,
 * which looks at the state again before it restores anything.
 */
#include "character/camera/camera_blend_watch.h"

#include "core/motion/look_at_target.h"
#include "gameplay/manager/game_manager.h"
#include "platform/scene/object.h"
#include "platform/sequence/camera_rig.h"

namespace {

void ShowDisplay(GameManager& game) {
    if (game.UserInterface) game.UserInterface->Show();
    if (game.MapCanvas) game.MapCanvas->Show();
}

}  // namespace

void cinemachineCheckState::OnCreate() { brain = Get<CameraRig>(); }

bool cinemachineCheckState::CutScenePlays() const {
    return GameManager::Instance && GameManager::Instance->isCutScenePlaying;
}

void cinemachineCheckState::OnUpdate() {
    const bool blending = brain && brain->IsBlending();
    GameManager* game = GameManager::Instance.Ptr();
    if (blending && !CutScenePlays()) {
        // Raised on the first frame only, while the hiding below repeats on each frame of the
        // blend.
        if (!wasBlendingLastFrame) onCameraBlendStarted.Raise();
        wasBlendingLastFrame = true;
        if (!game) return;
        if (isCar) game->MakeRigidBodyOnOff(true);
        if (game->UserInterface) game->UserInterface->Hide();
        if (game->MapCanvas) game->MapCanvas->Hide();
    } else if (wasBlendingLastFrame && !CutScenePlays()) {
        // A cut scene skips both branches and leaves the flag as it was, so a blend that ends
        // during one is reported after it.
        onCameraBlendFinished.Raise();
        wasBlendingLastFrame = false;
        // Each set switch asks for its own call, but Delay reads them all: with isRobot and
        // isFlying set, the call at 1.5 seconds already shows the display.
        if (isRobot) CallAfter(RobotRestore, &cinemachineCheckState::Delay);
        if (isFlying) CallAfter(OtherRestore, &cinemachineCheckState::Delay);
        if (isCar) CallAfter(OtherRestore, &cinemachineCheckState::Delay);
        if (isAnimal) CallAfter(OtherRestore, &cinemachineCheckState::Delay);
    }
}

void cinemachineCheckState::Delay() {
    // A blend begun during the wait schedules its own Delay when it ends, so this one gives up.
    if ((brain && brain->IsBlending()) || CutScenePlays()) return;
    if (isRobot && LookAtTarget::Instance) LookAtTarget::Instance->LockToPlayer();
    GameManager* game = GameManager::Instance.Ptr();
    if (!game) return;
    if (isFlying || isCar || isAnimal) ShowDisplay(*game);
    if (isCar) game->MakeRigidBodyOnOff(false);
}
