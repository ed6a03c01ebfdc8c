// An on-screen joystick: publishes how far its knob is pushed as two axes, of length 1 at most. Its own
// widget is the area that takes fingers. To keep new fingers off it but not the one that is on it, give it a
// `CanvasGroup` that does not block touches.
//
// One that does not snap plays the `AudioSource` on its object, if there is one, while it is held.
#pragma once

#include "platform/input/on_screen/two_axis_control.h"

class Widget;

class TouchStick : public TwoAxisControl {
public:
    explicit TouchStick(AxisNames axes = {"Horizontal", "Vertical"});

    // The knob's travel, in canvas units.
    float Radius = 64;
    // The share of the travel that reads as zero; the axes rise from zero at its edge.
    float DeadZone = 0.12f;
    // The base jumps to where the finger lands, and back when it leaves.
    bool SnapsToFinger = false;

    // Children for the look. The base is pinned to the centre, and the knob to the centre of the base.
    Widget& Base() const { return base; }
    Widget& Knob() const { return knob; }

    // The sprint lock, which a sprint button sets on press and clears on release. While it is set the stick
    // hears no new finger and no drag, and letting go zeroes only the horizontal axis. Once it is
    // cleared the stick follows the finger again, or comes to rest.
    bool isSprintPressed = false;
    void PressSprint(bool pressed) { isSprintPressed = pressed; }

    // These three do nothing under the sprint lock.
    // The vertical axis reads 1 from now on, whatever the finger does.
    void ForcedYInput();
    // Ends that, and zeroes the vertical axis; a finger or key that still pushes takes over next frame.
    void HaltYInput();
    // Zeroes both axes in the same way.
    void customeHide();

    Vec2 Value() const override { return {tilt.x, forcedForward ? 1 : tilt.y}; }
    // Also ends the sprint lock and forced input.
    void LetGo() override;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnInputRead() override;

    void Follow();
    void Recenter();
    void SetSounding(bool on);

    Widget& base;
    Widget& knob;
    Vec2 fingerPoint;  // on the screen
    Vec2 tilt;
    bool forcedForward = false;
    bool sounding = false;
};
