/*
 * Turns one finger's position into a clamped knob offset, and that offset into a direction for the
 * input manager. Pointer events store the offset, and the frame update sends it for as long as the
 * finger is down. Once the finger has gone, the same update moves the knob home without telling
 * the manager anything.
 */
#include "gameplay/secret_mode/input/ui_joystick.h"

#include "gameplay/secret_mode/input/input_manager.h"
#include "platform/base/time.h"
#include "platform/ui/widget.h"

namespace secret_mode {
namespace {

// Closer than this, in canvas units, the gliding knob is home.
constexpr float Home = 0.5f;

}  // namespace

Vec2 UIJoystick::Direction() const {
    // With a radius of 40, an offset of (20, 0) gives (0.5, 0), while (4, 0) gives a length of
    // 0.1, under the dead zone of 0.15, and reads as rest.
    const Vec2 push = offset / radius;
    return Length(push) > deadZone ? push : Vec2(0);
}

void UIJoystick::OnPointerDown(const Pointer& pointer) {
    // The first finger owns the stick until it lifts; a second one is ignored.
    if (finger) return;
    finger = pointer.finger;
    Follow(pointer.position);
}

void UIJoystick::OnPointerDrag(const Pointer& pointer) {
    if (finger == pointer.finger) Follow(pointer.position);
}

void UIJoystick::OnPointerUp(const Pointer& pointer) {
    if (finger != pointer.finger) return;
    finger.reset();
    Tell(Vec2(0));
    if (!returnToStartPos) offset = {};
}

void UIJoystick::OnDisable() {
    // Goes through the normal release, so that the manager hears the stick is at rest even when it
    // is hidden under a finger.
    if (finger) OnPointerUp({.finger = *finger});
    offset = {};
    if (handle) handle->SetOffset({});
}

void UIJoystick::Tell(Vec2 direction) const {
    const Ref<InputManager> input = inputmanager ? inputmanager : InputManager::Instance;
    if (input) input->OnTouchScreenJoystickEvent(direction);
}

void UIJoystick::Follow(Vec2 screenPoint) {
    const Ref<Widget> area = parentRect ? parentRect : Get<Widget>();
    if (!area) return;
    offset = ClampLength(area->ScreenToLocal(screenPoint), radius);
    if (handle) handle->SetOffset(offset);
}

void UIJoystick::OnUpdate() {
    if (finger) {
        Tell(Direction());
        return;
    }
    if (!returnToStartPos || offset == Vec2(0)) return;
    // Real time, so the knob also comes home while the game is paused.
    offset = Lerp(offset, Vec2(0), autoReturnSpeed * Time::RealDelta());
    // Each step covers only a share of the way left, so the knob would creep towards the centre
    // without this snap.
    if (Length(offset) < Home) offset = {};
    if (handle) handle->SetOffset(offset);
}

}  // namespace secret_mode
