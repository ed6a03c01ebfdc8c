#include "content/screens/play/form_fan.h"

#include "content/screens/theme.h"

using namespace theme;

namespace {

constexpr Place SwitcherPlace{anchor::BottomRight, {-112, 430}, {80, 80}};
constexpr float FanButtonSize = 76;
// The fan opens towards the middle of the screen, away from the thumb's other buttons.
constexpr float FirstAngle = 95;
constexpr float LastAngle = 205;
constexpr int ButtonsPerRing = 5;
constexpr float FirstRadius = 128;
constexpr float RingSpacing = 96;

Vec2 FanOffset(int index, int count) {
    const int ring = index / ButtonsPerRing;
    const int onRing = std::min(count - ring * ButtonsPerRing, ButtonsPerRing);
    const int place = index % ButtonsPerRing;
    const float share = onRing == 1 ? 0.5f : float(place) / float(onRing - 1);
    const float angle = Radians(Lerp(FirstAngle, LastAngle, share));
    return Vec2(std::cos(angle), std::sin(angle)) * (FirstRadius + ring * RingSpacing);
}

KeyCode DigitKey(int index) { return index < 9 ? KeyCode(std::to_string(index + 1).c_str()) : KeyCode(); }

void OpenOrClose(const Ref<Object>& fan) { fan->SetActive(!fan->IsShown()); }

}  // namespace

void AddFormFan(Object& parent, const std::vector<FormChoice>& forms, PlayScreens& result) {
    Object& switcher = AddPlaced(parent, "Transformation_btn", SwitcherPlace);
    Widget::Of(switcher).SetPivot(anchor::Center);
    Object& fan = AddWidget(switcher, "Fan").Self();
    fan.Hide();
    const Ref<Object> fanRef = fan;
    Button& open =
        AddRoundButton(switcher, "Forms", {"autorenew", "Forms", Kind::Gold, "Tab"}, {.size = {80, 80}});
    open.OnClick.Bind(fan, [fanRef] { OpenOrClose(fanRef); });

    for (int i = 0; i < int(forms.size()); ++i) {
        const FormChoice& choice = forms[i];
        const Place place{anchor::Center, FanOffset(i, int(forms.size())), Vec2(FanButtonSize)};
        Button& button = AddRoundButton(fan, choice.label,
                                        {choice.icon, choice.label, Kind::Secondary, DigitKey(i)}, place);
        button.OnClick.Bind(fan, &Object::Hide);
        result.formButtons.push_back(button);
    }
    result.formSwitcher = switcher;
}
