/*
 * Builds the containers of a screen, from canvases down to scrolling lists. AddDialog stacks the
 * other builders: a hidden backdrop, on it a titled panel, and in that a header row above a body
 * column. Heights run the other way, from the body's children up through the body to the panel.
 * Rows and columns take the anchor of their place as the side their children gather at.
 */
#include "content/screens/theme/panels.h"

#include "content/screens/theme/entrance.h"
#include "content/screens/theme/scroll_mark.h"
#include "platform/scene/spawn.h"
#include "platform/ui/canvas.h"

namespace theme {
namespace {

constexpr float HeaderHeight = 92;
constexpr float CardHeight = 88;
constexpr float ListSpacing = 10;
// Leaves room to slip a canvas in between two tiers.
constexpr int OrdersPerTier = 10;

// Hud is 1 and gets order 10, Screen is 2 and gets 20, so 11 to 19 are free for canvases between
// them.
Template CanvasAt(Tier tier) {
    return [tier](Object& canvas) { canvas.Add<Canvas>(static_cast<int>(tier) * OrdersPerTier); };
}

// The title is given no width, so it fills the spare room of the row and pushes whatever is added
// later to the right end. The children are named "Icon" and "Label", which lets IconOf and LabelOf
// work on the header.
Object& AddHeader(Object& panel, const Symbol& symbol, std::string_view title) {
    Object& header = AddRow(panel, "Header", {.size = {Fill, HeaderHeight}});
    header.Get<Layout>()->Padding = {Inset, 0, Gap, 0};
    Wear(header, skins::Header());
    AddIcon(header, symbol, {.size = {42, 42}}, palette::Cyan);
    AddText(header, "Label", title,
            {.size = 34, .color = TextColor, .bold = true, .wraps = false, .edge = TextEdge::Shadow},
            {anchor::Left});
    return header;
}

}  // namespace

Object& AddCanvas(std::string name, Tier tier) { return AddObject(std::move(name), CanvasAt(tier)); }

Object& AddCanvas(Object& owner, std::string name, Tier tier) {
    return owner.AddChild(std::move(name), CanvasAt(tier));
}

Object& AddBackdrop(Object& parent, std::string name) {
    Widget& backdrop = AddWidget(parent, std::move(name)).CoverCanvas();
    backdrop.Add<Image>(palette::Ink.Shaded(0.6f).WithAlpha(0.62f)).BlocksTouches = true;
    return backdrop.Self();
}

Object& AddPanel(Object& parent, std::string name, const Place& place) {
    Object& panel = AddPlaced(parent, std::move(name), place);
    Wear(panel, skins::Panel()).BlocksTouches = true;
    return panel;
}

Object& AddCard(Object& parent, std::string name, const Place& place) {
    Object& card = AddPlaced(parent, std::move(name), place, {Fill, CardHeight});
    Wear(card, skins::Card());
    card.Add<RowLayout>(Gap).Padding = {Gap, 12};
    return card;
}

Dialog AddTitledPanel(Object& parent, const Symbol& symbol, std::string_view title, float width) {
    // The header's height is only a start: the column layout fits the panel to its content, so it
    // grows with the body.
    Object& panel = AddPanel(parent, "Panel", {.size = {width, HeaderHeight}});
    panel.Add<ColumnLayout>().FitsContent = true;
    panel.Add<Entrance>();
    Object& header = AddHeader(panel, symbol, title);
    Object& body = AddColumn(panel, "Body");
    body.Get<Layout>()->Padding = Inset;
    return {panel, header, body};
}

Dialog AddDialog(Object& parent, std::string name, const Symbol& symbol, std::string_view title,
                 float width) {
    Object& root = AddBackdrop(parent, std::move(name));
    root.Hide();
    const Dialog panel = AddTitledPanel(root, symbol, title, width);
    // The backdrop takes the panel's place as the root, so hiding the dialog also ends the dimming
    // and the hold on touches.
    return {root, panel.header, panel.body};
}

Object& AddRow(Object& parent, std::string name, const Place& place, float spacing) {
    // A row is 64 + 8 = 72 high unless its place says otherwise, which leaves room for anything of
    // the least touchable size.
    Object& row = AddPlaced(parent, std::move(name), place, {Fill, TouchSize + 8});
    row.Add<RowLayout>(spacing).Align = place.anchor;
    return row;
}

Object& AddColumn(Object& parent, std::string name, const Place& place, float spacing) {
    Object& column = AddPlaced(parent, std::move(name), place, {Fill, 0});
    auto& layout = column.Add<ColumnLayout>(spacing);
    layout.Align = place.anchor;
    // A height of 0 means that none was asked for, so the column follows its children. A given
    // height, say 300, is kept.
    layout.FitsContent = place.size.y == 0;
    return column;
}

ScrollView& AddList(Object& parent, std::string name, const Place& place, ScrollView::Direction direction) {
    auto& list = AddPlaced(parent, std::move(name), place).Add<ScrollView>(direction);
    const bool vertical = direction == ScrollView::Vertical;
    Object& content = list.Content();
    // The cast gives both branches the type Layout&. Without it a ColumnLayout and a RowLayout
    // would have no common type to choose.
    Layout& layout = vertical ? static_cast<Layout&>(content.Add<ColumnLayout>(ListSpacing))
                              : content.Add<RowLayout>(ListSpacing);
    layout.FitsContent = true;
    // Keeps 14 free at the right of a column, or at the bottom of a row, where ScrollMark pins its
    // bar.
    layout.Padding = vertical ? Margins(0, 0, ScrollMark::Room, 0) : Margins(0, ScrollMark::Room, 0, 0);
    // Added to the list itself and not to its content, which would carry the bar along as it
    // scrolls.
    AddWidget(list.Self(), "Mark").Add<ScrollMark>(list, direction);
    return list;
}

}  // namespace theme
