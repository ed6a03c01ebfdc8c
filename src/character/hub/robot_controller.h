// The hero's hub on each humanoid rig. It owns no behaviour but dispatch: it holds the body, the animator,
// the health and this step's input, and the flags through which the abilities of `allAbilities` see each
// other.
//
// A frame: `CharacterInput` latches the buttons; the hub runs every ability's `UpdateSteps`. A physics step:
// `CharacterInput` builds an `InputModel` and calls `Input`, which runs every `FixedUpdateSteps` and then
// every `UpdateAnimator`; then the camera turns. Flags written in a pass are seen by abilities later in it.
#pragma once

#include <vector>

#include "character/input/input_model.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class Animator;
class Rigidbody;

namespace Zorvik {

class CharacterAbility;
class Health;

class RobotController : public Component {
public:
    Ref<Health> playerHealth;
    // The rig root that abilities move and turn.
    Ref<Object> mTransform;
    Ref<Rigidbody> mRidibody;
    Ref<Animator> mAnimator;
    // Dispatch order of every step. An ability listed twice runs twice.
    std::vector<Ref<CharacterAbility>> allAbilities;
    // The player camera's object.
    Ref<Object> cameraTrans;
    Event<> onInit;

    bool isGrounded = false;
    // Metres of the ground ray: 0.3 normally, 0.1 after a jump, 0.01 while rising.
    float groundCheckDistance = 0.3f;
    Vec3 groundNormal{0, 1, 0};
    float m_OrigGroundCheckDistance = 0.3f;
    bool isClimbing = false;
    bool isRopeActive = false;
    bool lazerEyeActive = false;
    bool isAiming = false;
    bool isStrafing = false;
    bool isFlying = false;
    // An animation that must not be interrupted plays: most abilities wait.
    bool customAction = false;
    bool isChangingCloth = false;
    InputModel actualInput;
    // Seconds of the last frame; abilities smooth with it inside physics steps too.
    float delta = 0;
    bool isGliding = false;
    bool isTornadoActive = false;
    bool isDead = false;
    // The landing effect.
    Ref<Object> particle;
    bool isInit = false;

    // Once per physics step, from the input component.
    void Input(const InputModel& model);
    // Restarts the landing effect.
    void PlayParticle();
    // Bound to the clips' events.
    void RunSound();
    void Play_JumbSound();

    void OnUpdate() override;
    void OnAnimatorMove() override;
    void OnAnimatorIK() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnDead(bool fire);
    void OnHeal();
};

}  // namespace Zorvik
