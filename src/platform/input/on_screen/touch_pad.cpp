#include "platform/input/on_screen/touch_pad.h"

#include <utility>

#include "platform/base/time.h"
#include "platform/render/screen.h"

Vec2 TouchPad::Value() const {
    if (Time::InPhysicsStep()) return Sensitivity * ofStep / Time::PhysicsStep;
    return Time::RealDelta() > 0 ? Sensitivity * ofFrame / Time::RealDelta() : Vec2(0);
}

void TouchPad::LetGo() {
    finger.reset();
    dragged = ofFrame = ofStep = owedToSteps = {};
}

void TouchPad::OnPointerDown(const Pointer& pointer) {
    if (!finger) finger = pointer.finger;
}

void TouchPad::OnPointerDrag(const Pointer& pointer) {
    if (finger == pointer.finger) dragged += pointer.delta / static_cast<float>(Screen::Size().y);
}

void TouchPad::OnPointerUp(const Pointer& pointer) {
    if (finger == pointer.finger) finger.reset();
}

void TouchPad::OnInputRead() {
    ofFrame = std::exchange(dragged, {}) + KeyDirection() * KeySpeed * Time::RealDelta();
    // A swipe made during a pause must not turn the camera when the pause ends.
    owedToSteps = Time::IsStopped() ? Vec2(0) : owedToSteps + ofFrame;
}

// A step leaves the motion of the part of the frame that lies after it. If it took all that there is, a
// steady swipe would jerk in every step that follows two frames.
void TouchPad::OnBeforePhysicsStep() {
    const Vec2 later = ofFrame * frame_clock::ShareAfterPhysicsStep();
    ofStep = std::exchange(owedToSteps, later) - later;
}
