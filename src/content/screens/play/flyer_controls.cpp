/*
 * Adds a flying form's nine buttons to an object that the caller already has, making no root of
 * its own. Two crosses, one in each bottom corner, are placed by the same helper, and the fire
 * button stands apart from them.
 */
#include "content/screens/play/flyer_controls.h"

#include "content/screens/theme.h"

using namespace theme;

namespace {

constexpr Vec2 PadButton{84, 84};
// The pad's centre from the bottom left corner, and from the bottom right.
constexpr Vec2 MovePad{180, 180};
constexpr Vec2 TurnPad{-250, 170};
// Buttons next to each other round the cross differ by 92 both across and upward. At 84 wide they
// stay 8 clear on each axis; a reach below 84 would make their squares overlap.
constexpr float PadReach = 92;
// Under the button of the forms, where the robot's sprint is.
constexpr Place FirePlace{anchor::BottomRight, {-104, 304}, {100, 100}};

// `step` is a unit direction from the pad's centre. Ahead, with {0, 1}, lands at {180, 180 + 92} =
// {180, 272}, and back at {180, 88}.
Place OnPad(Vec2 anchor, Vec2 centre, Vec2 step) { return {anchor, centre + step * PadReach, PadButton}; }

}  // namespace

FlyerControls AddFlyerControls(Object& root, const char* fireIcon, const std::string& fireLabel) {
    const Vec2 left = anchor::BottomLeft, right = anchor::BottomRight;
    FlyerControls controls{.root = root};
    controls.ahead = AddActionButton(root, "W", {"keyboard_arrow_up", "", Kind::Secondary, "W"},
                                     OnPad(left, MovePad, {0, 1}));
    controls.back = AddActionButton(root, "S", {"keyboard_arrow_down", "", Kind::Secondary, "S"},
                                    OnPad(left, MovePad, {0, -1}));
    controls.left = AddActionButton(root, "A", {"keyboard_arrow_left", "", Kind::Secondary, "A"},
                                    OnPad(left, MovePad, {-1, 0}));
    controls.right = AddActionButton(root, "D", {"keyboard_arrow_right", "", Kind::Secondary, "D"},
                                     OnPad(left, MovePad, {1, 0}));
    // From here the two key names differ: the first argument is the virtual key that the drone
    // reads, the one in braces is the key on the keyboard. Changing the keyboard's key must leave
    // the first alone.
    controls.up = AddActionButton(root, "I", {"flight_takeoff", "Up", Kind::Primary, "Space"},
                                  OnPad(right, TurnPad, {0, 1}));
    controls.down = AddActionButton(root, "K", {"flight_land", "Down", Kind::Primary, "C"},
                                    OnPad(right, TurnPad, {0, -1}));
    controls.turnLeft = AddActionButton(root, "J", {"rotate_left", "", Kind::Secondary, "Left"},
                                        OnPad(right, TurnPad, {-1, 0}));
    controls.turnRight = AddActionButton(root, "L", {"rotate_right", "", Kind::Secondary, "Right"},
                                         OnPad(right, TurnPad, {1, 0}));
    controls.fire = AddActionButton(root, "FlyerFire", {fireIcon, fireLabel, Kind::Danger, "F"}, FirePlace);
    return controls;
}
