/*
 * Puts a tappable robot where the stage's own hero stood and ties its three moves to their sounds
 * of sparks and dust. The clips are keyed from postures, go into one controller under fixed state
 * names, and are played through those names by the interaction that AddMenuRobot attaches. The
 * cheer clip also raises an event partway, which the animator hands to a second component that
 * owns the landing effect. State names, the event's name and the order of the bursts tie these
 * pieces together, so they have to change together.
 */
#include "content/scenes/menu/menu_robot.h"

#include "content/clips/humanoid/poses.h"
#include "content/clips/humanoid/showing_off.h"
#include "content/effects/impacts.h"
#include "content/effects/kit/effect.h"
#include "content/effects/rewards.h"
#include "content/models/characters/robot.h"
#include "frontend/menu/main_menu_robot_animated.h"
#include "frontend/menu/main_menu_robot_interaction.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

using namespace poses;

namespace {

// Sizes the collider and not the model: a box 1.9 high centred at .95 reaches from the robot's
// feet to its full height.
constexpr float RobotHeight = 1.9f;

// The moves, with the states' names that the interaction plays.
constexpr const char* Wave = "Wave";
constexpr const char* Flex = "Flex";
constexpr const char* Cheer = "Cheer";

// Each lasts a little less than the three seconds before the interaction calls for the stance again.
ClipPtr WaveClip() {
    return BuiltOnce([] {
        // `left` and `right` both start from `up`, so the lean of torso and head carries through
        // the wave while the right arm swings.
        const Posture up = Standing() + Torso({.tilt = -6}) + Head({.tilt = 8}) +
                           Arm(Right, {.out = 150, .across = -10, .elbow = 30});
        const Posture left = up + Arm(Right, {.out = 150, .across = 18, .elbow = 55});
        const Posture right = up + Arm(Right, {.out = 150, .across = -22, .elbow = 20});
        // Keys are fractions of the clip's length: .14 of 2.4 seconds is about .34 seconds in. The
        // clip begins and ends at Standing(), as the other two do, so every move can be entered
        // and left in the same way.
        return Perform(Clip::Once(2.4f))
            .Key(0, Standing())
            .Key(.14f, up)
            .Key(.28f, left)
            .Key(.42f, right)
            .Key(.56f, left)
            .Key(.7f, right)
            .Key(.82f, up)
            .Key(1, Standing())
            .Finish();
    });
}

ClipPtr FlexClip() {
    return BuiltOnce([] {
        const Posture flex = Crouched(.08f) + Torso({.bend = -6}) + Head({.bend = -8}) +
                             Arm(Both, {.forward = 6, .out = 88, .elbow = 120, .palmDown = -60});
        // Built on `flex` and keyed in turn with it, so the arms pump twice before the robot
        // stands up again.
        const Posture squeeze = flex + Torso({.bend = 6}) + Arm(Both, {.out = 70, .elbow = 135});
        return Perform(Clip::Once(2.4f))
            .Key(0, Standing())
            .Key(.2f, flex)
            .Key(.38f, squeeze)
            .Key(.52f, flex)
            .Key(.66f, squeeze)
            .Key(.8f, flex)
            .Key(1, Standing())
            .Finish();
    });
}

ClipPtr CheerClip() {
    return BuiltOnce([] {
        const Posture crouch =
            Crouched(.22f) + Torso({.bend = 18}) + Arm(Both, {.forward = -30, .elbow = 40});
        // The jump lives in the posture: the body's weight rises by .35 while the object stays
        // put, so the collider and the effects parented to it don't move.
        const Posture leap = Upright() + Weight({0, .35f, 0}) + Torso({.bend = -10}) + Head({.bend = -14}) +
                             Arm(Both, {.out = 155, .elbow = 10}) + Leg(Both, {.forward = 10, .knee = 50});
        const Posture land = Crouched(.16f) + Torso({.bend = 10}) + Arm(Both, {.out = 120, .elbow = 30});
        const Posture punch = Standing() + Arm(Right, {.out = 170, .elbow = 0}) + Head({.bend = -10});
        // The event comes at .43, just ahead of the landing key at .44, so the dust starts as the
        // feet come down. Its name must match the one bound in AddMenuRobot. `punch` is keyed at
        // both .62 and .82, which holds the raised fist for about half a second.
        return Perform(Clip::Once(2.4f).Raise(.43f, "MainmenuRobot_Anim"))
            .Key(0, Standing())
            .Key(.14f, crouch)
            .Key(.3f, leap)
            .Key(.44f, land)
            .Key(.62f, punch)
            .Key(.82f, punch)
            .Key(1, Standing())
            .Finish();
    });
}

// Built on the first call and shared after that. No transitions are declared, so a move doesn't
// lead back to "Idle" by itself here; whoever plays the states has to ask for it.
AnimatorControllerPtr MenuRobotController() {
    static const AnimatorControllerPtr controller = ControllerBuilder()
                                                        .State("Idle", clips::HeroPose())
                                                        .State(Wave, WaveClip())
                                                        .State(Flex, FlexClip())
                                                        .State(Cheer, CheerClip())
                                                        .Build();
    return controller;
}

Template StarBurst(Color color) {
    // The colour is captured by value because the template runs later, after this call has
    // returned. Stars start white, reach the colour at half their life and darken after that: one
    // that lives 1 second is fully tinted at .5.
    return [color](Object& object) {
        using namespace effects;
        AddEffect(object, {{.look = looks::Star(),
                            .burst = 26,
                            .emitter = Emitter::Sphere(.3f),
                            .life = {.6f, 1.1f},
                            .speed = {2, 4.5f},
                            .size = {.12f, .24f},
                            .gravity = -.2f,
                            .drag = 2,
                            .sizeOverLife = curves::Swell,
                            .color = {{0, colors::White}, {.5f, color}, {1, color.Shaded(.6f)}}}});
    };
}

}  // namespace

