#include "character/forms/button_event_transformation.h"

#include "character/forms/transformation_animation_manager.h"
#include "platform/scene/find.h"
#include "platform/ui/button.h"

void ButtonEvent_Transformation::OnStart() {
    Get<Button>()->OnClick.Add(*this, &ButtonEvent_Transformation::OnClicked);
    if (isGamePlay) transformationAnimationManager1 = FindComponent<TransformationAnimationManager>();
}

void ButtonEvent_Transformation::OnClicked() {
    if (isGamePlay) transformationAnimationManager1->Tramsformation_fun(Transform_to_this);
}
