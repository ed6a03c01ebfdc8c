// Turns the player's keys, joypad or on-screen controls into the secret mode's named actions ("Punch",
// "Kick", "Jump", "Run", "Defend") and a direction, which the hero listens to. It reads the device of
// `inputType`, and takes the type of whichever device the player used last, so every device works without a
// setting; the on-screen controls (`UIJoystick`, `UIButton`) call it whatever the type. The throw is not
// an action: the throw button carries its keys (T, the joypad's left shoulder), so that they too wait for
// its cooldown.
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/input/key_code.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace secret_mode {

enum class INPUTTYPE { KEYBOARD = 0, JOYPAD = 5, TOUCHSCREEN = 10 };
enum class BUTTONSTATE { PRESS = 0, RELEASE = 5, HOLD = 10 };

struct InputControl {
    std::string Action;
    INPUTTYPE inputType = INPUTTYPE::KEYBOARD;
    KeyCode key;
};

class InputManager : public Component {
public:
    static inline Ref<InputManager> Instance;

    INPUTTYPE inputType = INPUTTYPE::TOUCHSCREEN;
    std::vector<InputControl> keyBoardControls;
    std::vector<InputControl> joypadControls;
    // Two presses of one direction within this many seconds make a double tap, which runs.
    float doubleTapSpeed = .3f;
    float lastInputTime = 0;
    std::string lastInputAction;
    bool defendKeyDown = false;
    float doubleTapTime = 0;

    // An action and what its button did.
    static inline Event<const std::string&, BUTTONSTATE> onInputEvent;
    // Once a frame: the direction (x -1 left .. 1 right, y -1 down .. 1 up) and whether it was double-tapped.
    static inline Event<Vec2, bool> onDirectionInputEvent;

    // A stick tilted less than this is at rest, and does not count as the joypad being used.
    float joypadDeadZone = .2f;

    // The bindings that the mode ships with: arrows and WASD, J, K, Space, L, Left Shift and T; the joypad's
    // left stick, a, x, y, b, rightshoulder and leftshoulder.
    static std::vector<InputControl> DefaultKeyboardControls();
    static std::vector<InputControl> DefaultJoypadControls();

    InputManager();

    void OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE state);
    void OnTouchScreenJoystickEvent(Vec2 direction);
    bool DetectDoubleTap(const std::string& action);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    // Takes the type of the device that the player touched last.
    void FollowDevice();
    void KeyboardControls();
    void JoypadControls();

    bool touchDefendHeld = false;
    Vec2 lastStick;
};

}  // namespace secret_mode
