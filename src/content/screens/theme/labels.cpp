/*
 * Builds texts, icons, chips and toasts. The text helpers differ only in style and end in AddText,
 * which places the text, measures its words and then gives it its height. Chips and toasts share
 * MakePill, which puts an icon and a label on a pill that already has its size. LabelOf and IconOf
 * later find those children by name, so the names given here have to match.
 */
#include "content/screens/theme/labels.h"

#include "content/screens/theme/entrance.h"
#include "gameplay/components/deactive_delay_cash.h"

namespace theme {
namespace {

// How far a text may shrink, as a share of its size.
constexpr float LeastTextShare = 0.6f;
constexpr float LineHeight = 1.25f;  // in ems
constexpr float IconSize = 48;
constexpr Vec2 ChipSize{170, 48};
constexpr Vec2 ToastSize{680, 68};

// With the icon at its left end and the words in the rest.
void MakePill(Object& pill, const Symbol& symbol, std::string_view words, TextStyle style) {
    // Everything below is worked out from this height, so the pill must be placed first.
    const float height = Widget::Of(pill).Size().y;
    Wear(pill, skins::Pill());
    const float iconSize = symbol.isIcon ? height * 0.6f : height - 6;
    // In a chip 48 high an icon is 28.8 wide and starts at 9.6 + 6 = 15.6, while a picture is 42
    // wide and starts at 3. Both end by 45, short of the label's left margin of 48 + 4 = 52.
    const Place iconPlace{
        anchor::Left, {(height - iconSize) / 2 + (symbol.isIcon ? 6 : 0), 0}, Vec2(iconSize)};
    AddIcon(pill, symbol, iconPlace, palette::Gold);
    AddText(pill, "Label", words, style).GetWidget().Stretch({height + 4, 4, Inset - 4, 4});
}

}  // namespace

Text& AddText(Object& parent, std::string name, std::string_view words, TextStyle style, const Place& place) {
    style.align = {place.anchor.x, 0.5f};
    Text& text = AddPlaced(parent, std::move(name), place).Add<Text>(words, style);
    // The first placing gave the text its width, which decides where the words wrap, so they can
    // be measured now. Words 72.3 high get 73 + 1 = 74, and at size 30 the height is at least
    // 37.5. A height in the place overrides both.
    place.Apply(text.GetWidget(), {Fill, std::max(std::ceil(text.Extent().y) + 1, style.size * LineHeight)});
    // Set only after measuring, so that the height suits the full size. From here on a text of 30
    // may shrink to 18.
    style.leastSize = style.size * LeastTextShare;
    text.SetStyle(style);
    return text;
}

Text& AddHeading(Object& parent, std::string name, std::string_view words, const Place& place) {
    return AddText(parent, std::move(name), words, {.size = 30, .color = TextColor, .bold = true}, place);
}

Text& AddBody(Object& parent, std::string name, std::string_view words, const Place& place) {
    return AddText(parent, std::move(name), words, {.size = 24, .color = TextColor}, place);
}

Text& AddCaption(Object& parent, std::string name, std::string_view words, const Place& place) {
    return AddText(parent, std::move(name), words, {.size = 19, .color = QuietColor}, place);
}

Text& AddCallout(Object& parent, std::string name, std::string_view words, const Place& place) {
    const TextStyle style{
        .size = 40, .color = TextColor, .bold = true, .edge = TextEdge::Outline, .edgeColor = palette::Ink};
    return AddText(parent, std::move(name), words, style, place);
}

Image& AddIcon(Object& parent, const Symbol& symbol, const Place& place, Color color) {
    Object& icon = AddPlaced(parent, "Icon", place, Vec2(IconSize));
    Image& image = icon.Add<Image>(symbol.sprite, symbol.isIcon ? color : colors::White);
    image.KeepsAspect = true;
    return image;
}

Object& AddChip(Object& parent, std::string name, const Symbol& symbol, std::string_view words,
                const Place& place) {
    Object& chip = AddPlaced(parent, std::move(name), place, ChipSize);
    MakePill(chip, symbol, words, {.size = 26, .color = TextColor, .bold = true, .wraps = false});
    return chip;
}

Object& AddToast(Object& parent, std::string name, const Symbol& symbol, std::string_view words,
                 float seconds, const Place& place) {
    Object& toast = AddPlaced(parent, std::move(name), place, ToastSize);
    // Hidden before the timer and the entrance are added, so that they join a toast that is not
    // showing.
    toast.Hide();
    MakePill(toast, symbol, words, {.size = 23, .color = TextColor});
    toast.Add<DeactiveDelayCash>().LifeTime = seconds;
    toast.Add<Entrance>();
    return toast;
}

// The widget must have a child named "Label" that holds a Text, as MakePill and AddHeader provide.
Text& LabelOf(const Object& widget) { return *widget.Find("Label")->Get<Text>(); }
Image& IconOf(const Object& widget) { return *widget.Find("Icon")->Get<Image>(); }

}  // namespace theme
