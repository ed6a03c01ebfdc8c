// A form button of the heads-up display's fan of forms: a click changes the hero into `Transform_to_this`.
#pragma once

#include "character/forms/players.h"
#include "platform/scene/component.h"

class TransformationAnimationManager;

class ButtonEvent_Transformation : public Component {
public:
    Players Transform_to_this = Players::Robot;
    // Off on the buttons of the training yard, whose own switcher teaches the forms.
    bool isGamePlay = true;
    Ref<TransformationAnimationManager> transformationAnimationManager1;

private:
    void OnStart() override;
    void OnClicked();
};
