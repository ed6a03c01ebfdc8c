/*
 * Gathers keyboard, joypad and touch screen into two events, one for named actions and one for the
 * direction, so that listeners need not know the device. Each frame first settles which device is
 * in use, then reads that one alone. Touch is not polled here: the on-screen controls call the two
 * `OnTouchScreen` methods, which raise the same events. `defendKeyDown` combines the guard of the
 * polled device with that of the screen.
 */
#include "gameplay/secret_mode/input/input_manager.h"

#include "platform/base/time.h"
#include "platform/input/input.h"

namespace secret_mode {
namespace {

struct DirectionAction {
    const char* action;
    Vec2 push;
};
// Screen-like axes, right and up positive; `PlayerMovement` turns them into street directions.
constexpr DirectionAction Directions[] = {
    {"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};

bool IsDirection(const std::string& action) {
    for (const DirectionAction& direction : Directions) {
        if (action == direction.action) return true;
    }
    return false;
}

// An action may appear several times, once for each key that triggers it.
std::vector<InputControl> Bindings(INPUTTYPE type,
                                   std::initializer_list<std::pair<const char*, KeyCode>> keys) {
    std::vector<InputControl> controls;
    for (const auto& [action, key] : keys) controls.push_back({action, type, key});
    return controls;
}

bool AnyFingerLanded() {
    for (const TouchEvent& event : Input::TouchEvents()) {
        // Only a finger that has just come down counts; one resting on the screen does not take
        // control back from the keys.
        if (event.phase == TouchPhase::Down) return true;
    }
    return false;
}

}  // namespace

std::vector<InputControl> InputManager::DefaultKeyboardControls() {
    return Bindings(INPUTTYPE::KEYBOARD, {{"Left", "Left"},
                                          {"Right", "Right"},
                                          {"Up", "Up"},
                                          {"Down", "Down"},
                                          {"Left", "A"},
                                          {"Right", "D"},
                                          {"Up", "W"},
                                          {"Down", "S"},
                                          {"Punch", "J"},
                                          {"Kick", "K"},
                                          {"Jump", "Space"},
                                          {"Defend", "L"},
                                          {"Run", "Left Shift"}});
}

// No directions here, as `JoypadControls` reads the stick itself.
std::vector<InputControl> InputManager::DefaultJoypadControls() {
    return Bindings(INPUTTYPE::JOYPAD, {{"Jump", "Joypad a"},
                                        {"Punch", "Joypad x"},
                                        {"Kick", "Joypad y"},
                                        {"Defend", "Joypad b"},
                                        {"Run", "Joypad rightshoulder"}});
}

InputManager::InputManager()
    : keyBoardControls(DefaultKeyboardControls()), joypadControls(DefaultJoypadControls()) {}

void InputManager::OnCreate() { Instance = this; }

void InputManager::OnDestroy() {
    // If a newer manager has already taken over, destroying the older one leaves it in place.
    if (Instance.Ptr() == this) Instance = {};
}

void InputManager::OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE state) {
    // Kept apart from `defendKeyDown`, which the keyboard and joypad work out anew each frame and
    // would otherwise clear. It is set before the event, so listeners already see the new guard.
    if (action == "Defend") touchDefendHeld = state != BUTTONSTATE::RELEASE;
    defendKeyDown = touchDefendHeld;
    onInputEvent.Raise(action, state);
}

void InputManager::OnTouchScreenJoystickEvent(Vec2 direction) {
    // The on-screen stick never reports a double tap.
    onDirectionInputEvent.Raise(direction, false);
}

bool InputManager::DetectDoubleTap(const std::string& action) {
    const float now = static_cast<float>(Time::RealNow());
    // Left, Left in quick succession is a double tap; Left, Right, Left is not, since the last
    // action differs each time. Actions are compared, not keys, so the left arrow followed by A
    // counts too.
    const bool doubleTapped = action == lastInputAction && now - lastInputTime < doubleTapSpeed;
    if (doubleTapped) doubleTapTime = now;
    lastInputAction = action;
    lastInputTime = now;
    return doubleTapped;
}

void InputManager::OnUpdate() {
    // Comes first, so that the press that switches the device is also handled in this same frame.
    FollowDevice();
    if (inputType == INPUTTYPE::KEYBOARD) KeyboardControls();
    if (inputType == INPUTTYPE::JOYPAD) JoypadControls();
}

void InputManager::FollowDevice() {
    // Later checks win: if several devices are used in one frame, touch beats the joypad and the
    // joypad beats the keyboard.
    INPUTTYPE used = inputType;
    for (const InputControl& control : keyBoardControls) {
        if (Input::IsKeyDown(control.key)) used = INPUTTYPE::KEYBOARD;
    }
    for (const InputControl& control : joypadControls) {
        if (Input::IsKeyDown(control.key)) used = INPUTTYPE::JOYPAD;
    }
    // A stick that is pushed, not one that is merely held where it was: a thumb may rest on it while the
    // other hand taps the screen.
    const Vec2 stick = Input::JoypadStick();
    if (Length(stick) > joypadDeadZone && Distance(stick, lastStick) > joypadDeadZone / 2)
        used = INPUTTYPE::JOYPAD;
    // Noted on every frame, whatever device is in use, so the next comparison covers one frame's
    // movement.
    lastStick = stick;
    if (AnyFingerLanded()) used = INPUTTYPE::TOUCHSCREEN;
    if (used == inputType) return;
    inputType = used;
    // What the old device held lets go, or the hero would walk on with nobody at the keys. Keys and the
    // joypad give their own direction in this frame; the stick only while a finger is on it.
    defendKeyDown = touchDefendHeld;
    if (used == INPUTTYPE::TOUCHSCREEN) onDirectionInputEvent.Raise(Vec2(0), false);
}

void InputManager::KeyboardControls() {
    Vec2 direction;
    bool doubleTapped = false;
    bool defending = false;
    for (const InputControl& control : keyBoardControls) {
        if (Input::IsKeyDown(control.key)) {
            // Only a direction runs when tapped twice; two quick punches are a combo.
            if (IsDirection(control.Action)) doubleTapped = DetectDoubleTap(control.Action);
            onInputEvent.Raise(control.Action, BUTTONSTATE::PRESS);
        }
        if (Input::IsKeyUp(control.key)) onInputEvent.Raise(control.Action, BUTTONSTATE::RELEASE);
        if (!Input::IsKeyHeld(control.key)) continue;
        for (const DirectionAction& pushed : Directions) {
            // The left arrow and A together give -2, clamped to -1; left and right together cancel
            // out. Each axis is clamped by itself, so a diagonal is (1, 1).
            if (control.Action == pushed.action) direction = glm::clamp(direction + pushed.push, -1.f, 1.f);
        }
        if (control.Action == "Defend") defending = true;
    }
    // A finger holding the guard on the screen keeps it up even when no key does.
    defendKeyDown = defending || touchDefendHeld;
    // Raised even when no direction is held: the zero is what makes the hero stop.
    onDirectionInputEvent.Raise(direction, doubleTapped);
}

void InputManager::JoypadControls() {
    bool defending = false;
    for (const InputControl& control : joypadControls) {
        if (Input::IsKeyDown(control.key)) onInputEvent.Raise(control.Action, BUTTONSTATE::PRESS);
        // Releases too, so that a held defence or run ends on a joypad as it does on keys.
        if (Input::IsKeyUp(control.key)) onInputEvent.Raise(control.Action, BUTTONSTATE::RELEASE);
        if (control.Action == "Defend" && Input::IsKeyHeld(control.key)) defending = true;
    }
    defendKeyDown = defending || touchDefendHeld;
    const Vec2 stick = Input::JoypadStick();
    // Past the dead zone only the angle matters: a stick at (.6, 0) gives (1, 0), the same as a
    // key. Running comes from the "Run" button, not from a double tap.
    onDirectionInputEvent.Raise(Length(stick) > joypadDeadZone ? Normalized(stick) : Vec2(0), false);
}

}  // namespace secret_mode
