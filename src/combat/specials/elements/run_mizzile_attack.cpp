/*
 * Runs the missile attack in two stages. The fixed step, or Tut, starts the animation and
 * announces the attack, then shows the portal and its sound and rests the button. A delayed call
 * later spawns the missiles and wakes the button.
 */
#include "combat/specials/elements/run_mizzile_attack.h"

#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "combat/specials/attack_button.h"
#include "combat/specials/elements/cast_start.h"
#include "core/events/event_manager.h"
#include "gameplay/tutorial/tutorial.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"

namespace Zorvik {

namespace {

void Reveal(const Ref<Object>& object) {
    if (object) object->Show();
}

}  // namespace

bool RunMizzileAttack::CanRunAttackStart() const { return MayCastGroundedOrFlying(*playerController); }

void RunMizzileAttack::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RunMizzile = playerController->actualInput.RunMizzileAttack;
    // The ground and air check is made only when the input is set, and both must hold before
    // anything starts.
    if (!RunMizzile || !CanRunAttackStart()) return;
    StartRobotRunAttack();
    RobotRunAttack();
}

void RunMizzileAttack::StartRobotRunAttack() {
    isRunMizzileActive = true;
    StartCastAnimation(*playerController, moves::RunAttack);
    EventManager::DoRunMizzileAttackStarted();
}

void RunMizzileAttack::RobotRunAttack() {
    if (IsTutorial_scen) {
        RunMizzileAttackEvent.Raise();
        if (Tutorial::Instance) Tutorial::Instance->HideTutorialBox();
    }
    SetAttackButtonLive(EffectButton, false);
    Reveal(Portal);
    Reveal(RunSound);
    // The button is already resting here and this call is what wakes it, so the two belong
    // together.
    CallAfter(ParticleEnableTime, &RunMizzileAttack::EnableRunAttackparticles);
}

void RunMizzileAttack::EnableRunAttackparticles() {
    Reveal(SmashParticles);
    if (RobotRunAttackParticle && particlesSpawnPosition) {
        Spawn(RobotRunAttackParticle, particlesSpawnPosition->Position(), particlesSpawnPosition->Rotation())
            .Show();
    }
    // This stands outside the check above, so the button comes back even when no template or spawn
    // position is set.
    SetAttackButtonLive(EffectButton, true);
}

// Goes straight to the two starts, without the input, active and cast checks of FixedUpdateSteps.
void RunMizzileAttack::Tut() {
    StartRobotRunAttack();
    RobotRunAttack();
}

}  // namespace Zorvik
