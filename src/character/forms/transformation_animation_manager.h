// The form switcher of a gameplay scene: hides the old rig, plays a transition, shows the new one and
// re-targets everything that follows the player. Exactly one rig is active, and `CurrentAcivePlayer` names
// it; during an animated change it still names the old form and `temp` the new one.
#pragma once

#include "character/forms/players.h"
#include "platform/scene/component.h"

class TransformationAnimationManager : public Component {
public:
    static inline Ref<TransformationAnimationManager> Instance;

    FormRecords PlayerData;
    Players CurrentAcivePlayer = Players::Robot;
    // Effects that are only placed and switched on; they end by themselves.
    Ref<Object> TransformationParticles, Start_VFX, Mid_VFX, End_VFX;
    Players temp = Players::Robot;

    // The active form's record. Only while a switcher exists.
    static PlayersData& Active() {
        return Instance->PlayerData[static_cast<int>(Instance->CurrentAcivePlayer)];
    }

    // Changes form, bound to the form buttons. From a form without `isPlayTransformation` at once; from one
    // with it, after its transition.
    void Tramsformation_fun(Players transformTo);
    // Hides every form button, and shows the active form's again 5 s later.
    void Transformation_fun_Manager();
    void HideTransformationBtns();
    static void SetObjectPostionAndRotation(Object& obj, const Object& target);
    // Hands the aim assist this form's model, camera and crosshairs.
    void AssignDataOnStar(Players transformTo);

private:
    void OnCreate() override { Instance = this; }
    void ShowActiveTransformationBtn();

    PlayersData& Record(Players form) { return PlayerData[static_cast<int>(form)]; }
    void Immediate(Players to);
    void Animated(Players cur, Players to);
    Routine EndSequence(Players cur, Players to, Ref<Object> transition, float wait);
    Routine GenericSequence(Players cur, Players to);
    // The end of an animated change: `to`'s rig, controls and camera come on, and it becomes the active form.
    void Arrive(Players cur, Players to);
    void HandAimAssist(Players to);
    // What reads the active form once when it changes, rather than every frame. Runs once the new form is
    // the active one, so that nothing follows a rig that is about to hide.
    void FollowNewForm();
};
