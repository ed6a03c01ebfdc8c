// The missile run: on "RunMizzileAttackInput" the hero, on the ground or in the air, plays the run attack,
// a portal opens with its sound, and after `ParticleEnableTime` a fresh rain of missiles leaves from
// `particlesSpawnPosition`. What the missiles hurt is theirs to decide. The button rests until they fly.
#pragma once

#include "character/hub/character_ability.h"
#include "platform/base/event.h"
#include "platform/scene/template.h"

class Image;

namespace Zorvik {

class RunMizzileAttack : public CharacterAbility {
public:
    // Raised in the tutorial, where it waits for the first missile run.
    static inline Event<> RunMizzileAttackEvent;

    bool RunMizzile = false;
    bool IsTutorial_scen = false;
    bool isRunMizzileActive = false;
    Ref<Object> particlesSpawnPosition;
    // Made anew for each attack.
    Template RobotRunAttackParticle;
    Ref<Object> Portal, SmashParticles, RunSound;
    Ref<Image> EffectButton;
    // Seconds from the start to the missiles.
    float ParticleEnableTime = 0;

    void RobotRunAttack();
    void StartRobotRunAttack();
    void EnableRunAttackparticles();
    // Both starts at once, for the tutorial's own button.
    void Tut();
    bool CanRunAttackStart() const;

    void FixedUpdateSteps() override;
    void OnDead() override {}
};

}  // namespace Zorvik
