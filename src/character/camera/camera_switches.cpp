/*
 * Each switch acts in OnEnable and skips references that are not set, so it acts again whenever it
 * is re-enabled; only the focal point is also undone on disable.
 */
#include "character/camera/camera_switches.h"

#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/smooth_follow/smooth_follow.h"
#include "platform/scene/object.h"

void EnableFocusCamera::OnEnable() {
    if (CameraFocalPoint) CameraFocalPoint->Show();
}

void EnableFocusCamera::OnDisable() {
    if (CameraFocalPoint) CameraFocalPoint->Hide();
}

void SetCameraLength::OnEnable() {
    if (smCamera) smCamera->distance = CameraLength;
    // The distance above is set even without an animator.
    if (!anim) return;
    anim->SetFloat("Speed", speed);
    anim->Play("transform");
}

void TPCValues_H_V::OnEnable() {
    if (GameManager::Instance) GameManager::Instance->RotateTowardEnemies(Self());
}
