// A robot rig on a flat ground, wired as content wires the hero's: body, capsule, animator, health, hub,
// input, a camera looking along +z, and on-screen controls with keys. The tests pick its abilities.
//
//     Hero& hero = AddHero({.abilities = {Grounding(), Jumping()}});
//     Tap("Space");
//     Step();
#pragma once

#include "character/health/health.h"
#include "character/hub/character_ability.h"
#include "character/hub/robot_controller.h"
#include "character/input/character_input.h"
#include "character/movement/airborne_ability.h"
#include "character/movement/check_grounded.h"
#include "character/movement/flying_ability.h"
#include "character/movement/free_movement_ability.h"
#include "character/movement/jump_ability.h"
#include "character/movement/strafe_movement_ability.h"
#include "core/layers.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/input/input.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/input/on_screen/touch_stick.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "support/platform_test.h"

// Counts what the hub dispatches to it, and keeps what each physics step handed it.
class CountingAbility : public Zorvik::CharacterAbility {
public:
    int inits = 0, frames = 0, steps = 0, animatorSteps = 0, deaths = 0;
    std::vector<Zorvik::InputModel> inputs;

    void InitAbility(Zorvik::RobotController& controller) override {
        CharacterAbility::InitAbility(controller);
        ++inits;
    }
    void UpdateSteps() override { ++frames; }
    void FixedUpdateSteps() override {
        ++steps;
        inputs.push_back(playerController->actualInput);
    }
    void UpdateAnimator() override { ++animatorSteps; }
    void OnDead() override { ++deaths; }
};

class HeroRig : public PlatformTest {
protected:
    // Adds the abilities to the rig, in the order of the hub's list.
    using Abilities = std::function<void(Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list)>;

    struct Hero {
        Object& rig;
        Zorvik::RobotController& hub;
        Zorvik::CharacterInput& input;
        Rigidbody& body;
        Animator& animator;
        Zorvik::Health& health;

        template <class T>
        T& Ability() const {
            return *rig.Get<T>();
        }
    };

    struct Rig {
        Vec3 at{0};
        Abilities abilities;
        // Adds to the controller before it is built, as a test's own states.
        std::function<void(ControllerBuilder&)> states;
        // In place of the test's controller.
        AnimatorControllerPtr controller;
        // Last, with the hub wired: a model, the clips' events.
        std::function<void(Object&, Zorvik::RobotController&)> dress;
    };

    // Walks at 2 m/s at a "moveAmount" of 1 and runs at 5 m/s at 2.5, along its own z.
    static ControllerBuilder Controller() {
        ControllerBuilder builder;
        builder.Float("moveAmount").Bool("isGrounded").Float("jump").Float("jumpLeg");
        builder.Float("forward").Float("strafe").Bool("isStrafing").Bool("isGliding").Bool("isFlying");
        builder.Bool("isDead").Trigger("death");
        builder.State("Move", Blend1D("moveAmount", {{0, Clip::Loop(1)},
                                                     {1, Clip::Loop(1).Travel({0, 0, 2})},
                                                     {2.5f, Clip::Loop(1).Travel({0, 0, 5})}}));
        return builder;
    }

    HeroRig() {
        ground.Add<BoxCollider>(Vec3(200, 1, 200), Vec3(0, -0.5f, 0));
        ground.SetLayer(layers::Ground);
        camera.SetPosition({0, 2, -4});
        hud.Add<Canvas>();
        stick.Keys = {"W", "A", "S", "D"};
        AddButton("Jump", "Space");
        AddButton("Sprint", "Left Shift");
        AddButton("Fire1", "F");
        AddButton("FlyingInput", "G");
        AddButton("UpDown", "R");
    }

    Hero AddHero(Rig rig) {
        Ref<Object> cameraRef = camera;
        Object& object = AddObject("Hero", [rig, cameraRef](Object& hero) {
            hero.SetTag("Player").SetLayer(layers::Player).SetPosition(rig.at);
            hero.Add<Rigidbody>(1.f).SetConstraints(Freeze::Rotation);
            hero.Add<CapsuleCollider>(0.4f, 1.9f, Vec3(0, 0.95f, 0)).SetFriction(0);
            ControllerBuilder builder = Controller();
            if (rig.states) rig.states(builder);
            hero.Add<Animator>(rig.controller ? rig.controller : builder.Build());
            auto& health = hero.Add<Zorvik::Health>();
            auto& hub = hero.Add<Zorvik::RobotController>();
            hub.playerHealth = health;
            hub.mTransform = hero;
            hub.mRidibody = hero.Get<Rigidbody>();
            hub.mAnimator = hero.Get<Animator>();
            hub.cameraTrans = cameraRef;
            if (rig.abilities) rig.abilities(hero, hub.allAbilities);
            auto& input = hero.Add<Zorvik::CharacterInput>();
            input.playerController = hub;
            input.camTrans = cameraRef;
            if (rig.dress) rig.dress(hero, hub);
        });
        return {object,
                *object.Get<Zorvik::RobotController>(),
                *object.Get<Zorvik::CharacterInput>(),
                *object.Get<Rigidbody>(),
                *object.Get<Animator>(),
                *object.Get<Zorvik::Health>()};
    }

    // Adds an ability to the rig and to the list.
    template <class T>
    static T& Listed(Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list) {
        T& ability = rig.Add<T>();
        list.emplace_back(ability);
        return ability;
    }

    // The moves of the robot form, in the order that content lists them: each flag is written before it is
    // read in the same step.
    static void AllMoves(Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list) {
        Listed<Zorvik::CheckGrounded>(rig, list).groundedLayerMask = layers::Walkable;
        Listed<Zorvik::StrafeMovementAbility>(rig, list);
        Listed<Zorvik::FreeMovementAbility>(rig, list);
        Listed<Zorvik::JumpAbility>(rig, list);
        Listed<Zorvik::AirborneAbility>(rig, list).groundCheckLayerMask = layers::Walkable;
        auto& flight = Listed<Zorvik::FlyingAbility>(rig, list);
        flight.flyingMovementSpeed = 8;
        flight.upDownSpeed = 15;
    }

    // A press and its release inside the next frame.
    static void Tap(KeyCode key) {
        input_queue::AddKey(key, true);
        input_queue::AddKey(key, false);
    }
    static void Hold(KeyCode key, bool held = true) { input_queue::AddKey(key, held); }

    // One frame of that many seconds, which runs whole physics steps of 0.02 s.
    void Frame(double seconds) { runtime->RunFrame(seconds); }

    Object& ground = AddObject("Ground");
    Object& camera = AddObject("Camera");
    Object& hud = AddObject("Hud");
    TouchStick& stick = AddWidget(hud, "Stick").Pin(anchor::BottomLeft, {}, {300, 300}).Add<TouchStick>();

private:
    void AddButton(const char* name, KeyCode key) {
        const float x = 100.f * static_cast<float>(hud.ChildCount());
        Object& button = AddWidget(hud, name).Pin(anchor::TopRight, {-x, 0}, {90, 90}).Self();
        button.Add<TouchButton>(name);
        button.Add<Hotkey>(key);
    }
};
