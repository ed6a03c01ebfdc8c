// The guides' spotlight: the screen is darkened but for one control, so that the player sees what to press.
// The dark background hangs under a movable hole that is fitted over the control; a press on the control, or
// on a button named with it, lifts the darkness again. A control that carries `TutorialMaskUIObject`
// spotlights itself when it is shown.
//
//     TutorialMaskScript::instance->EnableMaskOnlyTransform(*pointedAt);
#pragma once

#include <string>

#include "platform/scene/component.h"

class Button;
class Text;
class TutorialMaskUIObject;
class Widget;

class TutorialMaskScript : public Component {
public:
    // A control's own spotlight waits this long after it is shown, in real seconds: guides run at time 0.
    static constexpr float SpotlightDelay = 0.3f;

    // The first made; a later one does not take over.
    static inline Ref<TutorialMaskScript> instance;

    // The whole overlay, which the guides switch on and off.
    Ref<Object> maskingUIParent;
    // The hole: a hole mask that its dark child is drawn through.
    Ref<Widget> unmaskedCircle;
    // Covers the canvas. Under the hole while a control is lit, else under `maskingUIParent`.
    Ref<Widget> maskedBG;
    bool showMessageText = false;
    Ref<Text> messageText;
    Ref<TutorialMaskUIObject> currentMaskObject;

    void EnableMask(TutorialMaskUIObject& maskObject, bool enable, const std::string& msg);
    void DisableMask();
    void EnableMaskOnlyTransform(Widget& maskObject);

    // Started here rather than on the control, so that it lasts when the control is hidden meanwhile.
    Routine SpotlightLater(Ref<TutorialMaskUIObject> maskObject);

private:
    void OnCreate() override;
    void FitHole(const Widget& element);
    void LiftOnToggle(bool /*value*/) { DisableMask(); }
};

// On a control that a guide lights up.
class TutorialMaskUIObject : public Component {
public:
    bool disableMaskOnDisable = false;
    // A further button whose press lifts the spotlight.
    Ref<Button> maskClickButton;
    std::string message = "Press this button to shoot";

private:
    void OnEnable() override;
    void OnDisable() override;
};
