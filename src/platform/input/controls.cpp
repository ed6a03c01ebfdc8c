/*
 * Turns the pushes and readings of on-screen controls into named axes and buttons. `Hold` and
 * `Unhold` keep each button's list of pushes, and a new press is noted in two views.
 * `PublishFrame` advances one view and `BeginPhysicsStep` the other, so that frame code and
 * physics code each see the press at their own pace. Readers get the view that fits the moment
 * they ask.
 */
#include "platform/input/controls.h"

#include <map>
#include <numeric>
#include <utility>

#include "platform/base/per_run.h"
#include "platform/base/time.h"
#include "platform/input/on_screen/on_screen_control.h"
#include "platform/scene/roster.h"

namespace {

// A button as one kind of reader sees it: those that run each frame, or those that run each physics step.
struct ButtonView {
    bool down = false;
    bool up = false;
    bool held = false;          // at the last `Advance`
    bool pressedSince = false;  // the last `Advance`

    // A tap pressed and released between two calls still gives `down` now and `up` at the next
    // call. `up` needs the old `held`, so it is worked out before that changes.
    void Advance(bool heldNow) {
        down = std::exchange(pressedSince, false);
        up = held && (down || !heldNow);
        held = down || heldNow;
    }
};

struct NamedButton {
    std::vector<float> pushes;  // one for each control that holds it
    float lastPush = 0;
    ButtonView inFrames;
    ButtonView inSteps;

    bool IsHeld() const { return !pushes.empty(); }
    const ButtonView& View() const { return Time::InPhysicsStep() ? inSteps : inFrames; }
    float Push() const {
        // A tap let go before the view advanced still reads as its last push while `down` lasts.
        if (!IsHeld()) return View().down ? lastPush : 0;
        // Opposite pushes of 1 and -1 cancel to 0; two of 1 are limited to 1.
        return Clamp(std::accumulate(pushes.begin(), pushes.end(), 0.f), -1, 1);
    }
};

struct Registry {
    Roster<OnScreenControl> controls;
    std::map<std::string, NamedButton, std::less<>> buttons;
};

Registry& TheRegistry() { return PerRun<Registry>(); }

const NamedButton& ButtonNamed(std::string_view name) {
    // An unknown name reads as at rest, without adding an entry to the map.
    static const NamedButton atRest;
    const auto found = TheRegistry().buttons.find(name);
    return found == TheRegistry().buttons.end() ? atRest : found->second;
}

}  // namespace

void OnScreenControl::OnEnable() { TheRegistry().controls.Add(*this); }

void OnScreenControl::OnDisable() {
    TheRegistry().controls.Remove(*this);
    LetGo();
}

namespace Controls {

float Axis(std::string_view name) {
    std::optional<float> strongest;
    TheRegistry().controls.ForEach([&](const OnScreenControl& control) {
        const std::optional<float> reading = control.Publishes(name) ? control.Reading(name) : std::nullopt;
        // Compares size without sign: -0.8 beats 0.5, and the first of equals stays. A reading of
        // 0 still counts and keeps the button's push from being used.
        if (reading && (!strongest || std::abs(*reading) > std::abs(*strongest))) strongest = reading;
    });
    return strongest ? *strongest : ButtonNamed(name).Push();
}

bool IsHeld(std::string_view name) { return ButtonNamed(name).IsHeld() || IsDown(name); }
bool IsDown(std::string_view name) { return ButtonNamed(name).View().down; }
bool IsUp(std::string_view name) { return ButtonNamed(name).View().up; }

void Release(std::string_view name) {
    TheRegistry().controls.ForEach([&](OnScreenControl& control) {
        if (control.Publishes(name)) control.LetGo();
    });
}

void ReleaseAll() {
    TheRegistry().controls.ForEach([](OnScreenControl& control) { control.LetGo(); });
}

}  // namespace Controls

namespace control_registry {

void Hold(const std::string& name, float push) {
    NamedButton& button = TheRegistry().buttons[name];
    // Tested before the push is added: a second control joining a held button is not a new press.
    if (!button.IsHeld()) button.inFrames.pressedSince = button.inSteps.pressedSince = true;
    button.pushes.push_back(push);
    button.lastPush = push;
}

void Unhold(const std::string& name, float push) {
    std::vector<float>& pushes = TheRegistry().buttons[name].pushes;
    // Removes one equal value, so `push` must be exactly what `Hold` was given. With two holders
    // at 1, the button stays held.
    if (auto found = std::ranges::find(pushes, push); found != pushes.end()) pushes.erase(found);
}

void PublishFrame() {
    // Controls go first, so that a `Hold` made here counts in this frame.
    TheRegistry().controls.ForEach([](OnScreenControl& control) { control.OnInputRead(); });
    for (auto& [name, button] : TheRegistry().buttons) {
        button.inFrames.Advance(button.IsHeld());
        // A press made during a pause must not act when the pause ends.
        if (Time::IsStopped()) button.inSteps.pressedSince = false;
    }
}

void BeginPhysicsStep() {
    TheRegistry().controls.ForEach([](OnScreenControl& control) { control.OnBeforePhysicsStep(); });
    // With two steps in a frame only the first sees `down`; with none, the press waits for the
    // next step unless time is stopped.
    for (auto& [name, button] : TheRegistry().buttons) button.inSteps.Advance(button.IsHeld());
}

}  // namespace control_registry
