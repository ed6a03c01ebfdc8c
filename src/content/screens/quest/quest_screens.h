// The story's screens: the call and the agent's first call, the objective and fight boxes under the top edge,
// the cut scenes' skip offers, the quest's end with its tally and the windows that pay for adverts, and the
// first visit's title, objective and tour caption. The play screens add them once; the quest rules show and
// hide each piece through the gameplay manager's fields, which this sets.
//
//     const QuestScreens quest = AddQuestScreens(manager, {hud, status, navigation, screens, dialogs});
//     HandToQuests(quest, *manager.QuestDataHolder);  // once the story's records exist
#pragma once

#include <vector>

#include "platform/scene/object.h"

class GameManager;
class QuestContainer;

struct QuestCanvases {
    Object& hud;         // faded with the heads-up display
    Object& status;      // the bars and the coins
    Object& navigation;  // under the top edge
    Object& screens;
    Object& dialogs;
};

struct QuestScreens {
    // The call's "Continue", which every quest record shows once its caller has spoken.
    Ref<Object> callContinue;
    // A line of the passed screen kept free for the advert's countdown.
    Ref<Object> advertCountdown;
};

QuestScreens AddQuestScreens(GameManager& manager, const QuestCanvases& at);
// The objective lies where the fans of forms and attacks open; it steps aside while one is open.
void ClearTheWayFor(const GameManager& manager, std::vector<Ref<Object>> fans);

// Every record shows the same "Continue" once its caller has spoken.
void HandToQuests(const QuestScreens& screens, const QuestContainer& quests);
