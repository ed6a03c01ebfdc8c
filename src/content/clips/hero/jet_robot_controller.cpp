#include "content/clips/hero/jet_robot_controller.h"

#include "character/hub/robot_moves.h"
#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/flight.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/shooting.h"

using namespace clips;

namespace {

// The kit's pace, 1 at a run.
constexpr float WalkPace = .3f;
constexpr float SprintPace = 1.64f;
constexpr float Moving = .5f;
// The rifle fires faster than a soldier's: a shot a loop.
constexpr float RifleRate = 2.5f;
// The dive's pose on the add-on's "JumpDirection".
constexpr float Diving = .93f;

// A clip of the shared set with the combat controller's switch on and off round the blow.
ClipPtr Striking(const ClipPtr& clip, const char* collider, moves::Window window) {
    Clip copy = *clip;
    copy.Raise(window.from, std::string("Activate") + collider)
        .Raise(window.to, std::string("Deactivate") + collider);
    return std::make_shared<const Clip>(std::move(copy));
}

ClipPtr WithEvents(const ClipPtr& clip, std::initializer_list<std::pair<float, const char*>> events) {
    Clip copy = *clip;
    for (const auto& [time, name] : events) copy.Raise(time, name);
    return std::make_shared<const Clip>(std::move(copy));
}

// A cinematic attack: it holds the others back while it plays, shows its camera, brings its effect to the
// blow's place and strikes with its collider.
ClipPtr Special(const ClipPtr& clip, const char* on, const char* off, moves::Window blow) {
    Clip copy = *clip;
    copy.Raise(0, "SpecialAttackState", 1)
        .Raise(blow.from, "ActivateAdditionalEffect")
        .Raise(blow.from, on)
        .Raise(blow.to, off)
        .Raise(.97f, "SpecialAttackState", 0)
        .Activate(controllers::JetRobotShown::SpecialCamera, {{0, true}, {.97f, false}});
    return std::make_shared<const Clip>(std::move(copy));
}

Motion Gaits() {
    return Blend1D(
        "Speed",
        {{0, Idle()}, {WalkPace, Walk(HeroSounds)}, {1, Run(HeroSounds)}, {SprintPace, Sprint(HeroSounds)}});
}

// The same, with the pack's flames lit for as long as it plays.
ClipPtr Jetting(const ClipPtr& clip) {
    Clip copy = *clip;
    copy.Activate(controllers::JetRobotShown::JetFlames, {{0, true}});
    return std::make_shared<const Clip>(std::move(copy));
}

// Upright on the jets while it soars, head first in a dive.
Motion InTheAir() { return Blend1D("JumpDirection", {{0, Jetting(Hover())}, {Diving, Jetting(FlyAhead())}}); }

void AddAttack(ControllerBuilder& b, const char* state, const char* trigger, const ClipPtr& clip) {
    b.State(state, clip).EnteredBy(trigger).To("Locomotion");
}

}  // namespace

AnimatorControllerPtr controllers::JetRobot() {
    static const AnimatorControllerPtr built = [] {
        ControllerBuilder b;
        b.Float("Speed").Float("VerticalSpeed").Float("JumpDirection").Float("JumpLandingModifier");
        b.Bool("OnGround", true).Trigger("Jump").Trigger("Idle").Trigger("RifleShoot");

        // clang-format off
        b.State("Locomotion", Gaits())
            .To("Airborne").IfNot("OnGround").IfBelow("VerticalSpeed", -2);
        b.State("Leap", Jetting(Jump(HeroSounds))).EnteredBy("Jump")
            .To("Airborne").After(.35f).Over(.3f);
        b.State("Airborne", InTheAir())
            .To("Land").If("OnGround").Over(.05f);
        b.State("Land", Land(HeroSounds))
            .To("Locomotion").IfAbove("Speed", Moving).After(.3f)
            .To("Locomotion");
        // clang-format on

        AddAttack(b, "Punch", "Punch", Striking(Jab(), "PunchCollider", moves::Combo[0].window));
        AddAttack(b, "StrikeKick", "StrikeKick",
                  Striking(Knee(), "HighKickCollider", moves::Combo[2].window));
        AddAttack(b, "PunchB", "PunchB", Striking(Cross(), "PunchBCollider", moves::Combo[1].window));
        AddAttack(b, "BigKick", "BigKick", Striking(SpinKick(), "BigKickCollider", moves::Combo[3].window));
        AddAttack(b, "Kick", "Kick", Striking(SuperKick(), "KickCollider", moves::SuperKickWindow));
        AddAttack(b, "GroundSmash", "GroundSmash",
                  WithEvents(RodeSmash(), {{.55f, "ActivateGroundSmash"}, {.8f, "DeactivateGroundSmash"}}));
        AddAttack(b, "BlastAttack", "BlastAttack",
                  WithEvents(FireTorch(), {{.25f, "ActivateEnergyBall"}, {.8f, "DeactivateEnergyBall"}}));
        AddAttack(b, "FireBall", "FireBall",
                  WithEvents(FireBallThrow(), {{.2f, "ActivateEnergyBall"}, {.7f, "DeactivateEnergyBall"}}));
        AddAttack(b, "BeamAttack", "BeamAttack",
                  WithEvents(Attrection(), {{.3f, "ActivateEnergyBall"}, {.85f, "DeactivateEnergyBall"}}));
        AddAttack(
            b, "EffectRoar", "EffectRoar",
            Special(Thunder(), "ActivateRoarAttackCollider", "DeactivateRoarAttackCollider", {.3f, .8f}));
        AddAttack(b, "MagicEffect", "MagicEffect",
                  Special(ChangeCloth(), "ActivateMagicAttackAttackCollider",
                          "DeactivateMagicRunAttackCollider", moves::ChangeClothBlast));
        AddAttack(b, "TornadoEffect", "TornadoEffect",
                  Special(Tornado(), "ActivateTornadoAttackCollider", "DeactivateTornadoAttackCollider",
                          {.2f, .9f}));
        AddAttack(
            b, "SharkEffect", "SharkEffect",
            Special(Shark(), "ActivateSharkAttackCollider", "DeactivateSharkAttackCollider", {.45f, .7f}));
        AddAttack(b, "RunSmash", "RunSmash",
                  Special(RunSmash(HeroSounds), "ActivateRunSmashAttackCollider",
                          "DeactivateRunSmashAttackCollider", {.3f, .8f}));

        // The rifle at the shoulder, over whatever the legs do.
        b.Layer("Rifle", {"Chest"});
        b.State("Lowered").To("Aimed").If("RifleShoot");
        b.State("Aimed", ShootRifle()).Speed(RifleRate).To("Lowered").If("Idle");
        return b.Build();
    }();
    return built;
}
