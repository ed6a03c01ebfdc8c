/*
 * Keeps the input state of the run and changes it only in BeginFrame. The Add functions store
 * closures in a queue; BeginFrame clears what lasted one frame and then runs them in the order
 * fed. ApplyTouch and ApplyKey drop events that contradict the state, so each recorded press or
 * release is a real change. The Input functions just read the result.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/base/per_run.h"

namespace {

// What lasts for one frame.
struct Happenings {
    std::vector<TouchEvent> touchEvents;
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> keysUp;
    bool pointerDown = false;
    bool pointerUp = false;
    float wheel = 0;
    Vec2 wheelPosition;
};

struct InputState {
    std::vector<std::function<void()>> queue;
    Happenings frame;
    std::vector<Touch> touches;
    std::vector<KeyCode> keysHeld;
    Vec2 pointer;
    Vec2 joypadStick;
    bool usedKeyboard = false;
};

InputState& State() { return PerRun<InputState>(); }

bool Has(const std::vector<KeyCode>& keys, KeyCode key) { return std::ranges::find(keys, key) != keys.end(); }

void ApplyTouch(int finger, TouchPhase phase, Vec2 position) {
    InputState& state = State();
    auto touch = std::ranges::find(state.touches, finger, &Touch::finger);
    const bool onScreen = touch != state.touches.end();
    // Drops both impossible cases at once: a Down for a finger already on the screen, and any
    // other phase for one that is not.
    if (onScreen == (phase == TouchPhase::Down)) return;
    if (!onScreen) {
        state.frame.pointerDown |= state.touches.empty();
        // The search ended at end(), so this appends and keeps the oldest finger in front. Storing
        // the new position already makes the delta below zero for a Down.
        touch = state.touches.insert(touch, {finger, position, {}});
    }
    // A finger that goes from x 10 to 14 and then 20 in one frame gives events with deltas 4 and
    // 6, and a touch delta of 10.
    const Vec2 delta = position - std::exchange(touch->position, position);
    touch->delta += delta;
    state.frame.touchEvents.push_back({finger, phase, position, delta});
    // Must come before the erase, so that the pointer keeps its last place once no finger is left.
    state.pointer = state.touches.front().position;
    if (phase == TouchPhase::Up || phase == TouchPhase::Cancel) {
        state.touches.erase(touch);
        state.frame.pointerUp |= state.touches.empty();
    }
}

void ApplyKey(KeyCode key, bool pressed) {
    InputState& state = State();
    // Also swallows the repeats that a held key sends.
    if (!key || pressed == Has(state.keysHeld, key)) return;
    if (pressed) {
        state.keysHeld.push_back(key);
        state.frame.keysDown.push_back(key);
        state.usedKeyboard |= key.IsOnKeyboard();
    } else {
        std::erase(state.keysHeld, key);
        state.frame.keysUp.push_back(key);
    }
}

void ApplyReleaseOfAll() {
    InputState& state = State();
    // Walks a copy, because ApplyTouch erases from the list itself; the same goes for the keys
    // below.
    for (const Touch& touch : std::vector(state.touches)) {
        ApplyTouch(touch.finger, TouchPhase::Cancel, touch.position);
    }
    for (KeyCode key : std::vector(state.keysHeld)) ApplyKey(key, false);
    state.joypadStick = {};
}

}  // namespace

namespace Input {

const std::vector<TouchEvent>& TouchEvents() { return State().frame.touchEvents; }
const std::vector<Touch>& Touches() { return State().touches; }

bool IsPointerHeld() { return !State().touches.empty(); }
bool IsPointerDown() { return State().frame.pointerDown; }
bool IsPointerUp() { return State().frame.pointerUp; }
Vec2 PointerPosition() { return State().pointer; }
float Wheel() { return State().frame.wheel; }
Vec2 WheelPosition() { return State().frame.wheelPosition; }

bool IsKeyHeld(KeyCode key) { return Has(State().keysHeld, key); }
bool IsKeyDown(KeyCode key) { return Has(State().frame.keysDown, key); }
bool IsKeyUp(KeyCode key) { return Has(State().frame.keysUp, key); }

bool IsAnythingDown() {
    // After a tap within one frame the key is no longer held, but its press is still listed here.
    const Happenings& frame = State().frame;
    return !frame.keysDown.empty() ||
           std::ranges::count(frame.touchEvents, TouchPhase::Down, &TouchEvent::phase) > 0;
}

bool HasUsedKeyboard() { return State().usedKeyboard; }

Vec2 JoypadStick() { return State().joypadStick; }

}  // namespace Input

namespace input_queue {

void AddTouch(int finger, TouchPhase phase, Vec2 screenPoint) {
    State().queue.push_back([=] { ApplyTouch(finger, phase, screenPoint); });
}

void AddKey(KeyCode key, bool pressed) {
    State().queue.push_back([=] { ApplyKey(key, pressed); });
}

void AddWheel(float notches, Vec2 screenPoint) {
    State().queue.push_back([=] {
        // Turns within a frame add up, while the position is that of the last one.
        State().frame.wheel += notches;
        State().frame.wheelPosition = screenPoint;
    });
}

void AddJoypadStick(Vec2 tilt) {
    State().queue.push_back([=] { State().joypadStick = tilt; });
}

void AddReleaseOfAll() { State().queue.push_back(ApplyReleaseOfAll); }

void BeginFrame() {
    InputState& state = State();
    // Clearing has to come before the queue runs, or this frame's events would be wiped. The queue
    // is emptied first, so anything added meanwhile waits for the next frame.
    state.frame = {};
    for (Touch& touch : state.touches) touch.delta = {};
    for (const auto& apply : std::exchange(state.queue, {})) apply();
}

void SwallowPresses() {
    // Held keys and touches stay as they are; only the news of their going down is removed.
    Happenings& frame = State().frame;
    std::erase_if(frame.touchEvents, [](const TouchEvent& event) { return event.phase == TouchPhase::Down; });
    frame.keysDown.clear();
    frame.pointerDown = false;
}

}  // namespace input_queue
