// How a form's third-person camera sits in each of the hero's states, and how the pivot camera turns. Content
// fills one for each rig; the declared values are only a start:
//
//     camera.cameraValues = Zorvik::HeroCameraValues();
//
// The `...Z` values are distances behind the pivot, the `...X` values side offsets (positive puts the camera
// over the right shoulder), the `...Y` values heights above the pivot. All in metres.
#pragma once

namespace Zorvik {

struct CameraValues {
    // The pivot camera's.
    float turnSmooth = 0.1f;
    float moveSpeed = 9, aimSpeed = 25;
    float y_rotate_Speed = 8, x_rotate_Speed = 8;
    float minAngle = -35, maxAngle = 35;

    // Walking and running.
    float normalZ = -4, normalX = 0, normalY = 0;
    // Strafing: aiming or the laser eye.
    float aimZ = -0.5f, aimX = 0, aimY = 0;
    float tornadoZ = 10, tornadoX = 0.1f, tornadoY = 0;
    // In flight, without and with move input, and aiming in flight.
    float flyingIdleX = 0, flyingIdleY = 0, flyingIdleZ = 0;
    float flyingMoveX = 0, flyingMoveY = 0, flyingMoveZ = 0;
    float aimIdleX = 0, aimIdleY = 0, aimIdleZ = 0;
    float aimMoveX = 0, aimMoveY = 0, aimMoveZ = 0;

    // How fast the distance closes on its goal, per second.
    float adaptSpeed = 9;
};

// What the humanoid rigs of the city use: far and high enough on foot that the feet stay in the picture and
// the crosshair clears the head, over the right shoulder when aiming (far enough that the bulky robot
// leaves the middle of the view and its own muzzle flash free), farther back in flight so that the
// ground below stays in view.
inline CameraValues HeroCameraValues() {
    CameraValues values;
    values.normalZ = 5.5f, values.normalX = 0, values.normalY = 1.1f;
    values.aimZ = 3.6f, values.aimX = .5f, values.aimY = 0;
    values.flyingIdleZ = 6, values.flyingIdleX = 0, values.flyingIdleY = 1.2f;
    values.flyingMoveZ = 7, values.flyingMoveX = 0, values.flyingMoveY = 1.2f;
    values.aimIdleZ = 4, values.aimIdleX = 1.2f, values.aimIdleY = .6f;
    values.aimMoveZ = 4.5f, values.aimMoveX = 1.2f, values.aimMoveY = .6f;
    // Eases from one state's distance to the next, as climbing over an edge brings the camera in to the
    // shoulder for a moment and lets it go again.
    values.adaptSpeed = 4;
    return values;
}

}  // namespace Zorvik
