// What is only read: texts, icons, chips and toasts. Touches pass through them all.
#pragma once

#include "content/screens/theme/place.h"
#include "content/screens/theme/skins.h"
#include "platform/ui/text.h"

namespace theme {

// A Material icon by its name, or any sprite.
struct Symbol {
    Symbol(const char* iconName) : sprite(Sprite::Icon(iconName)), isIcon(true) {}
    Symbol(Sprite picture) : sprite(std::move(picture)) {}

    Sprite sprite;
    bool isIcon = false;
};

// A text is as wide as its parent and as high as its words, unless its place says otherwise; give a height to
// one that the rules fill in with more lines. It keeps to the side that it is anchored to, and shrinks rather
// than stick out.
Text& AddHeading(Object& parent, std::string name, std::string_view words, const Place& place = {});
Text& AddBody(Object& parent, std::string name, std::string_view words, const Place& place = {});
Text& AddCaption(Object& parent, std::string name, std::string_view words, const Place& place = {});
// Bold and outlined, to be read straight over the scene.
Text& AddCallout(Object& parent, std::string name, std::string_view words, const Place& place = {});
Text& AddText(Object& parent, std::string name, std::string_view words, TextStyle style,
              const Place& place = {});

// Named "Icon". The colour is for an icon; a picture keeps its own.
Image& AddIcon(Object& parent, const Symbol& symbol, const Place& place = {}, Color color = TextColor);

// A count or a clock: `LabelOf(AddChip(hud, "Coins", skins::Coin(), "0", place))`.
Object& AddChip(Object& parent, std::string name, const Symbol& symbol, std::string_view words,
                const Place& place = {});

// A hint or a piece of news. It starts hidden; each time it is shown it stays for `seconds` of real time and
// then hides itself. `Restart` gives one that is still showing its full time again.
Object& AddToast(Object& parent, std::string name, const Symbol& symbol, std::string_view words,
                 float seconds = 3, const Place& place = {anchor::Top, {0, -110}});

// The words and the icon of a chip, a toast, a button, a tab or a dialog, for the rules to change.
Text& LabelOf(const Object& widget);
Image& IconOf(const Object& widget);

}  // namespace theme
