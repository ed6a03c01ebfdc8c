#include "content/screens/quest/quest_screens.h"

#include "content/screens/quest/quest_parts.h"

QuestScreens AddQuestScreens(GameManager& manager, const QuestCanvases& at) {
    QuestScreens result;
    AddQuestHud(at.hud, at.navigation, manager);
    AddCallScreens(at.screens, at.dialogs, manager, result);
    AddSkipOffers(at.screens, at.dialogs, manager);
    AddQuestEnd(at.hud, at.status, at.screens, at.dialogs, manager, result);
    AddFirstVisit(manager);
    return result;
}
