// What the hero's five area attacks share: a button starts a full-body animation, and at one moment of it
// everything that takes damage in a sphere round the hero takes a large fixed amount. Each member keeps its
// own class and names (`area_attacks.h`) and differs only by its `Values`; its state call-back
// (`area_attack_call_back.h`) casts the damage inside its window and ends the attack when the state is
// left. There is no energy cost or cool-down: the heads-up display decides when an attack is offered, and
// `GameManager::OnDisableAbility` cancels a running one.
//
//     auto& smash = rig.Add<RodeSmashAbility>();
//     smash.rodeSmashParticle = rig.AddHiddenChild("Smash", effects::GroundSmashShock);
//     smash.layerMask = DamageLayers;
#pragma once

#include <cstddef>
#include <limits>

#include "character/hub/character_ability.h"
#include "character/input/input_model.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"
#include "platform/scene/layer.h"

class AudioSource;

namespace Zorvik {

class IHitable;

class AreaAttackAbility : public CharacterAbility {
public:
    // When a tutorial run locks the attack's button, relative to the started event.
    enum class TutorialMoment { BeforeEvent, AfterEvent, AtDamage };
    // What the tutorial does to the button: leaves it, stops its touches and greys it, or switches both of
    // its controls off.
    enum class TutorialButton { Keep, Lock, SwitchOff };

    struct Values {
        bool InputModel::*input;
        const char* state;
        float fade;
        float radius;
        float damage;
        size_t mostColliders = std::numeric_limits<size_t>::max();
        // The effect comes on as the attack starts, or with the blow.
        bool effectAtStart;
        TutorialMoment tutorialMoment;
        TutorialButton tutorialButton;
        void (*raiseStarted)();
    };

    // Set in the scene: the attack is part of the tutorial.
    bool isTutorial = false;
    bool attackActive = false;
    // This step's press, or hold.
    bool attackInput = false;
    Ref<IHitable> ownHitable;
    // Switched off and on to replay; its sound plays on `aud` each time.
    Ref<Object> attackParticle;
    AudioClip attackSound;
    Ref<AudioSource> aud;
    LayerMask layerMask = layers::Castable;
    // When the attack ends with its state, not when it is cancelled.
    Event<> OnAttackComplete;
    // The attack's on-screen button, which the tutorial locks once it has been used.
    Ref<Object> attackButton;

    void InitAbility(RobotController& controller) override;
    void FixedUpdateSteps() override;
    void OnDead() override {}

    bool CanStart() const;
    // Ignored while an attack runs.
    void Start();
    void CastDamage();
    void Complete();
    void DisableAttack();

protected:
    explicit AreaAttackAbility(const Values& values) : own(values) {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ReplayEffect();
    // The lesson's box goes, and the button is locked as the attack's row says.
    void LockTutorialButton();

    Values own;
};

}  // namespace Zorvik
