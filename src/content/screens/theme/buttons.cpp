/*
 * Builds slabs, with the icon beside the label, for buttons and tabs, and discs, with the label
 * hanging at the bottom, for round buttons; a switch is a line of its own. The builders attach a
 * `Clicking` control, which adds the click sound. A slab is sized after its label has been
 * measured, while a disc must have its size before `DressAsDisc` runs, because the icon and the
 * label's width are worked out from it.
 */
#include "content/screens/theme/buttons.h"

#include "content/screens/theme/clicking.h"
#include "content/screens/theme/panels.h"
#include "platform/ui/canvas.h"

namespace theme {
namespace {

constexpr float LeastButtonWidth = 180;
constexpr float IconSize = 34;
constexpr float SidePadding = 18;
// A slab's face sits above its lip.
constexpr float Lip = 4;
constexpr float LabelStart = SidePadding + IconSize + 8;
constexpr Vec2 SwitchSize{76, 40};

// Adds the icon and the label of a slab, and returns the width that they need.
float AddSlabFace(Object& slab, const Face& face) {
    const Color ink = InkOn(face.kind);
    const bool alone = face.label.empty();
    // Half the lip, 2, lifts the icon to the middle of the face. Without a label it is centred
    // across the slab instead of starting at the padding.
    AddIcon(slab, face.icon,
            {alone ? anchor::Center : anchor::Left, {alone ? 0 : SidePadding, Lip / 2}, Vec2(IconSize)}, ink);
    const TextStyle style{.size = 26,
                          .color = ink,
                          .bold = true,
                          .wraps = false,
                          .edge = face.kind == Kind::Gold ? TextEdge::None : TextEdge::Shadow,
                          .edgeColor = palette::Ink.WithAlpha(0.4f)};
    // Measured before it is squeezed into the slab.
    Text& label = AddText(slab, "Label", face.label, style, {.size = {Canvas::ReferenceSize.x, 0}});
    // A label 100.4 wide needs 60 + 101 + 18 + 8 = 187. One 60 wide needs 146, so the return below
    // raises it to 180.
    const float width = LabelStart + std::ceil(label.Extent().x) + SidePadding + 8;
    label.GetWidget().Stretch({LabelStart, Lip, SidePadding, 0});
    GiveKey(slab, face.key, anchor::TopRight, {-SidePadding, 4});
    return alone ? TouchSize + Gap : std::max(width, LeastButtonWidth);
}

void AddSwitchState(Object& state, bool on) {
    on ? Wear(state, skins::Gloss(), palette::Teal) : Wear(state, skins::Groove());
    Object& knob = AddPlaced(state, "Knob", {on ? anchor::Right : anchor::Left}, Vec2(SwitchSize.y));
    WearRound(knob, skins::Knob(), on ? colors::White : palette::Silver);
}

}  // namespace

Button& AddButton(Object& parent, std::string name, const Face& face, const Place& place) {
    Object& button = AddPlaced(parent, std::move(name), place);
    Wear(button, skins::Slab(face.kind));
    // `AddSlabFace` adds the icon, label and key while this argument is evaluated, because the
    // width it returns goes into the size applied here.
    Touchable(place).Apply(Widget::Of(button), {AddSlabFace(button, face), TouchSize});
    return button.Add<Clicking<Button>>();
}

Button& AddAnswer(Object& body, std::string name, const Face& face) {
    return AddButton(AddRow(body, "Answers"), std::move(name), face);
}

void DressAsDisc(Button& button, const Face& face) {
    Object& object = button.Self();
    button.PressedScale = 0.88f;
    // Dark glass cannot get much darker, so it lights up instead.
    if (face.kind == Kind::Secondary) button.PressedTint = palette::Cyan;
    // A bright scene would swallow the usual grey.
    button.DisabledTint = {0.8f, 0.8f, 0.85f, 0.62f};

    // The height stands for the diameter, so it must be settled by now. At 124, an icon gets
    // round(66.96) = 67 and any other picture round(91.76) = 92.
    const float size = Widget::Of(object).Size().y;
    WearRound(object, skins::Disc(face.kind));
    const float iconSize = std::round(size * (face.icon.isIcon ? 0.54f : 0.74f));
    AddIcon(object, face.icon, {.size = Vec2(iconSize)}, InkOn(face.kind));
    const TextStyle style{.size = 17,
                          .color = TextColor,
                          .bold = true,
                          .wraps = false,
                          .edge = TextEdge::Outline,
                          .edgeColor = palette::Ink};
    AddText(object, "Label", face.label, style, {anchor::Bottom, {0, -15}, {size + Inset, 0}});
    GiveKey(object, face.key);
}

Button& AddRoundButton(Object& parent, std::string name, const Face& face, const Place& place) {
    Button& button =
        AddPlaced(parent, std::move(name), Touchable(place), Vec2(TouchSize)).Add<Clicking<Button>>();
    DressAsDisc(button, face);
    return button;
}

Button& AddCloseButton(Object& parent, std::string name, const Place& place) {
    return AddRoundButton(parent, std::move(name), {"close", "", Kind::Danger, "Escape"}, place);
}

Toggle& AddTab(Object& parent, std::string name, const Face& face, const Place& place) {
    Object& tab = AddPlaced(parent, std::move(name), place);
    Wear(tab, skins::Card());
    // Added before the face, so that the lit slab is drawn behind the icon and the label. A
    // secondary tab lights up as a primary one; other kinds keep their own slab.
    Object& lit = tab.AddChild("Lit");
    Wear(lit, skins::Slab(face.kind == Kind::Secondary ? Kind::Primary : face.kind));
    Touchable(place).Apply(Widget::Of(tab),
                           {AddSlabFace(tab, {face.icon, face.label, {}, face.key}), TouchSize});
    // The group sits on the parent: the first tab creates it and later ones find it there, so tabs
    // that exclude each other must share a parent.
    return tab.Add<Clicking<Toggle>>().SetCheckMark(lit).SetGroup(parent.GetOrAdd<ToggleGroup>());
}

Toggle& AddSwitch(Object& parent, std::string name, const Face& face, const Place& place) {
    Object& line = AddPlaced(parent, std::move(name), Touchable(place), {Fill, TouchSize});
    AddIcon(line, face.icon, {anchor::Left, {}, Vec2(IconSize + 2)}, QuietColor);
    Text& label = AddBody(line, "Label", face.label, {anchor::Left});
    label.GetWidget().Stretch({IconSize + 2 + Gap, 0, SwitchSize.x + Gap, 0});
    Object& off = AddPlaced(line, "Off", {anchor::Right}, SwitchSize);
    AddSwitchState(off, false);
    // A child of the off state and added after its knob, so it is drawn over both. The toggle
    // needs to show or hide only this one object.
    Object& on = off.AddChild("On");
    AddSwitchState(on, true);
    GiveKey(line, face.key, anchor::Right, {-SwitchSize.x - 2 * Gap, 0});

    Toggle& toggle = line.Add<Clicking<Toggle>>().SetCheckMark(on);
    // The control is the whole line, label included, so it keeps its size while pressed.
    toggle.PressedScale = 1;
    return toggle;
}

}  // namespace theme
