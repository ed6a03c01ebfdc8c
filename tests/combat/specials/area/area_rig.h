// The hero's rig with the area attacks and the cloth change, each from its own key, on a bare controller
// whose attack states last a second; and dummies that count the blows they take.
#pragma once

#include "character/health/hitable.h"
#include "character/hero_rig.h"
#include "combat/specials/area/area_attacks.h"
#include "combat/specials/area/change_character_material_ability.h"
#include "platform/ui/button.h"

// Counts the blows it takes.
class Dummy : public Component, public Zorvik::IHitable {
public:
    // One entry for each call, in order, so the size gives the number of hits and the values give
    // the damage.
    std::vector<float> blows;
    void ApplyDamage(float amount, bool /*fire*/) override { blows.push_back(amount); }
};

// Counts what it hears.
class Heard : public Component {
public:
    // Counts calls from whatever events it is added to, without telling them apart.
    int count = 0;
    void Hear() { ++count; }
};

// The buttons are made in the constructor, but the hero only when AddArmedHero is called. A
// derived fixture can therefore build its hero in a member initializer and find the buttons
// already there.
class AreaRig : public HeroRig {
protected:
    // With states one second long, a fraction of the state's time is the same number in seconds:
    // .5 is reached after half a second.
    static constexpr float StateSeconds = 1;

    AreaRig() {
        AddAttackButton("RodeSmash", "Q");
        AddAttackButton("ThunderAttack", "T");
        AddAttackButton("SharkAttack", "K");
        AddAttackButton("TornadoAttack", "Y");
        AddAttackButton("RunAttack", "U");
        AddAttackButton("ChangeCloth", "C");
    }

    Object& AddAttackButton(const char* name, KeyCode key) {
        // Read before the new button joins the hud, so each sits 100 further left than the one
        // before. At 90 wide they leave a gap of 10.
        const float x = 100.f * static_cast<float>(hud.ChildCount());
        Object& button = AddWidget(hud, name).Pin(anchor::BottomRight, {-x, 0}, {90, 90}).Self();
        button.Add<TouchButton>(name);
        button.Add<Hotkey>(key);
        return button;
    }

    // Each attack on characters only, with an effect object and a sound source.
    template <class T>
    static T& Armed(Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list) {
        T& attack = Listed<T>(rig, list);
        // Hidden at first, so a test that finds the effect shown knows the attack did it.
        attack.attackParticle = rig.AddHiddenChild(std::string(T::State) + "Effect");
        // A blast looks for colliders on this layer alone, so a target on another layer is not
        // hit.
        attack.layerMask = layers::Characters;
        return attack;
    }

    // Fills the hero's list of abilities. CheckGrounded comes first, ahead of the attacks that
    // need to know whether the hero stands on the ground.
    static void AllAttacks(Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list) {
        Listed<Zorvik::CheckGrounded>(rig, list).groundedLayerMask = layers::Walkable;
        Armed<Zorvik::RodeSmashAbility>(rig, list);
        Armed<Zorvik::ThunderAttackAbility>(rig, list);
        Armed<Zorvik::SharkAttackAbility>(rig, list);
        Armed<Zorvik::TornadoAttackAbility>(rig, list);
        Armed<Zorvik::RunAttckAbility>(rig, list);
        auto& cloth = Listed<Zorvik::ChangeCharacterMaterialAbility>(rig, list);
        cloth.particleSystem = rig.AddHiddenChild("ClothGlow");
        cloth.layerMask = layers::Characters;
    }

    // The callback travels with the state and carries the blow window. The clip plays once, then
    // the state moves on to "Move", which is how an attack ends by itself.
    template <class CallBack>
    static void AttackState(ControllerBuilder& builder, const char* name) {
        builder.State(name, Clip::Once(StateSeconds)).Attach<CallBack>().To("Move");
    }

    static void AttackStates(ControllerBuilder& builder) {
        // These names must match the states the attacks play and the ones the tests ask for.
        AttackState<Zorvik::RodeSmashAnimatioCallBack>(builder, "RodeSmash");
        AttackState<Zorvik::ThunderAttackCallBack>(builder, "Thunder");
        AttackState<Zorvik::SharkAttackCallBack>(builder, "Shark");
        AttackState<Zorvik::TornadoAttackCalBack>(builder, "Tornado");
        AttackState<Zorvik::RunSmashAttackCallBack>(builder, "RunSmash");
        AttackState<Zorvik::ChanngeClothAnimCallBack>(builder, "ChangeCloth");
    }

    Hero AddArmedHero() { return AddHero({.abilities = AllAttacks, .states = AttackStates}); }

    // Extra boxes are offset by 0.1 upwards, so they overlap and lie at nearly the same distance.
    // All belong to the one Dummy, which shows whether a blast counts colliders or receivers.
    Object& AddDummy(const char* name, Vec3 at, int colliders = 1) {
        return AddObject(name, [=](Object& dummy) {
            dummy.SetPosition(at).SetLayer(layers::Characters);
            dummy.Add<Dummy>();
            for (int i = 0; i < colliders; ++i) dummy.Add<BoxCollider>(Vec3(0.4f), Vec3(0, 0.1f * i, 0));
        });
    }
    // The object must carry a Dummy. The list is returned by reference, so later blows show up in
    // it.
    static const std::vector<float>& BlowsOn(const Object& dummy) { return dummy.Get<Dummy>()->blows; }
};
