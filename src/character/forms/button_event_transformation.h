// A form button of the heads-up display's fan of forms: a click changes the hero into `Transform_to_this`.
// In the training yard it changes the yard's own copy of the hero and answers the form's lesson.
#pragma once

#include "character/forms/players.h"
#include "platform/scene/component.h"

class TransformationAnimationManager;
class TutorialManager;

class ButtonEvent_Transformation : public Component {
public:
    Players Transform_to_this = Players::Robot;
    // Off on the buttons of the training yard, whose own switcher teaches the forms.
    bool isGamePlay = true;
    Ref<TransformationAnimationManager> transformationAnimationManager1;
    // The yard's switcher.
    Ref<TutorialManager> transformationAnimationManager;

private:
    void OnStart() override;
    void OnClicked();
    void NextStepDelay_fun();

    // Game seconds from a press in the yard to its lesson's answer.
    static constexpr float LessonAnswerDelay = 0.5f;
};
