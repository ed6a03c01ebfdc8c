// The secret mode's own screens: the hero's health bar with its portrait, the boss's bar, the touch controls
// (a stick and the action buttons, each also showing its key), the throw button with its cooldown, the pause
// button, the hand that points on, and the fader over all. The global timer's overlay holds the pause,
// failed and complete screens; these call into it through `UIManager`.
#pragma once

#include "platform/base/ref.h"

class Button;
class Image;
class Object;

namespace secret_mode {
class HandPointer;
class InputManager;
class UIFader;
class UIManager;
class UIHUDHealthBar;
}  // namespace secret_mode

struct StreetScreens {
    // The play interface, which the boss's cut scene hides ("Canvasss").
    Ref<Object> canvas;
    // The `UIManager`'s screen "TouchScreenControls": the stick "Joystick" and the buttons "Punch",
    // "Kick", "Jump", "Defend" and "Run".
    Ref<Object> touchControls;
    // "HUD": the health bars and the pause button "Pause".
    Ref<Object> hud;
    Ref<Button> pause;
    Ref<secret_mode::UIHUDHealthBar> heroBar;
    // Top right: it hides itself until an enemy is hit, then shows the one hit last. Given the boss as its
    // `fighter`, it follows the boss alone.
    Ref<secret_mode::UIHUDHealthBar> bossBar;
    // The throw button "BatRangBtn", and its cooling-down twin "FillBatRangBtn" with a fill image. Its
    // `Button` is clicked by a finger, T or the joypad's left shoulder, only while it is shown; the scene
    // binds the click to the hero's `BatRangEquip` and the controller's `OnclickBtn`.
    Ref<Object> batRangButton;
    Ref<Object> fillBatRangButton;
    Ref<Image> fillBatRangImage;
    Ref<secret_mode::HandPointer> handPointer;
    Ref<secret_mode::UIFader> fader;
    // Carries the loader that leaves by build index.
    Ref<Object> loader;
};

// Makes the canvas and a `UIManager` on it, with "HUD" and "TouchScreenControls" among its screens, wired to
// the scene's `InputManager`. Every screen starts hidden: show "HUD" to begin, which brings the touch
// controls with it. The pause button pauses through the `UIManager`.
StreetScreens AddStreetScreens(secret_mode::InputManager& input);
