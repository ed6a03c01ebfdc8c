/*
 * Builds the forms' button and its hidden fan, and records both the switcher and the fan's buttons
 * in `result`. A click on the switcher flips the fan; a click on a form hides it, while the
 * component on that button carries the form to change into.
 */
#include "content/screens/play/form_fan.h"

#include "character/forms/button_event_transformation.h"
#include "content/screens/theme.h"

using namespace theme;

namespace {

constexpr Place SwitcherPlace{anchor::BottomRight, {-112, 430}, {80, 80}};
constexpr float FanButtonSize = 76;
// The fan opens to the left of the switcher, in two long rows from its height upward: below it the thumb's
// other buttons stand, and labels as long as "Hover bike" need the width.
constexpr int ButtonsPerRow = 6;
constexpr float FirstStep = 104;
constexpr float ColumnSpacing = 112;
constexpr float RowSpacing = 108;

// Index 0 is nearest the switcher, at {-104, 0}. Index 7 is row 1, column 1, so it lands at {-104
// - 112, 108} = {-216, 108}.
Vec2 FanOffset(int index) {
    const int row = index / ButtonsPerRow;
    const int column = index % ButtonsPerRow;
    return {-FirstStep - column * ColumnSpacing, row * RowSpacing};
}

void OpenOrClose(const Ref<Object>& fan) { fan->SetActive(!fan->IsShown()); }

}  // namespace

// Index 9 gives "0" and index 11 gives "=". A thirteenth form would still get a button, in a third
// row, but no key.
KeyCode FanKey(int index) {
    static constexpr const char* Keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="};
    return index >= 0 && index < int(std::size(Keys)) ? KeyCode(Keys[index]) : KeyCode();
}

void AddFormFan(Object& parent, const std::vector<FormChoice>& forms, PlayScreens& result) {
    Object& switcher = AddPlaced(parent, "Transformation_btn", SwitcherPlace);
    Widget::Of(switcher).SetPivot(anchor::Center);
    // `AddAttackFan` looks up this object as "Fan" and the button below as "Forms", so both names
    // must stay as they are.
    Object& fan = AddWidget(switcher, "Fan").Self();
    fan.Hide();
    const Ref<Object> fanRef = fan;
    Button& open =
        AddRoundButton(switcher, "Forms", {"autorenew", "Forms", Kind::Gold, "Tab"}, {.size = {80, 80}});
    open.OnClick.Bind(fan, [fanRef] { OpenOrClose(fanRef); });

    for (int i = 0; i < int(forms.size()); ++i) {
        const FormChoice& choice = forms[i];
        const Place place{anchor::Center, FanOffset(i), Vec2(FanButtonSize)};
        Button& button =
            AddRoundButton(fan, choice.label, {choice.icon, choice.label, Kind::Secondary, FanKey(i)}, place);
        button.OnClick.Bind(fan, &Object::Hide);
        button.Self().Add<ButtonEvent_Transformation>().Transform_to_this = choice.form;
        // Appended in the order of `forms`, so with an empty list at the start, button i belongs
        // to form i.
        result.formButtons.push_back(button);
    }
    result.formSwitcher = switcher;
}
