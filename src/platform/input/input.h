// What the player's hands are doing in this frame: fingers, keys, the wheel and a joypad. Widgets read it,
// and so do the few rules that want raw input; most want the named axes and buttons of `controls.h`.
//
// It changes only at the start of a frame. "Down" and "up" are true for that one frame, and both are when a
// press and its release fall inside it.
#pragma once

#include <vector>

#include "platform/input/key_code.h"
#include "platform/math/vector.h"

// `Cancel` is a finger taken away (the window lost the focus): it lets go, but taps nothing.
enum class TouchPhase { Down, Move, Up, Cancel };

struct TouchEvent {
    int finger = 0;
    TouchPhase phase = TouchPhase::Down;
    Vec2 position;  // a screen point
    Vec2 delta;     // since that finger's last event
};

// A finger that is on the screen. A mouse with its left button held is one.
struct Touch {
    int finger = 0;
    Vec2 position;  // a screen point
    Vec2 delta;     // in this frame
};

namespace Input {

// In the order they happened. Each finger goes down once, may move, and ends once.
const std::vector<TouchEvent>& TouchEvents();
// In the order they went down.
const std::vector<Touch>& Touches();

// All fingers as one mouse: held while any is on the screen, and where the oldest is or last was.
bool IsPointerHeld();
bool IsPointerDown();
bool IsPointerUp();
Vec2 PointerPosition();
// Notches turned in this frame; away from the player is positive.
float Wheel();
// Where the mouse was when it turned.
Vec2 WheelPosition();

bool IsKeyHeld(KeyCode key);
bool IsKeyDown(KeyCode key);
bool IsKeyUp(KeyCode key);
// A key, a joypad's button or a finger went down.
bool IsAnythingDown();
// A key of the keyboard has been pressed in this run.
bool HasUsedKeyboard();

// The joypad's left stick, -1..1 on each axis, with y up.
Vec2 JoypadStick();

}  // namespace Input

// The feeding side, for the event pump and for tests. What is fed shows at the start of the next frame.
namespace input_queue {

// What cannot happen (a move of a finger that is not down, a second down) is dropped.
void AddTouch(int finger, TouchPhase phase, Vec2 screenPoint);
// Use `KeyCode::Named` for a name that may be wrong.
void AddKey(KeyCode key, bool pressed);
void AddWheel(float notches, Vec2 screenPoint = {});
void AddJoypadStick(Vec2 tilt);
// Cancels every finger and lets go of every key.
void AddReleaseOfAll();

// For the runtime.
void BeginFrame();
// Once the widgets have had them: keeps this frame's presses from the rules. Releases still show.
void SwallowPresses();

}  // namespace input_queue
