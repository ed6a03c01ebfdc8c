/*
 * Holds one fixed table of the quests and hands out its pages by number. Places are written as
 * road crossings and turned into world positions through the city plan, so they follow the roads
 * if the plan's lines move.
 */
#include "content/story/story_book.h"

#include <array>

#include "content/city/city_plan.h"

namespace story {
namespace {

// A crossing of two roads, counted 0..8 from the west and from the south.
Vec3 Crossing(int east, int north) { return {city::RoadLine(east), city::KerbHeight, city::RoadLine(north)}; }

const std::array<QuestPage, QuestCount>& Pages() {
    // Built on the first call and kept until the program ends, so references from Page stay valid.
    // A quest's number is its place here. The length comes from QuestCount: one page too many
    // fails to compile, but one too few leaves a blank Fight page at the end.
    static const std::array<QuestPage, QuestCount> pages{{
        {"Street Trouble",
         "Three of the gang's thugs are shaking down the shops. Teach them a lesson.",
         QuestKind::Fight,
         Crossing(2, 3),
         {}},
        {"The Stolen Core",
         "Soldiers and their dogs guard a power core stolen from the robot works. Take it back.",
         QuestKind::Deliver, Crossing(2, 2), Crossing(3, 2)},
        {"Rogue Robots",
         "The gang has turned four city robots against us. Shut them down.",
         QuestKind::Fight,
         Crossing(4, 5),
         {}},
        {"Shadow of the Ship",
         "A spaceship hangs over the houses, with gunships and soldiers below it.",
         QuestKind::Fight,
         Crossing(7, 2),
         {}},
        {"Aurora Zeta",
         "The gang's first war robot, Aurora Zeta, is loose. Stop her.",
         QuestKind::Boss,
         Crossing(3, 7),
         {}},
        {"Dragon Fire",
         "A dragon made in the gang's workshop is burning the towers. Bring it down.",
         QuestKind::Boss,
         Crossing(5, 4),
         {}},
        {"The Droid Cache",
         "Droids and fighters guard the gang's stolen plans. Win them and bring them back.",
         QuestKind::Deliver, Crossing(6, 7), Crossing(4, 4)},
        {"Murder Witch",
         "The gang's strongest robot, the Murder Witch, comes with a guard. End the war.",
         QuestKind::Boss,
         Crossing(1, 6),
         {}},
    }};
    return pages;
}

}  // namespace

// The index is checked: 8 throws std::out_of_range, and so does -1, which turns into a huge
// unsigned index.
const QuestPage& Page(int quest) { return Pages().at(quest); }

}  // namespace story
