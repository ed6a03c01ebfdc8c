// A look pad: publishes the speed of the finger that drags over its widget as two axes, in screen heights a
// second, with y up. So a swipe means the same at any resolution and any frame rate.
//
// Frames and physics steps each get the whole of a swipe exactly once: a reader of either kind that adds up
// axis times step length ends at the distance dragged.
#pragma once

#include "platform/input/on_screen/two_axis_control.h"

class TouchPad : public TwoAxisControl {
public:
    explicit TouchPad(AxisNames axes = {"Mouse X", "Mouse Y"}) : TwoAxisControl(std::move(axes)) {}

    // Multiplies both the finger's speed and the keys'.
    float Sensitivity = 1;
    // The finger speed that a held key stands for.
    Vec2 KeySpeed{0.9f, 0.45f};

    Vec2 Value() const override;
    void LetGo() override;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnInputRead() override;
    void OnBeforePhysicsStep() override;

    // In screen heights.
    Vec2 dragged;  // since input was last read
    Vec2 ofFrame;
    Vec2 ofStep;
    Vec2 owedToSteps;
};
