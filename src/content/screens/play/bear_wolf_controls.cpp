/*
 * Builds the bear wolf's controls under one new root and returns references to them. No handler is
 * bound here; the record is how other code reaches the buttons.
 */
#include "content/screens/play/bear_wolf_controls.h"

#include "content/screens/theme.h"
#include "platform/ui/canvas_group.h"

using namespace theme;

namespace {

// As the robot's: the thumb rolls from the leap to the slam and up to the sprint.
constexpr Place JumpPlace{anchor::BottomRight, {-124, 124}, {124, 124}};
constexpr Place SmashPlace{anchor::BottomRight, {-284, 92}, {112, 112}};
constexpr Place SprintPlace{anchor::BottomRight, {-112, 300}, {96, 96}};

}  // namespace

BearWolfControls AddBearWolfControls(Object& parent) {
    Object& root = AddWidget(parent, "BearWolfControls").Self();
    AddLookPad(root, {"Horizontal Camera", "Vertical Camera"});
    TouchStick& stick = AddStick(root);
    // The group goes on the stick's own object and not on the root, so shutting it off leaves the
    // smash, jump and sprint buttons, which are the stick's siblings, still taking touches.
    auto& touches = stick.Self().Add<CanvasGroup>();
    TouchButton& smash =
        AddActionButton(root, "Fire1", {"front_hand", "Smash", Kind::Danger, "F"}, SmashPlace);
    TouchButton& jump = AddActionButton(
        root, "Jump", {"keyboard_double_arrow_up", "Leap", Kind::Primary, "Space"}, JumpPlace);
    TouchButton& sprint = AddActionButton(
        root, "Sprint", {"directions_run", "Sprint", Kind::Secondary, "Left Shift"}, SprintPlace);
    return {.root = root,
            .stick = stick,
            .stickTouches = touches,
            .smash = smash,
            .jump = jump,
            .sprint = sprint};
}
