#include "character/forms/button_event_transformation.h"

#include "character/forms/transformation_animation_manager.h"
#include "gameplay/tutorial/tutorial.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/scene/find.h"
#include "platform/ui/button.h"

void ButtonEvent_Transformation::OnStart() {
    Get<Button>()->OnClick.Add(*this, &ButtonEvent_Transformation::OnClicked);
    if (isGamePlay) {
        transformationAnimationManager1 = FindComponent<TransformationAnimationManager>();
    } else {
        transformationAnimationManager = FindComponent<TutorialManager>();
    }
}

// In the yard the press answers the form's lesson: the box goes, the button is spent, and the lesson moves on
// once the change has begun.
void ButtonEvent_Transformation::OnClicked() {
    if (isGamePlay) {
        if (transformationAnimationManager1)
            transformationAnimationManager1->Tramsformation_fun(Transform_to_this);
        return;
    }
    if (Tutorial::Instance) Tutorial::Instance->HideTutorialBox();
    if (transformationAnimationManager)
        transformationAnimationManager->Tramsformation_fun(static_cast<int>(Transform_to_this));
    Get<Button>()->SetInteractable(false);
    CallAfter(LessonAnswerDelay, &ButtonEvent_Transformation::NextStepDelay_fun);
}

void ButtonEvent_Transformation::NextStepDelay_fun() {
    if (Tutorial::Instance) Tutorial::Instance->NextStepDelay();
}
