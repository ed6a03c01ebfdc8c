// The story's eight quests as the city tells them: each one's name and words, where in the city it is
// fought, and what kind of quest it is. The quest records, the mission board and the cut scenes all read it,
// so that a quest is named and placed in one spot.
//
//     const story::QuestPage& page = story::Page(3);
//     marker.SetPosition(page.spot);
#pragma once

#include <string>

#include "platform/math/vector.h"

namespace story {

inline constexpr int QuestCount = 8;

enum class QuestKind { Fight, Deliver, Boss };

struct QuestPage {
    // The board's heading and text.
    std::string name;
    std::string description;
    QuestKind kind = QuestKind::Fight;
    // Where the marker stands, at street level on the navigation mesh; the fight is around it.
    Vec3 spot;
    // For a delivery, where the item is carried to.
    Vec3 deliverTo;
};

// 0 to 7.
const QuestPage& Page(int quest);

}  // namespace story
