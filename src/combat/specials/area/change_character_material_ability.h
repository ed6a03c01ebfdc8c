// The cloth change: the standing hero plays its transformation with a glow and a sound, and part-way
// through a blast hurts everything round it. The ability starts it; `ChanngeClothAnimCallBack` on the
// "ChangeCloth" state times the blast and tells the hub, whose camera keeps its distance meanwhile.
//
//     auto& cloth = rig.Add<ChangeCharacterMaterialAbility>();
//     cloth.particleSystem = rig.AddHiddenChild("ClothGlow", effects::ClothChangeGlow);
//     callBacks.onState.emplace("ChangeCloth", [] { return std::make_unique<ChanngeClothAnimCallBack>(); });
#pragma once

#include "character/hub/character_ability.h"
#include "platform/animation/state_call_back.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"
#include "platform/scene/layer.h"

class AudioSource;

namespace Zorvik {

class IHitable;

class ChangeCharacterMaterialAbility : public CharacterAbility {
public:
    static constexpr const char* State = "ChangeCloth";
    static constexpr float Fade = 0.1f;
    static constexpr float BlastRadius = 20, BlastDamage = 2000;
    // Only the nearest this many colliders count, hurt or not.
    static constexpr size_t BlastColliders = 10;

    bool changeClothInput = false;
    Ref<Object> particleSystem;
    // Switched off and on with the blast.
    Ref<Object> blastParticle;
    // On the ability's object.
    Ref<AudioSource> aud;
    AudioClip startEffect, blastEffect;
    // After each blast.
    Event<> OnAttackComplete;
    Ref<IHitable> ownHitable;
    // What the blast looks at: everything, unless the scene narrows it.
    LayerMask layerMask = layers::Castable;
    bool isTutorial = false;
    // The change's on-screen button, which the tutorial locks once it has been used.
    Ref<Object> ThunderAttack_Button;

    void InitAbility(RobotController& controller) override;
    void FixedUpdateSteps() override;
    void OnDead() override {}

    bool CanChangeCloth() const;
    void Deactive();
    void PlayParticle();
    void Attack();
    // Kept for the scene's bindings; the robot has one look.
    void ChangeMaterialAssest(int /*index*/) {}
    void ChangeMaterial(int /*index*/) {}

private:
    void OnEnable() override { Deactive(); }
    void StartChange();
};

class RobotController;

class ChanngeClothAnimCallBack : public StateCallBack {
public:
    // Past this the hub is no longer changing cloth.
    static constexpr float ChangeEnd = 0.9f;

    ChanngeClothAnimCallBack(float minTime = .5f, float maxTime = .6f) : minTime(minTime), maxTime(maxTime) {}

    Ref<ChangeCharacterMaterialAbility> changeCloth;
    Ref<RobotController> kavrinController;
    // The blast's window, in normalised time.
    float minTime, maxTime;
    bool effectCalled = false;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;
};

}  // namespace Zorvik
