// Hints about the game, for the loading screens and the house adverts. Each is short enough for a banner.
#pragma once

#include <array>

struct Tip {
    const char* icon;  // a Material icon's name
    const char* text;
};

inline constexpr std::array Tips{
    Tip{"local_atm", "Cash machines pay 100 coins, then need time to refill."},
    Tip{"lunch_dining", "Hurt? Walk up to a food stand to win back health."},
    Tip{"battery_charging_full", "Chargers refill your energy and your ammunition."},
    Tip{"auto_awesome", "Whatever glows gold is there to be used."},
    Tip{"apartment", "Every roof can be stood on. Your rope gets you up there."},
    Tip{"directions_car", "Become the car and use the nitro to cross the city fast."},
    Tip{"radio", "The car has a radio, with four songs to drive to."},
    Tip{"flight", "Take to the sky as the eagle, and fire from above."},
    Tip{"bolt", "Surrounded? A ground smash hits all who stand near."},
    Tip{"map", "Lost? Open the map to find your next quest."},
    Tip{"sports_mma", "Looking for a fight? There is a boxing ring in the park."},
    Tip{"storefront", "Spend your coins in the shop on weapons, masks and skins."},
};
