/*
 * Spotlights one control by fitting a hole over it and hanging the dark background under that
 * hole. `EnableMask` also connects the presses that lift the spotlight and sets the message, but
 * leaves showing `maskingUIParent` to others; `EnableMaskOnlyTransform` shows it and connects
 * nothing. `DisableMask` undoes either one by moving the background back and hiding the overlay.
 */
#include "gameplay/guides/tutorial_mask.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget.h"

void TutorialMaskScript::OnCreate() {
    if (!instance) instance = this;
}

void TutorialMaskScript::EnableMask(TutorialMaskUIObject& maskObject, bool enable, const std::string& msg) {
    // Recorded before the test below, so a control that is being hidden becomes the current one
    // too.
    currentMaskObject = &maskObject;
    if (!enable) {
        if (maskObject.disableMaskOnDisable) DisableMask();
        return;
    }
    // Added again on every call; a second lift finds the overlay already down.
    if (maskObject.maskClickButton)
        maskObject.maskClickButton->OnClick.Add(*this, &TutorialMaskScript::DisableMask);
    if (Ref<Button> own = maskObject.Get<Button>()) own->OnClick.Add(*this, &TutorialMaskScript::DisableMask);
    // A change either way lifts the darkness, since `LiftOnToggle` ignores the new value.
    if (Ref<Toggle> toggle = maskObject.Get<Toggle>()) {
        toggle->OnValueChanged.Add(*this, &TutorialMaskScript::LiftOnToggle);
    }
    if (messageText) {
        messageText->SetText(msg);
        messageText->Self().SetActive(showMessageText);
    }
    if (Ref<Widget> element = maskObject.Get<Widget>()) FitHole(*element);
    if (maskedBG && unmaskedCircle) maskedBG->Self().SetParent(unmaskedCircle->Self(), Keep::LocalPose);
}

void TutorialMaskScript::DisableMask() {
    // Without the overlay's root there is nowhere to hang the background, so nothing changes.
    if (!maskingUIParent) return;
    if (maskedBG) maskedBG->Self().SetParent(maskingUIParent, Keep::LocalPose);
    maskingUIParent->Hide();
}

void TutorialMaskScript::EnableMaskOnlyTransform(Widget& maskObject) {
    FitHole(maskObject);
    if (maskedBG && unmaskedCircle) maskedBG->Self().SetParent(unmaskedCircle->Self(), Keep::LocalPose);
    if (maskingUIParent) maskingUIParent->Show();
}

// The element's pivot first, so that the rectangle lands where the element's does whatever its anchors.
void TutorialMaskScript::FitHole(const Widget& element) {
    if (!unmaskedCircle) return;
    unmaskedCircle->SetPivot(element.Pivot());
    unmaskedCircle->SetScreenRect(element.ScreenRect());
}

Routine TutorialMaskScript::SpotlightLater(Ref<TutorialMaskUIObject> maskObject) {
    co_await RealSeconds(SpotlightDelay);
    // The control may be gone after the wait, so the reference is tested here rather than before
    // it.
    if (maskObject) EnableMask(*maskObject, true, maskObject->message);
}

void TutorialMaskUIObject::OnEnable() {
    if (TutorialMaskScript::instance) {
        TutorialMaskScript& spotlight = *TutorialMaskScript::instance;
        spotlight.StartRoutine(spotlight.SpotlightLater(this));
    }
}

void TutorialMaskUIObject::OnDisable() {
    if (disableMaskOnDisable && TutorialMaskScript::instance) {
        TutorialMaskScript::instance->EnableMask(*this, false, message);
    }
}
