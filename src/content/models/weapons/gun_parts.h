// Pieces that several guns share, so that a family looks like one: grips, barrels, sights and stocks.
#pragma once

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace gun_parts {

// Teal, like the hero: a stripe or a sight, so that the hero's guns read as the hero's.
inline constexpr Color Accent = palette::Teal;
inline constexpr Color Wood = Lerp(palette::Brown, palette::Orange, .25f);
inline constexpr Color Polymer = Lerp(palette::Charcoal, palette::Ink, .5f);

// A raked handle round the fist, its top at `top`.
void Handle(ModelBuilder& m, float top, float length, Paint paint);
// A round barrel from `from` forwards; the muzzle is a little wider.
void Barrel(ModelBuilder& m, Vec3 from, float length, float radius, Paint paint = palette::Slate);
// A trigger in its guard, just in front of the fist.
void Trigger(ModelBuilder& m, float top);
// A front post and a notch, on top at heights `y`.
void IronSights(ModelBuilder& m, float y, float rear, float front);
// A stock behind the fist from the line of the bore at `y`.
void Stock(ModelBuilder& m, float y, float length, Paint paint);

}  // namespace gun_parts
