/*
 * Arms a countdown each time the shot is shown, and at its end hides the shot and brings the
 * interface and the map back.
 */
#include "character/camera/shot_camera.h"

#include "character/forms/transformation_animation_manager.h"
#include "gameplay/manager/game_manager.h"
#include "platform/scene/object.h"

void DeactiveCameraMainCM::OnEnable() {
    // A shot cut short and shown again counts its lifetime afresh.
    CancelCall(&DeactiveCameraMainCM::Deactivate);
    CallAfter(LifeTime, &DeactiveCameraMainCM::Deactivate);
}

void DeactiveCameraMainCM::Deactivate() {
    // Comes before the manager check, so the shot still goes away in a scene without a
    // GameManager.
    Self().Hide();
    GameManager* game = GameManager::Instance.Ptr();
    if (!game) return;
    if (game->UserInterface) game->UserInterface->Show();
    if (game->MapCanvas) game->MapCanvas->Show();
    // The remaining step depends on the active form, which only a switcher can name.
    if (!TransformationAnimationManager::Instance) return;
    const Players form = TransformationAnimationManager::Instance->CurrentAcivePlayer;
    if (form == Players::Car || form == Players::PickableCar || form == Players::PickableCarATV) {
        game->MakeRigidBodyOnOff(false);
    }
}
