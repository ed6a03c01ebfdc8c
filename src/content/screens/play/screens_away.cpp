/*
 * Counts enabled holders in a shared static, hiding the buttons for the first and showing them
 * again after the last.
 */
#include "content/screens/play/screens_away.h"

#include <utility>

#include "gameplay/manager/game_manager.h"

void PutsThePlayScreensAway::OnEnable() {
    if (holders++ > 0) return;
    const GameManager* manager = GameManager::Instance.Ptr();
    if (!manager) return;
    for (const Ref<Object>& part :
         {manager->AllControls, manager->PlayerInterface, manager->MapQuestButton}) {
        // Parts already hidden stay off the list, so the last OnDisable won't show them.
        if (!part || !part->IsShown()) continue;
        part->Hide();
        putAway.push_back(part);
    }
}

void PutsThePlayScreensAway::OnDisable() {
    if (--holders > 0) return;
    for (const Ref<Object>& part : std::exchange(putAway, {})) {
        if (part) part->Show();
    }
}
