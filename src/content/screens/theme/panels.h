// What holds other widgets: canvases, panels, dialogs, rows, columns and lists.
#pragma once

#include "content/screens/theme/labels.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"

namespace theme {

// What is drawn over what, from the bottom up.
enum class Tier { Controls, Hud, Screen, Banner, Dialog, SideBanner, Guide, Loading, Advert };

// A root object, or a child that is hidden with its owner.
Object& AddCanvas(std::string name, Tier tier);
Object& AddCanvas(Object& owner, std::string name, Tier tier);

// Dims the whole screen, and keeps fingers and keys from all that is under it.
Object& AddBackdrop(Object& parent, std::string name);
// Dark and rounded. Touches do not pass through it.
Object& AddPanel(Object& parent, std::string name, const Place& place = {});
// A lighter patch on a panel, which lines its children up as a row does: an item of a list.
Object& AddCard(Object& parent, std::string name, const Place& place = {});

struct Dialog {
    Object& root;    // to show and hide
    Object& header;  // a row: the icon, the title, then whatever is added, such as a close button
    Object& body;    // a column; the dialog is as high as what is in it
};

// A titled panel in the middle of a backdrop. It starts hidden.
Dialog AddDialog(Object& parent, std::string name, const Symbol& symbol, std::string_view title,
                 float width = 600);
// Only the panel, which is its `root`, and shown.
Dialog AddTitledPanel(Object& parent, const Symbol& symbol, std::string_view title, float width);

// These line their children up, gathered at the side that they are anchored to. Children that `Fill` share
// the spare room.
Object& AddRow(Object& parent, std::string name, const Place& place = {}, float spacing = Gap);
Object& AddColumn(Object& parent, std::string name, const Place& place = {}, float spacing = Gap);

// A column or a row that scrolls; add the items to its `Content()`.
ScrollView& AddList(Object& parent, std::string name, const Place& place = {},
                    ScrollView::Direction direction = ScrollView::Vertical);

}  // namespace theme
