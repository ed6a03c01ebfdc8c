// A street with a tower, and a hero who has nothing but the rope: the hub, its body and animator, the wall
// sensors, the line at its hand, the tween runner and an aim assist whose crosshair sits at the screen's
// centre. A test points the camera and presses buttons.
#pragma once

#include "character/health/health.h"
#include "character/hub/robot_controller.h"
#include "character/movement/airborne_ability.h"
#include "character/movement/check_grounded.h"
#include "character/rope/climbing_sensors.h"
#include "character/rope/flying_rope_animation.h"
#include "character/rope/rope.h"
#include "character/rope/rope_climbing_ability.h"
#include "character/rope/tweener.h"
#include "combat/aim/aim_lock_controller.h"
#include "core/events/event_manager.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/platform_test.h"

// Feeds the hub one physics step's input, as the touch controls would; presses last one step.
class HeldInput : public Component {
public:
    Ref<Zorvik::RobotController> hub;
    Zorvik::InputModel model;

private:
    void OnPhysicsStep() override {
        hub->Input(model);
        model.ropeInput = model.jumpInput = false;
    }
};

class RopeRig : public PlatformTest {
protected:
    // What content gives the rope so that a block's flight (80 m) takes about two seconds.
    static constexpr float CityRopeForce = 2400;
    // The tower's wall facing the hero, and its roof.
    static constexpr float WallZ = 80;
    static constexpr float RoofY = 40;

    RopeRig() {
        AddObject("Ground", [](Object& ground) {
            ground.SetLayer(layers::Ground).SetPosition({0, -0.5f, 0});
            ground.Add<BoxCollider>(Vec3(400, 1, 400));
        });
        tower = &AddTower(WallZ, RoofY);
        AddObject("Tweener").Add<Zorvik::Tweener>();
        Object& eye = AddObject("Eye", [](Object& eye) { eye.Add<Camera>(); });
        camera = eye.Get<Camera>();
        AddObject("Hud", [this](Object& hud) {
            hud.Add<Canvas>();
            Object& normal = AddWidget(hud, "CrossHair").Pin(anchor::Center, {0, 0}, {32, 32}).Self();
            Object& locked = AddWidget(hud, "LockedCrossHair").Pin(anchor::Center, {0, 0}, {32, 32}).Self();
            locked.Add<Image>(colors::White);
            auto& aim = hud.Add<AimLockController>();
            aim.currentPlayerCamera = camera;
            aim.normalCrossHair = normal;
            aim.lockedCrossHair = locked;
        });
        AddObject("Hero", [this](Object& hero) { BuildHero(hero); });
        Zorvik::EventManager::showHideWeaponEvent.Add(*hub,
                                                      [this](bool show) { weaponShows.push_back(show); });
        Step();
    }

    static Object& AddTower(float wallZ, float height, std::string name = "Tower") {
        return AddObject(std::move(name), [wallZ, height](Object& tower) {
            tower.SetTag(tags::Buildings)
                .SetLayer(layers::Buildings)
                .SetPosition({0, height / 2, wallZ + 10});
            tower.Add<BoxCollider>(Vec3(20, height, 20));
        });
    }

    void BuildHero(Object& hero) {
        hero.SetLayer(layers::Player);
        hero.Add<CapsuleCollider>(0.4f, 2.f, Vec3(0, 1, 0));
        body = hero.Add<Rigidbody>().SetConstraints(Freeze::Rotation);
        animator = hero.Add<Animator>(Controller());
        auto& health = hero.Add<Zorvik::Health>();
        hub = hero.Add<Zorvik::RobotController>();
        rope = hero.Add<Zorvik::RopeClimbingAbility>();
        sensors = hero.Add<Zorvik::ClimbingSensors>();
        input = hero.Add<HeldInput>();

        hub->playerHealth = health;
        hub->mTransform = hero;
        hub->mRidibody = body;
        hub->mAnimator = animator;
        hub->allAbilities = {rope};
        input->hub = hub;

        sensors->TopPoint = hero.AddChild("Head").SetLocalPosition({0, 1.8f, 0.3f});
        sensors->BottomPoint = hero.AddChild("Hip").SetLocalPosition({0, 0.9f, 0.3f});
        sensors->playerTransform = hero;
        sensors->HookLayerMask = rope->ropeLayerMask;

        Object& hand = hero.AddChild("Hand").SetLocalPosition({0.3f, 1.4f, 0.2f});
        Object& line = hero.AddChild("RopeLine");
        line.Add<LineRenderer>(RibbonStyle{.material = MakeMaterial({.lit = false})});
        line.Add<AudioSource>(AudioClip("whoosh"));
        line.Add<Zorvik::Rope>().HookPlaceholder = hand;
        rope->actualRope = line.Get<Zorvik::Rope>();
        rope->climbingSensor = sensors;
        rope->ropeForce = CityRopeForce;
    }

    // The states, triggers and parameters that the rope drives, with a climb that rises 0.5 m a second
    // at full stick.
    static AnimatorControllerPtr Controller() {
        static const AnimatorControllerPtr controller =
            ControllerBuilder()
                .Float("forward")
                .Float("strafe")
                .Bool("isClimbing")
                .Bool("isGrounded")
                .Bool("isGliding")
                .Bool("canPlayAddition", true)
                .Int("ropeRandomAnimations")
                .Bool("isDead")
                .Trigger("death")
                .State("Idle")
                .State("rope_drag")
                .To("Idle")
                .State("rope_Flying")
                .Attach<Zorvik::FlyingRopeAnimation>()
                .State("Climb",
                       Blend1D("forward", {{0, Clip::Loop(1)}, {1, Clip::Loop(1).Travel({0, 0.5f, 0})}}))
                .FromAnyTo("Climb")
                .If("isClimbing")
                .To("Idle")
                .IfNot("isClimbing")
                .State("JumpFromWall")
                .To("Idle")
                .State("FlyCancel")
                .EnteredBy("ropeFlyCancel")
                .To("Idle")
                .State("ClimbUp")
                .EnteredBy("climbUpNormal")
                .EnteredBy("climbUpSprint")
                .To("Idle")
                .Build();
        return controller;
    }

    // The camera stands behind the hero's head and looks at `point`.
    void AimAt(Vec3 point) { camera->Self().SetPosition(hub->Position() + Vec3(0, 1.6f, -2)).LookAt(point); }
    // The press is taken in the next physics step and the rope cast in the one after: three frames.
    void PressRope() { input->model.ropeInput = true; }
    void PressJump() { input->model.jumpInput = true; }
    void HoldStick(float vertical) { input->model.vertical = vertical; }

    // Steps until `done` holds or `seconds` have passed; the seconds that it took.
    template <class Done>
    float WaitUntil(Done done, float seconds) {
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
            if (done()) return frame / float(FramesPerSecond);
            Step();
        }
        return done() ? seconds : Infinity;
    }

    Object& Hero() const { return hub->Self(); }

    Object* tower = nullptr;
    Ref<Camera> camera;
    Ref<Rigidbody> body;
    Ref<Animator> animator;
    Ref<Zorvik::RobotController> hub;
    Ref<Zorvik::RopeClimbingAbility> rope;
    Ref<Zorvik::ClimbingSensors> sensors;
    Ref<HeldInput> input;
    std::vector<bool> weaponShows;
};
