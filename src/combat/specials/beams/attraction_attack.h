// The attraction attack: a press of its button, on the ground or in flight, stops the hero, turns it to the
// camera's way and switches the attack collider (`CanTrigger`) on for `ResetInvokeTime` seconds, with the
// button locked meanwhile. Aiming a gun, the rope, a custom action or death keep it from starting.
//
//     auto& attraction = rig.Add<AttractionAttack>();
//     attraction.AttackCollider = grip;          // hidden, with its `CanTrigger`
//     attraction.ResetInvokeTime = 1.5f;
#pragma once

#include "character/hub/character_ability.h"
#include "platform/base/event.h"

class Image;

class AttractionAttack : public Zorvik::CharacterAbility {
public:
    static constexpr const char* AttrectionState = "Attrection";
    static constexpr float AttrectionFade = 0.02f;
    // Of the turn towards the camera's way, per second of frame time.
    static constexpr float TurnRate = 50;

    // Heard by the tutorial when the attack starts in its scene.
    static inline Event<> AttractionAttacksEvent;

    bool AttractionAttackLocalBool = false;
    bool isAttractionAttackActive = false;
    float ResetInvokeTime = 0;
    // The attack's on-screen button image.
    Ref<Image> AttrectionEffect;
    Ref<Object> AttackCollider;
    bool IsTutorial_scen = false;

    void FixedUpdateSteps() override;
    void OnDead() override {}

    void StartAttractionEffect();
    void StartAttractionAttackMethod();
    void ResetAttackStates();
    bool CanAttractionEffectStart() const;

private:
    void ButtonTakesTouches(bool takes) const;
};
