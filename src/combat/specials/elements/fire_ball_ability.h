// The fire-ball throw: on "FireThrow" the hero, on the ground or in the air, raises burning hands and throws
// two balls of the pool "FireBall" at what the camera looks at, the left hand first. The ability starts the
// animation; `AddFireToHands` and `ThowFireBalls`, on its states, light the hands and throw.
//
//     auto& fireBall = rig.Add<FireBallAbility>();
//     fireBall.leftHandCastSpell = leftFlames;
//     fireBall.rightHandCastSpell = rightFlames;
#pragma once

#include "character/hub/character_ability.h"
#include "platform/base/event.h"

class ParticleSystem;

namespace Zorvik {

class FireBallAbility : public CharacterAbility {
public:
    // Newtons of the push that sends each ball off, in one physics step.
    static constexpr float LeftThrowForce = 3000;
    static constexpr float RightThrowForce = 2000;
    // Metres along the camera's look; beyond, the balls fly at the point this far out.
    static constexpr float AimDistance = 100;

    bool fireBallInput = false;
    bool isFireBallActive = false;
    // After the left ball has gone.
    Event<> OnAttackComplete;
    // The flames on each hand; where they burn, the balls leave from.
    Ref<ParticleSystem> leftHandCastSpell, rightHandCastSpell;
    bool istutorial = false;
    // The tutorial's own button, which is spent once the throw begins.
    Ref<Object> Fireball_btn;

    bool CanThrowFireBall() const;
    void StartThrowFireBall();
    // Lights both hands, or the left one alone.
    void ShowEffect(bool bothHand);
    void ThrowFireBall(bool rightHand);

    void FixedUpdateSteps() override;
    void OnDead() override;
};

}  // namespace Zorvik
