#include "content/screens/play/ring_controls.h"

#include "content/screens/theme.h"
#include "platform/ui/button.h"

using namespace theme;

namespace {

constexpr Place PunchPlace{anchor::BottomRight, {-150, 140}, {150, 150}};
constexpr Place KickPlace{anchor::BottomRight, {-330, 110}, {120, 120}};
constexpr Place RingButtonPlace{anchor::BottomRight, {-430, 232}, {104, 104}};

}  // namespace

Object& AddRingControls(Object& parent) {
    Object& root = AddWidget(parent, "RingControls").Self();
    // The camera may be turned round the two, since from behind the robot hides much of its opponent.
    AddLookPad(root);
    // The robot's fists swing while fire is held, and its kick goes on the super kick's press.
    AddActionButton(root, "Fire1", {"sports_mma", "Punch", Kind::Danger, "F"}, PunchPlace)
        .Self()
        .SetName("Punch");
    AddActionButton(root, "SuperKick", {"sports_martial_arts", "Kick", Kind::Primary, "G"}, KickPlace)
        .Self()
        .SetName("Kick");
    root.Hide();
    return root;
}

Button& AddRingButton(Object& parent) {
    Button& button =
        AddRoundButton(parent, "RingFightButton", {"sports_mma", "Fight", Kind::Gold, "G"}, RingButtonPlace);
    button.Self().Hide();
    return button;
}
