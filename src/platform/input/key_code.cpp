/*
 * Maps key names to a single number and back through SDL's tables. Zero is no key, keyboard
 * scancodes come next, and joypad buttons start at SDL_NUM_SCANCODES, so one comparison tells the
 * two kinds apart.
 */
#include "platform/input/key_code.h"

#include <SDL.h>

#include "platform/base/log.h"

namespace {

// Joypad buttons are numbered after the keyboard's keys.
constexpr int FirstJoypadButton = SDL_NUM_SCANCODES;
constexpr std::string_view JoypadPrefix = "Joypad ";

}  // namespace

KeyCode::KeyCode(const char* name) {
    const std::optional<KeyCode> key = Named(name);
    if (!key) Log::Error("no key is named \"{}\"", name);
    // An unknown name is logged and leaves code 0, which ApplyKey ignores.
    code = key.value_or(KeyCode()).code;
}

std::optional<KeyCode> KeyCode::Named(std::string_view name) {
    // SDL's lookups need a terminated string, which a string_view does not promise.
    const std::string text(name);
    if (SDL_strncasecmp(text.c_str(), JoypadPrefix.data(), JoypadPrefix.size()) == 0) {
        // Only the part after the prefix goes to SDL: "Joypad Start" is looked up as "Start".
        const int button = SDL_GameControllerGetButtonFromString(text.c_str() + JoypadPrefix.size());
        if (button == SDL_CONTROLLER_BUTTON_INVALID) return {};
        return OfJoypadButton(button);
    }
    const int scancode = SDL_GetScancodeFromName(text.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN) return {};
    return OfScancode(scancode);
}

KeyCode KeyCode::OfScancode(int scancode) {
    KeyCode key;
    key.code = scancode;
    return key;
}

KeyCode KeyCode::OfJoypadButton(int button) { return OfScancode(FirstJoypadButton + button); }

bool KeyCode::IsOnKeyboard() const { return code > 0 && code < FirstJoypadButton; }

std::string KeyCode::Name() const {
    if (code < FirstJoypadButton) return SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
    const auto button = static_cast<SDL_GameControllerButton>(code - FirstJoypadButton);
    const char* name = SDL_GameControllerGetStringForButton(button);
    return std::string(JoypadPrefix) + (name ? name : "");
}
