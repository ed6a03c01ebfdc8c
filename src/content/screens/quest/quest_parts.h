// The pieces that `AddQuestScreens` puts together, one builder for each stage of a quest.
#pragma once

#include "content/screens/quest/quest_screens.h"

// The call, the phone button that calls back, and the agent's first call.
void AddCallScreens(Object& screens, Object& dialogs, GameManager& manager, QuestScreens& result);
// Under the top edge: the objective with the incoming call's countdown, the kills and the carried item; over
// the scene: the pan's words, the fight's end and the flying forms' prompt to land.
void AddQuestHud(Object& hud, Object& navigation, GameManager& manager);
// Over a cut scene: the ways to skip it.
void AddSkipOffers(Object& dialogs, GameManager& manager);
// The banner, the passed screen with its tally, the windows that pay for adverts, the shop's button.
void AddQuestEnd(Object& hud, Object& status, Object& screens, Object& dialogs, GameManager& manager,
                 QuestScreens& result);
// The title card, the objective banner and the tour's caption, which stay up while the play screens are
// hidden.
void AddFirstVisit(GameManager& manager);
