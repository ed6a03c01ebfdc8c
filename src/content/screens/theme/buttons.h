// What is clicked: buttons, tabs and switches. Each has an icon, a pressed look and a click, and is never
// smaller than `TouchSize`.
#pragma once

#include "content/screens/theme/key_caps.h"
#include "content/screens/theme/labels.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace theme {

// `{"check", "Yes", Kind::Primary, "Return"}`, or `{.icon = "pause", .key = "Escape"}`.
struct Face {
    Symbol icon;
    std::string label;
    Kind kind = Kind::Secondary;
    KeyCode key;
};

// As wide as its label needs.
Button& AddButton(Object& parent, std::string name, const Face& face, const Place& place = {});
// A dialog's one answer, in a row of its own under the words of its `body`.
Button& AddAnswer(Object& body, std::string name, const Face& face);
// Its label, if it has one, hangs under it.
Button& AddRoundButton(Object& parent, std::string name, const Face& face, const Place& place = {});
// The round cross, on Escape: for a dialog's header or a screen's corner.
Button& AddCloseButton(Object& parent, std::string name, const Place& place = {});

// Of the tabs of one parent, one at most is on, and lit.
Toggle& AddTab(Object& parent, std::string name, const Face& face, const Place& place = {});
// A line of a settings panel: the icon, the label and an on-off switch. It starts off.
Toggle& AddSwitch(Object& parent, std::string name, const Face& face, const Place& place = {});

// For the theme's own controls: makes a button round. Place it first.
void DressAsDisc(Button& button, const Face& face);

}  // namespace theme
