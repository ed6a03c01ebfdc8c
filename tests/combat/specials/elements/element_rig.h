// A bare hero for the elements: body, health, hub and an animator with the elements' states, standing on
// nothing, with no input component. A test hands the hub its input itself, one physics step at a time, and
// sets the shared flags as the other abilities would.
//
//     Rig rig = AddRig([](Object& hero, Abilities& list) { list.push_back(hero.Add<TornadoAbility>()); });
//     Press(rig, &InputModel::tornadoInput);
#pragma once

#include "character/health/health.h"
#include "character/hub/character_ability.h"
#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "character/input/input_model.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/resources.h"
#include "support/platform_test.h"

class ElementRig : public PlatformTest {
protected:
    // With the game's pools, or with none.
    explicit ElementRig(ResourceList resources = {}) : fresh(Renew(std::move(resources))) {}

    using Abilities = std::vector<Ref<Zorvik::CharacterAbility>>;

    struct Rig {
        Object& hero;
        Zorvik::RobotController& hub;
        Animator& animator;
        Zorvik::Health& health;
    };

    // Every state that the elements cross-fade to; `states` adds the test's call-backs.
    static AnimatorControllerPtr Controller(const std::function<void(ControllerBuilder&)>& states = {}) {
        ControllerBuilder builder;
        builder.Bool("isDead").Trigger("death");
        builder.State("Idle", Clip::Loop(1));
        for (const char* state : {moves::FireTorch, moves::RunAttack, moves::WeatherAttack})
            builder.State(state, Clip::Once(1)).To("Idle");
        if (states) states(builder);
        return builder.Build();
    }

    Rig AddRig(std::function<void(Object&, Abilities&)> abilities,
               AnimatorControllerPtr controller = Controller()) {
        const Ref<Object> eye = camera;
        // Built whole before it is first enabled, as content builds the hero.
        Object& hero = AddObject("Hero", [=](Object& rig) {
            rig.SetTag("Player");
            rig.Add<Rigidbody>(1.f).SetGravity(false);
            auto& animator = rig.Add<Animator>(controller);
            animator.IgnoreUnboundEvents();
            auto& health = rig.Add<Zorvik::Health>();
            auto& hub = rig.Add<Zorvik::RobotController>();
            hub.playerHealth = health;
            hub.mTransform = rig;
            hub.mRidibody = rig.Get<Rigidbody>();
            hub.mAnimator = animator;
            hub.cameraTrans = eye;
            hub.isGrounded = true;
            abilities(rig, hub.allAbilities);
        });
        Step();
        return {hero, *hero.Get<Zorvik::RobotController>(), *hero.Get<Animator>(),
                *hero.Get<Zorvik::Health>()};
    }

    // One physics step of `seconds`, with that input.
    static void Tick(Zorvik::RobotController& hub, const Zorvik::InputModel& model = {},
                     float seconds = .02f) {
        hub.delta = seconds;
        hub.Input(model);
    }
    // A step in which one button was pressed.
    static void Press(Zorvik::RobotController& hub, bool Zorvik::InputModel::*button) {
        Zorvik::InputModel model;
        model.*button = true;
        Tick(hub, model);
    }
    // That many seconds of steps without a press.
    static void Idle(Zorvik::RobotController& hub, float seconds) {
        for (int step = 0; step < std::lround(seconds / .02f); ++step) Tick(hub);
    }

    bool Renew(ResourceList resources) {
        if (resources.empty()) return false;
        Restart({.resources = std::move(resources)});
        return true;
    }

    // Before the objects below, which a fresh start would take away.
    bool fresh;
    // Looks along +z over the hero's shoulder.
    Object& camera = AddObject("Camera").SetPosition({0, 2, -4});
};
