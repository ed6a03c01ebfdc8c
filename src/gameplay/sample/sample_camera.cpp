/*
 * Turns the look input into yaw and pitch each frame, then places the camera at the end of a boom
 * that runs backwards from a point above the target. A wall in the way shortens the boom.
 */
#include "gameplay/sample/sample_camera.h"

#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/physics/physics.h"

namespace {

constexpr float DegreesPerScreenHeight = 140;
constexpr float LeastPitch = -10;
constexpr float MostPitch = 55;
constexpr float PivotHeight = 1.75f;
constexpr float BoomLength = 4.8f;
// Keeps the near plane out of walls.
constexpr float Clearance = 0.35f;

}  // namespace

void SampleCamera::OnLateUpdate() {
    const float turn = DegreesPerScreenHeight * Time::Delta();
    yaw += Controls::Axis("Mouse X") * turn;
    pitch = Clamp(pitch - Controls::Axis("Mouse Y") * turn, LeastPitch, MostPitch);

    const Quat view = Euler(pitch, yaw, 0);
    const Ray boom{Target->Position() + axis::Up * PivotHeight, view * -axis::Forward};
    const auto wall = Physics::SphereCast(boom, Clearance, BoomLength, {.mask = Walls});
    // A wall met at 3 puts the camera 3 from the pivot instead of 4.8.
    Self().SetWorldPose({boom.PointAt(wall ? wall->distance : BoomLength), view});
}
