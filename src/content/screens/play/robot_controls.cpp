/*
 * Builds the robot's touch controls under one widget and returns references to them. The constants
 * set each button's place. AddRobotControls makes the look pad, stick and buttons, links sprint to
 * the stick, and hides the two flight buttons. It then sorts up, down and jump into the lists that
 * tell flying from ground.
 */
#include "content/screens/play/robot_controls.h"

#include "content/screens/theme.h"

using namespace theme;

namespace {

// Centres from the bottom right corner, fanned round the jump button so that the thumb rolls between them.
constexpr Place JumpPlace{anchor::BottomRight, {-124, 124}, {124, 124}};
// The centre lies 160 left of jump's and 32 below it, about 163 away. Half sizes of 52 and 62 take
// 114 of that, so some 49 stays free between them.
constexpr Place FirePlace{anchor::BottomRight, {-284, 92}, {104, 104}};
constexpr Place RopePlace{anchor::BottomRight, {-262, 240}, {88, 88}};
constexpr Place SprintPlace{anchor::BottomRight, {-112, 300}, {88, 88}};
constexpr Place FlyPlace{anchor::BottomRight, {-410, 66}, {76, 76}};
// Up and down share the jump button's column, which is empty while flying. Their arrows say enough, and
// labels would run into each other's key caps.
constexpr Place UpPlace{anchor::BottomRight, {-124, 180}, {84, 84}};
// Centres at 180 and 64 are 116 apart; with both buttons 84 high, a gap of 32 is left.
constexpr Place DownPlace{anchor::BottomRight, {-124, 64}, {84, 84}};

// The stick needs both ends of the press: without the release binding, this button would never
// tell it that sprinting is over.
void BindSprintLock(TouchButton& sprint, TouchStick& stick) {
    sprint.OnPress.Bind(stick, &TouchStick::PressSprint, true);
    sprint.OnRelease.Bind(stick, &TouchStick::PressSprint, false);
}

}  // namespace

RobotControls AddRobotControls(Object& parent) {
    Object& root = AddWidget(parent, "RobotControls").Self();
    AddLookPad(root);
    TouchStick& stick = AddStick(root);

    TouchButton& fire = AddActionButton(root, "Fire1", {"gps_fixed", "Fire", Kind::Danger, "F"}, FirePlace);
    TouchButton& jump = AddActionButton(
        root, "Jump", {"keyboard_double_arrow_up", "Jump", Kind::Primary, "Space"}, JumpPlace);
    TouchButton& rope = AddActionButton(root, "Rope", {"call_made", "Rope", Kind::Secondary, "E"}, RopePlace);
    TouchButton& sprint = AddActionButton(
        root, "Sprint", {"directions_run", "Sprint", Kind::Secondary, "Left Shift"}, SprintPlace);
    TouchButton& fly =
        AddActionButton(root, "FlyingInput", {"flight", "Fly", Kind::Secondary, "Q"}, FlyPlace);
    // Up and down feed the same input with opposite values, 1 and -1.
    TouchButton& up =
        AddActionButton(root, "UpDown", {"arrow_upward", "", Kind::Primary, "Space"}, UpPlace, 1);
    TouchButton& down =
        AddActionButton(root, "UpDown", {"arrow_downward", "", Kind::Primary, "C"}, DownPlace, -1);
    // Both were made as "UpDown", so new names tell the objects apart.
    up.Self().SetName("Up");
    down.Self().SetName("Down");
    // Up shares Space and its column with jump, so it starts hidden while jump shows.
    up.Self().Hide();
    down.Self().Hide();
    BindSprintLock(sprint, stick);

    return {.root = root,
            .stick = stick,
            .jump = jump,
            .rope = rope,
            .sprint = sprint,
            .fire = fire,
            .fly = fly,
            .up = up,
            .down = down,
            .shownWhileFlying = {up.Self(), down.Self()},
            .shownOnGround = {jump.Self()}};
}
