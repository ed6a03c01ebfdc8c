// The street's hero on a stretch of road, with a stand-in animator that knows every parameter the rules set,
// its moves in short tables, and foes that only count the blows they take. The fingers are the input
// manager's events.
#pragma once

#include <functional>

#include "core/layers.h"
#include "core/tags.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "gameplay/secret_mode/hero/player_movement.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace street_hero {

using namespace secret_mode;

// Takes blows and keeps them; lies on the road when told to.
struct Dummy : Component, IDamagable {
    std::vector<DamageObject> hits;
    void Hit(const DamageObject& damage) override { hits.push_back(damage); }
};

// A weapon lying on the road that hands itself over when the hero picks it up.
struct LyingWeapon : Component, Pickable {
    Weapon weapon;
    Ref<PlayerCombat> taker;
    void OnPickup() override {
        taker->equipWeapon(weapon);
        Destroy(Self());
    }
};

inline DamageObject Move(std::string trigger, float duration = .3f) {
    DamageObject move;
    move.animTrigger = std::move(trigger);
    move.damage = 2;
    move.duration = duration;
    move.comboResetTime = .5f;
    move.CollSize = 1;
    move.collDistance = .8f;
    move.collHeight = 1;
    return move;
}

inline AnimatorControllerPtr HeroParameters() {
    ControllerBuilder builder;
    builder.Float("MovementSpeed");
    for (const char* flag :
         {"isGrounded", "Falling", "JumpInProgress", "JumpKickActive", "Run", "Defend", "Death"})
        builder.Bool(flag);
    for (const char* trigger :
         {"Hit1",       "Hit2",         "KnockDown_Up", "KnockDown_Down", "KnockDown_End",
          "StandUp",    "JumpUp",       "Pickup",       "Punch1",         "Punch2",
          "Punch3",     "Kick1",        "Kick2",        "JumpKick",       "GroundPunch",
          "GroundKick", "RunningPunch", "RunningKick",  "BatSwing",       "Throw"})
        builder.Trigger(trigger);
    builder.State("Stance");
    return builder.Build();
}

class StreetHeroTest : public PlatformTest {
protected:
    StreetHeroTest() {
        AddObject("Road", [](Object& road) {
            road.SetLayer(street_layers::Environment);
            road.Add<BoxCollider>(Vec3(60, 1, 12), Vec3(0, -.5f, 0));
        });
        hero = &AddObject("Hero", [this](Object& body) { BuildHero(body); });
        Step();
    }

    void BuildHero(Object& body) {
        body.SetTag(tags::Player).SetLayer(street_layers::Player);
        body.Add<Rigidbody>(70.f).SetConstraints(Freeze::Rotation);
        // The rules set the pace every step: a grip on the road would only eat into it.
        body.Add<CapsuleCollider>(.4f, 1.8f, Vec3(0, .9f, 0)).SetFriction(0);
        body.Add<UnitState>();
        body.Add<HealthSystem>();
        Object& model = body.AddChild("Model");
        auto& unitAnimator = model.Add<UnitAnimator>();
        unitAnimator.animator = model.Add<Animator>(HeroParameters());
        unitAnimator.isplayer = true;
        movement = body.Add<PlayerMovement>();
        combat = body.Add<PlayerCombat>();
        combat->weaponBone = body.AddChild("Hand").SetLocalPosition({0, 1.1f, .3f});
        combat->PunchCombo = {Move("Punch1"), Move("Punch2"), Move("Punch3")};
        combat->KickCombo = {Move("Kick1", .4f), Move("Kick2", .4f)};
        combat->JumpKickData = Move("JumpKick");
        combat->JumpKickData.CollSize = 1.6f;
        combat->GroundPunchData = Move("GroundPunch");
        combat->GroundKickData = Move("GroundKick");
        combat->RunningPunch = Move("RunningPunch");
        combat->RunningKick = Move("RunningKick");
        combat->KnockdownTimeout = .5f;
    }

    // A foe `ahead` metres to the hero's right on the screen (towards -x), as tall as a man.
    Dummy& AddDummy(float ahead, UNITSTATE state = UNITSTATE::IDLE) {
        const Vec3 at = hero->Position() + Vec3(-ahead, 0, 0);
        Object& dummy = AddObject("Dummy", [=](Object& foe) {
            foe.SetLayer(street_layers::Enemy).SetPosition(at);
            foe.Add<Rigidbody>().MakeKinematic();
            foe.Add<CapsuleCollider>(.4f, 1.8f, Vec3(0, .9f, 0));
            foe.Add<UnitState>().currentState = state;
            foe.Add<Dummy>();
        });
        return *dummy.Get<Dummy>();
    }

    // A blow from a foe standing `side` metres along x from the hero (negative: on its right).
    DamageObject BlowFrom(float side, int damage = 2) {
        Object& attacker = AddObject("Attacker").SetPosition(hero->Position() + Vec3(side, 0, 0));
        DamageObject blow(damage, attacker);
        blow.hitSFX = "PunchHit";
        return blow;
    }

    static void Press(const std::string& action) {
        InputManager::onInputEvent.Raise(action, BUTTONSTATE::PRESS);
    }
    static void Release(const std::string& action) {
        InputManager::onInputEvent.Raise(action, BUTTONSTATE::RELEASE);
    }
    static void Stick(Vec2 direction, bool doubleTap = false) {
        InputManager::onDirectionInputEvent.Raise(direction, doubleTap);
    }

    UNITSTATE State() const { return hero->Get<UnitState>()->currentState; }
    int Hp() const { return hero->Get<HealthSystem>()->CurrentHp; }
    bool Grounded() const { return movement->IsGrounded(); }
    // Which way along x the hero looks: -1 to the screen's right.
    float Looks() const { return hero->Forward().x; }

    // Frames until `done`, at most `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        for (; !done() && frames < limit; ++frames) Step();
        return frames;
    }

    // Every state that the hero passes through while `frames` go by, each once in a row.
    std::vector<UNITSTATE> StatesDuring(int frames) {
        std::vector<UNITSTATE> seen{State()};
        for (int i = 0; i < frames; ++i) {
            Step();
            if (State() != seen.back()) seen.push_back(State());
        }
        return seen;
    }

    Object* hero = nullptr;
    Ref<PlayerMovement> movement;
    Ref<PlayerCombat> combat;
};

}  // namespace street_hero
