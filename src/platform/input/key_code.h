// A key, by its place on the keyboard, or a joypad's button. It converts from the name that a US layout gives
// that place, so `Input::IsKeyHeld("W")` just works: "W", "1", "Space", "Left Shift", "Up", "Escape", and
// "Joypad A", "Joypad Start" and so on. Case does not matter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class KeyCode {
public:
    // No key: it is never pressed.
    KeyCode() = default;
    // A name that no key has is an error.
    KeyCode(const char* name);

    // For names that come from outside the game. Empty when no key has that name.
    static std::optional<KeyCode> Named(std::string_view name);
    // For the event pump.
    static KeyCode OfScancode(int scancode);
    static KeyCode OfJoypadButton(int button);

    explicit operator bool() const { return code != 0; }
    bool operator==(const KeyCode&) const = default;

    bool IsOnKeyboard() const;
    std::string Name() const;

private:
    int code = 0;
};