void AddMenuRobot(Object& stage) {
    // A stage with no "Hero" is allowed: the robot then takes the default pose. The pose is local
    // and is reused under `stage`, so it fits a hero that is the stage's direct child. The old one
    // is hidden, not removed.
    Ref<Object> old = stage.Find("Hero");
    const Pose pose = old ? old->LocalPose() : Pose{};
    if (old) old->Hide();

    Object& hero = stage.AddChild("MenuRobot").SetLocalPose(pose);
    hero.Add<Model>(models::Robot());
    auto& animator = hero.Add<Animator>(MenuRobotController());
    animator.ApplyRootMotion = false;
    // As tall as the robot, and a little wider, so that a finger finds it.
    hero.Add<BoxCollider>(Vec3(1.1f, RobotHeight, .8f), Vec3(0, RobotHeight / 2, 0));

    // The leap lands with a ring of dust.
    auto& landing = hero.Add<MainMenuRobot_Animated>();
    // The effect sits hidden at the robot's origin, between its feet, until the clip's event
    // reaches this component.
    landing.MainMenu_vfx = hero.AddHiddenChild("Landing", effects::HardLanding);
    animator.On("MainmenuRobot_Anim").Bind(landing, &MainMenuRobot_Animated::MainmenuRobot_Anim);

    auto& interaction = hero.Add<MainMenuRobotInteraction>();
    interaction.animator = animator;
    // These names must exist as states in MenuRobotController. The bursts below follow the same
    // order, so a new move needs a state, a name and a burst, in matching places.
    interaction.Animation = {Wave, Flex, Cheer};
    const Vec3 chest{0, 1.3f, 0};
    interaction.particles = {
        hero.AddHiddenChild("WaveBurst", StarBurst(palette::Cyan))
            .SetLocalPosition(chest + Vec3(.5f, .6f, 0)),
        hero.AddHiddenChild("FlexBurst", StarBurst(palette::Gold)).SetLocalPosition(chest),
        hero.AddHiddenChild("CheerBurst", effects::CoinShower).SetLocalScale(Vec3(.6f)),
    };
}
