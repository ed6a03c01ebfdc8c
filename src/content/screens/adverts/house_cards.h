// The looks of the house adverts: each carries a tip, and says that it is a placeholder.
#pragma once

#include "content/tips.h"
#include "platform/services/adverts/house_card.h"

// Narrow enough to fit between the corners of the heads-up display.
inline constexpr Vec2 StripSize{548, 52};
// From the edge of the screen.
inline constexpr float StripInset = 8;

inline constexpr const char* PlaceholderNotice = "ADVERT PLACEHOLDER";

inline const Tip& TipOn(const HouseCard& card) { return Tips[card.Number % Tips.size()]; }

void DressAsBanner(HouseCard& card);
void DressAsPoster(HouseCard& card);

inline void DressHouseCard(HouseCard& card) {
    card.Request().FillsScreen() ? DressAsPoster(card) : DressAsBanner(card);
}
