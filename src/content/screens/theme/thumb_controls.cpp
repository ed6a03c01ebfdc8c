/*
 * Builds what the thumbs work: a stick, a pad for looking around and round action buttons. Each is
 * placed first and dressed afterwards, because round skins scale their shadow to the size they
 * find. The stick and the pad set their keys before the caps are added, since the caps read them
 * from there.
 */
#include "content/screens/theme/thumb_controls.h"

#include "content/screens/theme/clicking.h"

namespace theme {
namespace {

constexpr Vec2 StickArea{340, 320};
constexpr float StickBaseSize = 180;
constexpr float StickKnobSize = 80;
constexpr float ActionButtonSize = 88;
// These are pressed all the time, and what they do has a sound of its own.
constexpr float ActionClickVolume = 0.25f;

// Touchable lifts a size that is too small and leaves a 0 alone, so {40, 0} becomes 64 wide with
// the usual height. Moving the pivot after placing makes the offset count to the centre of the
// control, not to its edge or corner.
Object& AddCentered(Object& parent, std::string name, const Place& place, Vec2 usualSize) {
    Object& object = AddPlaced(parent, std::move(name), Touchable(place), usualSize);
    Widget::Of(object).SetPivot(anchor::Center);
    return object;
}

}  // namespace

TouchStick& AddStick(Object& parent, AxisNames axes, const Place& place) {
    auto& stick = AddCentered(parent, axes.x, place, StickArea).Add<TouchStick>(axes);
    stick.SnapsToFinger = true;
    stick.Keys = {"W", "A", "S", "D"};
    Object& base = stick.Base().SetSize(Vec2(StickBaseSize)).Self();
    WearRound(base, skins::StickBase());
    WearRound(stick.Knob().SetSize(Vec2(StickKnobSize)).Self(), skins::Knob());
    // The caps are children of the base, so they stay at its rim wherever it goes. The offsets of
    // 6 push them slightly outwards.
    AddKeyCap(base, stick.Keys.up, anchor::Top, {0, 6});
    AddKeyCap(base, stick.Keys.left, anchor::Left, {-6, 0});
    AddKeyCap(base, stick.Keys.down, anchor::Bottom, {0, -6});
    AddKeyCap(base, stick.Keys.right, anchor::Right, {6, 0});
    return stick;
}

TouchPad& AddLookPad(Object& parent, AxisNames axes) {
    Object& area = AddPlaced(parent, axes.x, {});
    auto& pad = area.Add<TouchPad>(axes);
    pad.Keys = {"Up", "Left", "Down", "Right"};
    AddKeyCap(area, pad.Keys.up, anchor::Bottom, {0, 62});
    // The three lower caps stand 29 apart, which leaves 3 between caps 26 wide, and the upper one
    // is 29 above them, like the arrow keys of a keyboard.
    AddKeyCap(area, pad.Keys.left, anchor::Bottom, {-29, 33});
    AddKeyCap(area, pad.Keys.down, anchor::Bottom, {0, 33});
    AddKeyCap(area, pad.Keys.right, anchor::Bottom, {29, 33});
    return pad;
}

TouchButton& AddActionButton(Object& parent, std::string name, const Face& face, const Place& place,
                             float push) {
    // The name is copied here because it is needed again below, where it may be moved from.
    Object& object = AddCentered(parent, name, place, Vec2(ActionButtonSize));
    DressAsDisc(object.Add<Button>(), face);
    auto& button = object.Add<TouchButton>(std::move(name), push);
    button.OnPress.Bind(button, PlayClick, ActionClickVolume);
    return button;
}

}  // namespace theme
