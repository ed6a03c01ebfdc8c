/*
 * Passes its button's presses on through an event shared by all instances.
 */
#include "gameplay/components/event_based_quest_tutorial_button.h"

#include "platform/scene/object.h"
#include "platform/ui/button.h"

void EventBasedQuestTutorialButton::OnStart() {
    Get<Button>()->OnClick.Add(*this, &EventBasedQuestTutorialButton::Clicked);
}

void EventBasedQuestTutorialButton::Clicked() {
    // By default listeners get 0; with the flag set, 3.
    if (btnClickedEvent.HasListeners()) btnClickedEvent.Raise(useDelayForNextStep ? delay : 0);
}
