/*
 * Splits a throw into a start and a later release. The fixed step reads the input and, if the cast
 * check allows it, starts the animation and announces the throw; no ball is taken yet. The
 * animation's states then call ShowEffect to light the hands and ThrowFireBall for each hand,
 * which puts out that hand's flames and sends a pooled ball at the camera's target.
 */
#include "combat/specials/elements/fire_ball_ability.h"

#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "combat/specials/attack_button.h"
#include "combat/specials/elements/cast_start.h"
#include "core/events/event_manager.h"
#include "core/layers.h"
#include "core/pools/object_pooler.h"
#include "core/pools/pool_ids.h"
#include "gameplay/tutorial/tutorial.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/object.h"

namespace Zorvik {

namespace {

// The camera sits behind the hero, so its look must not stop at his own back.
const QueryFilter AimFilter{.mask = layers::Castable.Without(layers::Player)};

void PlayOrStop(const Ref<ParticleSystem>& particles, bool play) {
    if (!particles) return;
    if (play) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

}  // namespace

bool FireBallAbility::CanThrowFireBall() const { return MayCastGroundedOrFlying(*playerController); }

void FireBallAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    fireBallInput = playerController->actualInput.fireBallThrowInput;
    if (fireBallInput && CanThrowFireBall()) StartThrowFireBall();
}

void FireBallAbility::StartThrowFireBall() {
    isFireBallActive = true;
    if (istutorial) {
        if (Fireball_btn) SetAttackButtonLive(Fireball_btn.Ptr(), false);
        if (Tutorial::Instance) Tutorial::Instance->HideTutorialBox();
    }
    StartCastAnimation(*playerController, moves::FireBall);
    EventManager::DoFireThrowFireBallStarted();
}

void FireBallAbility::ShowEffect(bool bothHand) {
    PlayOrStop(leftHandCastSpell, true);
    if (bothHand) PlayOrStop(rightHandCastSpell, true);
}

void FireBallAbility::ThrowFireBall(bool rightHand) {
    const Ref<ParticleSystem>& hand = rightHand ? rightHandCastSpell : leftHandCastSpell;
    PlayOrStop(hand, false);
    const Ref<ObjectPooler> pools = ObjectPoolerHandler::objectPooler();
    const Ref<Object> ball = pools ? pools->GetObject(pool_ids::FireBall) : Ref<Object>();
    if (ball && hand && playerController->cameraTrans) {
        const Ref<Rigidbody> body = ball->Get<Rigidbody>();
        // A pooled ball may still carry speed from its last flight, which would add to the push
        // below.
        if (body) body->SetVelocity(Vec3(0));
        const Object& eye = *playerController->cameraTrans;
        const Ray look{eye.Position(), eye.Forward()};
        const auto hit = Physics::Raycast(look, AimDistance, AimFilter);
        // The look starts at the camera but the ball starts at the hand, so the flight line runs
        // from the hand to this point.
        const Vec3 target = hit ? hit->point : look.origin + look.direction * AimDistance;
        const Vec3 from = hand->Self().Position();
        ball->SetPosition(from);
        // A target almost on the hand gives no direction to turn to, so the ball then keeps its
        // rotation.
        if (Length(target - from) > 1e-4f) ball->SetRotation(LookRotation(target - from));
        ball->Show();
        // The push follows the ball's own forward, so the rotation must be set first. On a 1 kg
        // body with a 0.02 s step, 3000 N gives about 60 m/s.
        if (body) body->AddForce(ball->Forward() * (rightHand ? RightThrowForce : LeftThrowForce));
    }
    if (!rightHand) OnAttackComplete.Raise();
}

void FireBallAbility::OnDead() {
    PlayOrStop(leftHandCastSpell, false);
    PlayOrStop(rightHandCastSpell, false);
}

}  // namespace Zorvik
