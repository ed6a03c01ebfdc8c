/*
 * Each frame eases the distance of whichever cameras it holds towards the boosting distance or the
 * default one.
 */
#include "character/vehicles/car/update_camera_distance_during_boost.h"

#include "platform/base/time.h"
#include "platform/kits/car/car_camera.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/smooth_follow/smooth_follow.h"
#include "platform/math/scalar.h"
#include "platform/scene/find.h"

void UpdateCameraDistanceDuringBoost::OnStart() {
    if (isSmoothFollowCamera && m_SmoothCamera) defaultDistance = m_SmoothCamera->distance;
    // With both flags set, the kit camera is read second and its distance becomes the default for
    // both cameras.
    if (isCarKitCamera) {
        m_CarKitCamera = FindComponent<CarCamera>();
        if (m_CarKitCamera) defaultDistance = m_CarKitCamera->distance;
    }
}

void UpdateCameraDistanceDuringBoost::OnUpdate() {
    if (!carController) return;
    const float target = carController->boostInput > 1 ? maxOffset : defaultDistance;
    // At 60 frames a second this is 10 / 60, so a pull from 5 to 6.5 begins with a step of .25.
    const float factor = Time::Delta() * lerpSpeed;
    if (m_SmoothCamera) m_SmoothCamera->distance = Lerp(m_SmoothCamera->distance, target, factor);
    if (m_CarKitCamera) {
        m_CarKitCamera->distance = Lerp(m_CarKitCamera->distance, target, factor);
    } else {
        // A kit camera that appears after the start is picked up here and eased from the next
        // frame on.
        m_CarKitCamera = FindComponent<CarCamera>();
    }
}
