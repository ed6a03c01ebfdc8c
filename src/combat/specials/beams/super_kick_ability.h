// The super kick: a press of its button on the ground starts the kick, and `SuperKickCallBack` on the kick's
// state switches the foot's hit box on for the blow, with its whoosh. It does not start in the air, during
// the laser eye or another custom action, or while a kick is still running.
//
//     auto& kick = rig.AddChild("SuperKick").Add<Zorvik::SuperKickAbility>();
//     kick.triggerCollider = foot.Get<Zorvik::Hitbox>();      // with `isSuperKick` set
//     kick.Self().Add<AudioSource>(AudioClip("kick_whoosh"));
#pragma once

#include "character/hub/character_ability.h"

namespace Zorvik {

class Hitbox;

class SuperKickAbility : public CharacterAbility {
public:
    static constexpr const char* KickState = "SuperKick";
    static constexpr float KickFade = 0.02f;

    bool superKickActive = false;
    float superKickSpeedMultiplier = 1;
    Ref<Hitbox> triggerCollider;
    bool superKickInp = false;
    bool isTutorial = false;
    // The kick's on-screen button, which the tutorial's kick lesson locks once the kick is done.
    Ref<Object> ThunderAttack_Button;
    // The look of the blow on the foot, shown with the hit box.
    Ref<Object> kickLook;

    void FixedUpdateSteps() override;
    void OnAnimatorMoveStep() override;
    void OnDead() override { HandleTriggers(false); }

    void SuperKickAttact();
    // The hit box with its sound.
    void HandleTriggers(bool val);
    bool CanKickInCurrentState() const;
    void OnSuperKickComplete() { superKickActive = false; }
};

}  // namespace Zorvik
