// The secret mode's fighters, on the humanoid skeleton so that they share the street's clips. The gang's
// three kinds differ at a glance: the thug is slight and hooded in violet, the bruiser is broad and heavy in
// the shoulders in rust and charcoal, the kicker is lean and long in the leg, in grey with neon green stripes
// and a white mask. Their boss is larger still, armoured, in a long coat, with eyes that glow.
//
//     model.Add<Model>(models::Thug());
#pragma once

#include "content/models/kit/paint.h"
#include "content/palette.h"
#include "platform/render/model_data.h"

namespace liveries {
// Bright enough to stand out of the night street's shadows, each kind in a colour of its own.
inline constexpr Livery Thug{Lerp(palette::Violet, palette::White, .22f),
                             Lerp(palette::Violet, palette::Ink, .4f), palette::White, palette::Charcoal,
                             palette::Gold};
inline constexpr Livery Bruiser{Lerp(palette::Orange, palette::Brick, .45f), palette::Slate, palette::Gold,
                                palette::Charcoal, palette::Red};
inline constexpr Livery Kicker{Lerp(palette::Slate, palette::Steel, .35f), palette::Lime, palette::White,
                               palette::Ink, palette::Lime};
inline constexpr Livery GangBoss{Lerp(palette::Charcoal, palette::Slate, .45f),
                                 Lerp(palette::Red, palette::Ink, .2f), palette::Gold, palette::Ink,
                                 palette::Red};
}  // namespace liveries

namespace models {

// What the hero wears over `Robot` on the street: an orange headband with trailing tails and wrapped fists.
// Worn as a second model on the same object, whose bones it shares.
ModelData StreetWraps();

ModelData Thug(const Livery& skin = liveries::Thug);
ModelData Bruiser(const Livery& skin = liveries::Bruiser);
ModelData Kicker(const Livery& skin = liveries::Kicker);
ModelData GangBoss(const Livery& skin = liveries::GangBoss);

// How much bigger than the hero each is drawn, the whole object scaled.
inline constexpr float ThugScale = .94f;
inline constexpr float BruiserScale = 1.16f;
inline constexpr float KickerScale = 1.04f;
inline constexpr float BossScale = 1.32f;
// Heights to the top of the head at scale 1, for the bars that float above.
inline constexpr float BrawlerHeight = 1.9f;

// The hero's own special weapon: a three-bladed boomerang, flat, about 0.6 m across, held by its hub and
// spinning when thrown. It lies in the hand's plane: its face is along +y.
ModelData BladeRang();
// A street bat: wood, taped at the grip, with a few dents of use.
ModelData StreetBat();
// Its two halves once it has broken, each from the break to its end.
ModelData BatHandleHalf();
ModelData BatBarrelHalf();

}  // namespace models
