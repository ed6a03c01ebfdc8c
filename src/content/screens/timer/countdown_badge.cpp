/*
 * Assembles the badge from a pill, a round lock and two lines of text, and hands back the parts
 * that the caller goes on to change.
 */
#include "content/screens/timer/countdown_badge.h"

#include "content/screens/theme.h"

using namespace theme;

CountdownBadge AddCountdownBadge(Object& parent, std::string name, const Place& place) {
    Object& badge = AddPlaced(parent, std::move(name), place, CountdownBadgeSize);
    Wear(badge, skins::Pill());
    // At 42 of the badge's 56 units of height, the disc keeps 7 clear above, below and to its
    // left.
    Object& disc = AddPlaced(badge, "Lock", {anchor::Left, {7, 0}}, {42, 42});
    WearRound(disc, skins::Disc(Kind::Gold));
    AddIcon(disc, "lock", {.size = {24, 24}}, InkOn(Kind::Gold));
    AddText(badge, "Caption", "Secret mode", {.size = 16, .color = QuietColor},
            {anchor::Left, {58, 13}, {104, 0}});
    Text& time = AddText(badge, "TimerText", "", {.size = 26, .color = TextColor, .bold = true},
                         {anchor::Left, {58, -9}, {104, 0}});
    return {badge, time};
}
