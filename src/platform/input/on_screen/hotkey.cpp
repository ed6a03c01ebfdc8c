#include "platform/input/on_screen/hotkey.h"

#include <utility>

#include "platform/base/per_run.h"
#include "platform/input/input.h"
#include "platform/scene/roster.h"
#include "platform/ui/touch/touch_router.h"
#include "platform/ui/widgets.h"

namespace {

// Keys' fingers count down from here, clear of the mouse and of real ones.
constexpr int FirstFinger = -100;

struct Press {
    Ref<Hotkey> hotkey;
    KeyCode key;
    int finger = 0;
};

struct Hotkeys {
    Roster<Hotkey> running;
    std::vector<Press> held;
    int nextFinger = FirstFinger;
};

std::optional<Vec2> TouchPointOf(const Ref<Hotkey>& hotkey) {
    return hotkey && hotkey->IsRunning() ? Widgets::TouchPoint(hotkey->Self()) : std::nullopt;
}

// Ends the press if its key is up or its control out of reach, and otherwise keeps it for the next frame.
void Continue(const Press& press, bool keyIsUp) {
    const std::optional<Vec2> point = TouchPointOf(press.hotkey);
    if (point && !keyIsUp) return PerRun<Hotkeys>().held.push_back(press);
    touch_router::Route({press.finger, point ? TouchPhase::Up : TouchPhase::Cancel, point.value_or(Vec2())});
}

// Chosen before any acts, or the key that opens a panel would also press that panel's button.
std::vector<Press> NewPresses() {
    Hotkeys& hotkeys = PerRun<Hotkeys>();
    std::vector<Press> presses;
    hotkeys.running.ForEach([&](Hotkey& hotkey) {
        if (!Input::IsKeyDown(hotkey.Key) || !TouchPointOf(hotkey)) return;
        std::erase_if(presses, [&](const Press& earlier) { return earlier.key == hotkey.Key; });
        presses.push_back({hotkey, hotkey.Key, hotkeys.nextFinger--});
    });
    return presses;
}

}  // namespace

void Hotkey::OnEnable() { PerRun<Hotkeys>().running.Add(*this); }
void Hotkey::OnDisable() { PerRun<Hotkeys>().running.Remove(*this); }

void hotkeys::RouteKeys() {
    for (const Press& press : std::exchange(PerRun<Hotkeys>().held, {})) {
        Continue(press, Input::IsKeyUp(press.key));
    }
    for (const Press& press : NewPresses()) {
        const std::optional<Vec2> point = TouchPointOf(press.hotkey);
        if (!point) continue;
        touch_router::Route({press.finger, TouchPhase::Down, *point});
        Continue(press, !Input::IsKeyHeld(press.key));
    }
}
