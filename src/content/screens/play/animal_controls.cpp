/*
 * Puts a beast's stick and four action buttons under one new root and returns references to them,
 * with no button bound to a motor here. Beasts differ only in the root's name and what `faces`
 * supplies; places, keys and button names stay the same.
 */
#include "content/screens/play/animal_controls.h"

#include "content/screens/theme.h"

using namespace theme;

namespace {

// Where the robot's fire, jump, rope and sprint are, so that the thumb finds them after a change of form.
constexpr Place JumpPlace{anchor::BottomRight, {-124, 124}, {124, 124}};
// Spans heights 196 to 284, which leaves 52 above the attack, whose top edge is at 92 + 52 = 144.
constexpr Place BothLegsPlace{anchor::BottomRight, {-262, 240}, {88, 88}};
constexpr Place RunFastPlace{anchor::BottomRight, {-112, 300}, {88, 88}};

}  // namespace

AnimalControls AddAnimalControls(Object& parent, const std::string& name, const AnimalButtonFaces& faces) {
    Object& root = AddWidget(parent, name).Self();
    TouchStick& stick = AddStick(root);
    TouchButton& strike = AddActionButton(
        root, "Attack", {faces.attackIcon.c_str(), faces.attack, Kind::Danger, "F"}, BeastAttackPlace);
    TouchButton& jump = AddActionButton(
        root, "Jump", {"keyboard_double_arrow_up", "Leap", Kind::Primary, "Space"}, JumpPlace);
    TouchButton& rear =
        AddActionButton(root, "JumpBothLegs", {"upgrade", faces.rear, Kind::Secondary, "R"}, BothLegsPlace);
    TouchButton& run = AddActionButton(
        root, "RunFast", {"directions_run", "Run", Kind::Secondary, "Left Shift"}, RunFastPlace);
    return {
        .root = root, .stick = stick, .attack = strike, .jump = jump, .jumpBothLegs = rear, .runFast = run};
}
