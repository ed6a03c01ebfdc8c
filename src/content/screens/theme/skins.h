// The theme's colours and painted sprites. Its builders use them, and so do screens that need a widget of
// their own or a sprite for the rules to swap in. Colours are painted in, so an image's tint starts white and
// is free for the rules.
#pragma once

#include "content/palette.h"
#include "platform/ui/image.h"

namespace theme {

// What a button means. A screen has one `Primary` at most; `Gold` spends or earns; `Answer` is the green of a
// phone's pick-up.
enum class Kind { Secondary, Primary, Danger, Gold, Answer };

inline constexpr Color TextColor = palette::White;
inline constexpr Color QuietColor = Lerp(palette::Silver, palette::Sky, 0.35f);

// Of the words and the icon on a button of that kind.
constexpr Color InkOn(Kind kind) { return kind == Kind::Gold ? palette::Brown.Shaded(0.5f) : TextColor; }

// A sprite whose shadow may reach beyond its widget.
struct Skin {
    Sprite sprite;
    float overhang = 0;
};

// Each adds the object's image. A round skin is scaled, shadow and all, so place the object first.
Image& Wear(Object& object, const Skin& skin, Color tint = {});
Image& WearRound(Object& object, const Skin& skin, Color tint = {});

namespace skins {

// These stretch to any size.
const Skin& Panel();
const Skin& Header();  // the top of a panel
const Skin& Card();    // a lighter patch on a panel
const Skin& Pill();    // dark, with round ends
const Skin& Groove();  // the empty part of a bar
const Skin& Gloss();   // white, to be tinted: the full part of a bar
const Skin& Slab(Kind kind);
const Skin& KeyCap();

// These are round.
const Skin& Disc(Kind kind);
const Skin& Knob();
const Skin& StickBase();
const Skin& Badge();
const Sprite& Coin();

}  // namespace skins
}  // namespace theme
