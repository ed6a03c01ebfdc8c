/*
 * Turns one finger, or the keys, into a tilt. Pointer handlers only note the finger and its place;
 * OnInputRead then has Follow compute knob and tilt once a frame, unless the sprint lock freezes
 * them.
 */
#include "platform/input/on_screen/touch_stick.h"

#include "platform/audio/audio_source.h"
#include "platform/ui/widget.h"

TouchStick::TouchStick(AxisNames axes)
    : TwoAxisControl(std::move(axes)), base(AddWidget(Self(), "Base")), knob(AddWidget(base.Self(), "Knob")) {
    // The base is declared before the knob, so it exists when the knob is added under it.
    base.Pin(anchor::Center, {}, Vec2(2 * Radius));
    knob.Pin(anchor::Center, {}, Vec2(Radius));
}

void TouchStick::ForcedYInput() {
    if (!isSprintPressed) forcedForward = true;
}

void TouchStick::HaltYInput() {
    if (isSprintPressed) return;
    forcedForward = false;
    tilt.y = 0;
}

void TouchStick::customeHide() {
    HaltYInput();
    if (!isSprintPressed) tilt.x = 0;
}

void TouchStick::LetGo() {
    isSprintPressed = forcedForward = false;
    finger.reset();
    tilt = {};
    Recenter();
    SetSounding(false);
}

void TouchStick::OnPointerDown(const Pointer& pointer) {
    if (finger || isSprintPressed) return;
    finger = pointer.finger;
    fingerPoint = pointer.position;
    if (SnapsToFinger) base.SetScreenPosition(fingerPoint);
}

void TouchStick::OnPointerDrag(const Pointer& pointer) {
    if (finger == pointer.finger) fingerPoint = pointer.position;
}

void TouchStick::OnPointerUp(const Pointer& pointer) {
    if (finger != pointer.finger) return;
    finger.reset();
    Recenter();
}

void TouchStick::OnInputRead() {
    if (!isSprintPressed) return Follow();
    // Under the lock the vertical tilt keeps its last value; the horizontal one goes once neither
    // finger nor key pushes.
    if (finger || KeyDirection() != Vec2(0)) return;
    tilt.x = 0;
    Recenter();
}

void TouchStick::Follow() {
    const Vec2 push = finger ? ClampLength(base.ScreenToLocal(fingerPoint) / Radius, 1.f) : KeyDirection();
    knob.SetOffset(push * Radius);
    // With a dead zone of 0.12, a push of 0.56 gives (0.56 - 0.12) / 0.88 = 0.5.
    tilt = Normalized(push) * InverseLerp(DeadZone, 1, Length(push));
    SetSounding(!SnapsToFinger && (finger || push != Vec2(0)));
}

void TouchStick::Recenter() {
    base.SetOffset({});
    knob.SetOffset({});
}

void TouchStick::SetSounding(bool on) {
    // Follow asks every frame, so the source is touched only on a change.
    if (std::exchange(sounding, on) == on) return;
    const Ref<AudioSource> source = Get<AudioSource>();
    if (source) on ? source->Play() : source->Stop();
}
