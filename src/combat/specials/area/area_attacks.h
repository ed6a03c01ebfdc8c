// The five area attacks, each a hero ability with its state call-back. They differ only by their values;
// the names that the scene and the tutorial use are kept as aliases of the shared fields.
//
//   attack          input          state        fade  window              radius  damage  effect
//   ground smash    rodeSmash held "RodeSmash"  0.02  [0.5, 0.7) on move  15      3000    at the blow
//   thunder         thunderAttack  "Thunder"    0.02  (0.2, 0.8)          20      2000    at the start
//   shark           sharkAttack    "Shark"      0.1   (0.45, 0.6)         20      2000    at the start
//   tornado attack  tornadoAttack  "Tornado"    0.02  (0.74, 0.9)         20, the nearest 10 colliders
//                                                                                 3000    at the start
//   run smash       runAttack      "RunSmash"   0.02  (0.35, 0.6)         20      3000    at the blow
//
//     callBacks.onState.emplace("Thunder", [] { return std::make_unique<ThunderAttackCallBack>(); });
#pragma once

#include "combat/specials/area/area_attack_ability.h"
#include "combat/specials/area/area_attack_call_back.h"

namespace Zorvik {

class RodeSmashAbility : public AreaAttackAbility {
public:
    static constexpr const char* State = "RodeSmash";
    static constexpr float Radius = 15, Damage = 3000;

    RodeSmashAbility();

    bool& istutorial = isTutorial;
    bool& hulksmashActive = attackActive;
    bool& hulksmashInput = attackInput;
    Ref<Object>& rodeSmashParticle = attackParticle;
    Ref<Object>& RodeSmash_button = attackButton;

    bool CanDoSmash() const { return CanStart(); }
    void RodeSmashStart() { Start(); }
    void OnRodeSmashComplete() { Complete(); }
};

class ThunderAttackAbility : public AreaAttackAbility {
public:
    static constexpr const char* State = "Thunder";
    static constexpr float Radius = 20, Damage = 2000;

    ThunderAttackAbility();

    bool& tunderAttack = attackActive;
    bool& thunderAttackInput = attackInput;
    Ref<Object>& tunderAttackParticle = attackParticle;
    Ref<Object>& ThunderAttack_Button = attackButton;

    bool CanDoThunderAttack() const { return CanStart(); }
    void StartThunderAttack() { Start(); }
    void OnThunderAttackComplete() { Complete(); }
};

class SharkAttackAbility : public AreaAttackAbility {
public:
    static constexpr const char* State = "Shark";
    static constexpr float Radius = 20, Damage = 2000;

    SharkAttackAbility();

    bool& sharkAttack = attackActive;
    bool& sharkAttackInput = attackInput;
    Ref<Object>& sharkAttackParticle = attackParticle;
    Ref<Object>& ThunderAttack_Button = attackButton;

    bool CanDoSharkAttack() const { return CanStart(); }
    void StartSharpAttack() { Start(); }
    void OnSharkAttackComplete() { Complete(); }
};

class TornadoAttackAbility : public AreaAttackAbility {
public:
    static constexpr const char* State = "Tornado";
    static constexpr float Radius = 20, Damage = 3000;
    static constexpr size_t MostColliders = 10;

    TornadoAttackAbility();

    bool& tornadoAttack = attackActive;
    bool& tornadoAttackInput = attackInput;
    Ref<Object>& tornadoAttackParticle = attackParticle;
    Ref<Object>& ThunderAttack_Button = attackButton;

    bool canDoTornadoAttack() const { return CanStart(); }
    void StartTornadoAttack() { Start(); }
    void OnTornadoAttackComplete() { Complete(); }
};

class RunAttckAbility : public AreaAttackAbility {
public:
    static constexpr const char* State = "RunSmash";
    static constexpr float Radius = 20, Damage = 3000;

    RunAttckAbility();

    bool& runAttack = attackActive;
    bool& runAttackInput = attackInput;
    Ref<Object>& eunAttackParticle = attackParticle;
    Ref<Object>& ThunderAttack_Button = attackButton;

    bool CanDoRunAttack() const { return CanStart(); }
    void StartRunAttack() { Start(); }
    void OnRunAttackComplete() { Complete(); }
};

// The smash watches its window from the state's root-motion step, and the window includes its start.
class RodeSmashAnimatioCallBack : public AreaAttackCallBackFor<RodeSmashAbility> {
public:
    RodeSmashAnimatioCallBack() : AreaAttackCallBackFor(.5f, .7f, true, true) {}

    float& attackTimeStart = startTime;
    float& attackTimeEnd = endTime;
    bool& passedDamage = damageDone;
};

// The others watch from the state's update, strictly inside their windows.
template <class Attack>
class AreaAttackUpdateCallBack : public AreaAttackCallBackFor<Attack> {
public:
    float& attackStartTime = this->startTime;
    float& attackEndTime = this->endTime;
    bool& attacked = this->damageDone;

protected:
    AreaAttackUpdateCallBack(float start, float end)
        : AreaAttackCallBackFor<Attack>(start, end, false, false) {}
};

class ThunderAttackCallBack : public AreaAttackUpdateCallBack<ThunderAttackAbility> {
public:
    ThunderAttackCallBack() : AreaAttackUpdateCallBack(.2f, .8f) {}
};

class SharkAttackCallBack : public AreaAttackUpdateCallBack<SharkAttackAbility> {
public:
    SharkAttackCallBack() : AreaAttackUpdateCallBack(.45f, .6f) {}
};

class TornadoAttackCalBack : public AreaAttackUpdateCallBack<TornadoAttackAbility> {
public:
    TornadoAttackCalBack() : AreaAttackUpdateCallBack(.74f, .9f) {}
};

class RunSmashAttackCallBack : public AreaAttackUpdateCallBack<RunAttckAbility> {
public:
    RunSmashAttackCallBack() : AreaAttackUpdateCallBack(.35f, .6f) {}
};

}  // namespace Zorvik
