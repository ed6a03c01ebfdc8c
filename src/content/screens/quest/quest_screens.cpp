/*
 * Builds the story's screens stage by stage and gathers in `QuestScreens` the references needed
 * afterwards. `AddQuestScreens` must come first, as `HandToQuests` passes its `callContinue` on to
 * the quest records, skipping empty entries. `ClearTheWayFor` takes over the list of fans and does
 * nothing while the manager has no `NavigationInterface`.
 */
#include "content/screens/quest/quest_screens.h"

#include "content/screens/quest/quest_parts.h"
#include "content/screens/quest/steps_aside.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"

QuestScreens AddQuestScreens(GameManager& manager, const QuestCanvases& at) {
    QuestScreens result;
    AddQuestHud(at.hud, at.navigation, manager);
    AddCallScreens(at.screens, at.dialogs, manager, result);
    AddSkipOffers(at.dialogs, manager);
    AddQuestEnd(at.hud, at.status, at.screens, at.dialogs, manager, result);
    AddFirstVisit(manager);
    return result;
}

void HandToQuests(const QuestScreens& screens, const QuestContainer& quests) {
    for (const Ref<QuestData>& record : quests.QuestDataContainer)
        if (record) record->ContinueButton = screens.callContinue;
}

void ClearTheWayFor(const GameManager& manager, std::vector<Ref<Object>> fans) {
    if (manager.NavigationInterface)
        manager.NavigationInterface->Add<StepsAside>().forWidgets = std::move(fans);
}
