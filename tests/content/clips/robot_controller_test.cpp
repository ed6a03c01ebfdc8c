/*
 * Drives the hero's animator controller through its parameters, triggers and cross fades, as game
 * rules would, and checks the states it reaches. The fixture builds the rig, records the footstep
 * and push sounds that it raises, and gives the name of the current state. Since a state depends
 * on the flags left set before it, the longer tests are sequences whose order matters. The rest
 * measure how far the rig travels on foot and on a wall, and which callbacks are told of which
 * states.
 */
#include "content/clips/hero/robot_controller.h"

#include "content/clips/humanoid/climbing.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/roping.h"
#include "content/models/characters/robot.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "support/platform_test.h"

namespace {

using namespace std::string_literals;

// Notes each state that it is entered on.
struct Witness : StateCallBack {
    // Keeps only a pointer to the list, so the list must live for as long as states can still be
    // entered.
    explicit Witness(std::vector<std::string>& seen) : seen(&seen) {}
    void OnStateEnter(Animator&, const StateInfo& state) override { seen->emplace_back(state.name); }
    std::vector<std::string>* seen;
};

class RobotAnimator : public PlatformTest {
protected:
    // The model goes on before the animator, and the sounds are bound before the first step so
    // that none is missed. The handlers keep pointers into HeroSounds, while heard stores copies
    // as strings.
    Animator& Add(const controllers::RobotCallBacks& callBacks = {}) {
        Object& rig = AddObject("Robot");
        rig.Add<Model>(models::Robot());
        animator = rig.Add<Animator>(controllers::Robot(callBacks));
        for (const char* sound : {clips::HeroSounds.footstep.c_str(), clips::HeroSounds.push.c_str()}) {
            animator->On(sound).Bind(rig, [this, sound] { heard.push_back(sound); });
        }
        Step();
        return *animator;
    }

    std::string_view State() const { return animator->CurrentState().name; }

    Ref<Animator> animator;
    std::vector<std::string> heard;
};

TEST_F(RobotAnimator, TakesEveryParameterAndStateThatTheRulesName) {
    Animator& robot = Add();
    for (const char* name : {"moveAmount", "forward", "strafe", "jump", "jumpLeg"})
        robot.SetFloat(name, .5f, .1f);
    for (const char* name :
         {"isGrounded", "isStrafing", "isGliding", "isFlying", "isClimbing", "isDead", "canPlayAddition"}) {
        // Writing back the value just read tries the name without changing what the controller
        // does.
        robot.SetBool(name, robot.GetBool(name));
    }
    robot.SetInt("ropeRandomAnimations", 2);
    for (const char* name : {"death", "Tired", "ropeFlyCancel", "climbUpSprint", "climbUpNormal"}) {
        robot.SetTrigger(name);
        // Reset before any step runs, so no trigger is still set when the cross fades below begin.
        robot.ResetTrigger(name);
    }
    for (const char* state : {"rope_drag", "rope_Flying", "JumpFromWall"}) {
        robot.CrossFade(state, .02f);
        Step();
        EXPECT_TRUE(robot.IsIn(state));
    }
}

TEST_F(RobotAnimator, FollowsWhatTheHeroIsDoing) {
    // One row of the story: the cue is given, and half a second later the controller must be in
    // the named state.
    struct Turn {
        const char* what;
        std::function<void(Animator&)> cue;
        const char* state;
    };
    // The returned function runs long after set has returned, so it captures the flag's name and
    // value by copy.
    const auto set = [](const char* flag, bool value = true) {
        return [=](Animator& robot) { robot.SetBool(flag, value); };
    };
    const auto fire = [](const char* trigger) { return [=](Animator& robot) { robot.SetTrigger(trigger); }; };
    // Each row starts from the state and flags that the rows before it left. Jumping clears
    // isGrounded, for instance, and it stays clear through falling and gliding until the landing
    // sets it again, so rows cannot be moved freely.
    const Turn turns[] = {
        {"aims", set("isStrafing"), "Strafe"},
        {"stops aiming", set("isStrafing", false), "Locomotion"},
        {"jumps", [](Animator& robot) { robot.SetBool("isGrounded", false), robot.SetFloat("jump", 6); },
         "Jump"},
        {"falls", [](Animator& robot) { robot.SetFloat("jump", -12); }, "Fall"},
        {"glides", set("isGliding"), "Glide"},
        {"lands",
         [](Animator& robot) { robot.SetBool("isGliding", false), robot.SetBool("isGrounded", true); },
         "GlideLand"},
        {"takes off", set("isFlying"), "Flight"},
        {"touches down", set("isFlying", false), "Land"},
        {"is out of breath", fire("Tired"), "Tired"},
        {"shoots the rope at a wall", [](Animator& robot) { robot.CrossFade("rope_Flying", .02f); },
         "rope_Flying"},
        {"flies the next way", [](Animator& robot) { robot.SetInt("ropeRandomAnimations", 2); },
         "rope_Flying_2"},
        {"clings", set("isClimbing"), "Climb"},
        {"tops out",
         [](Animator& robot) { robot.SetBool("isClimbing", false), robot.SetTrigger("climbUpNormal"); },
         "TopOut"},
        {"climbs again", set("isClimbing"), "Climb"},
        {"vaults out at a sprint",
         [](Animator& robot) { robot.SetBool("isClimbing", false), robot.SetTrigger("climbUpSprint"); },
         "VaultOut"},
        {"dies", [](Animator& robot) { robot.SetBool("isDead", true), robot.SetTrigger("death"); }, "Death"},
        {"is healed", set("isDead", false), "Recover"},
    };
    Animator& robot = Add();
    for (const auto& [what, cue, state] : turns) {
        SCOPED_TRACE(what);
        cue(robot);
        Wait(.5s);
        EXPECT_EQ(State(), state);
    }
    // The last row leaves the hero in Recover, which must lead back to Locomotion with no further
    // cue.
    Wait(2s);
    EXPECT_EQ(State(), "Locomotion");
}

TEST_F(RobotAnimator, ARopeCancelledByDeathCancelsNoLaterFlight) {
    Animator& robot = Add();
    robot.CrossFade("rope_drag", .02f);
    Step();
    // Both triggers are set before the next step, so death takes over while the cancel may still
    // be waiting to be used.
    robot.SetTrigger("ropeFlyCancel");
    robot.SetBool("isDead", true);
    robot.SetTrigger("death");
    Wait(1s);
    robot.SetBool("isDead", false);
    Wait(2s);
    ASSERT_EQ(State(), "Locomotion");

    robot.CrossFade("rope_Flying", .02f);
    robot.SetBool("isGrounded", false);
    // A cancel left over from before the death would end this flight within the half second.
    Wait(.5s);
    EXPECT_EQ(State(), "rope_Flying");
    // A fresh cancel must still work. With isGrounded false the flight ends in Fall.
    robot.SetTrigger("ropeFlyCancel");
    Wait(.3s);
    EXPECT_EQ(State(), "Fall");
}

TEST_F(RobotAnimator, TheRulesCallBacksSitOnTheirStates) {
    std::vector<std::string> custom, glided, roped;
    const auto witness = [](std::vector<std::string>& seen) {
        // The capture refers to the caller's list and not to the parameter, so the factory can be
        // called after witness has returned.
        return [&seen] { return std::make_unique<Witness>(seen); };
    };
    Animator& robot = Add({witness(custom), witness(glided), witness(roped)});
    robot.SetBool("isGrounded", false);
    robot.SetBool("isGliding", true);
    Wait(.5s);
    robot.SetBool("isGliding", false);
    robot.SetBool("isGrounded", true);
    Wait(1s);
    robot.CrossFade("rope_Flying", .02f);
    Wait(.5s);
    robot.SetTrigger("climbUpNormal");
    Wait(2s);
    robot.SetTrigger("climbUpSprint");
    Wait(2s);
    // ElementsAre is exact in content and order, so a state entered twice or a callback attached
    // to a further state on this path would fail here.
    EXPECT_THAT(custom, testing::ElementsAre("TopOut", "VaultOut"));
    EXPECT_THAT(glided, testing::ElementsAre("GlideLand"));
    EXPECT_THAT(roped, testing::ElementsAre("rope_Flying"));
}

TEST_F(RobotAnimator, RunsSprintsAndJumpsAtTheirPaceAndItsHubHearsTheSteps) {
    Animator& robot = Add();
    const struct {
        float amount;
        float speed;
    } paces[] = {{.3f, clips::WalkSpeed}, {1, clips::RunSpeed}, {2.5f, clips::SprintSpeed}};
    for (const auto& [amount, speed] : paces) {
        robot.SetFloat("moveAmount", amount);
        // The first second lets the pace settle. Sounds are then cleared and the position noted,
        // so that only the second after it is measured.
        Wait(1s);
        heard.clear();
        const Vec3 from = robot.Self().Position();
        Wait(1s);
        // The margin grows with the pace: at a speed of 4 the rig may be off by .6.
        EXPECT_NEAR(Length(robot.Self().Position() - from), speed, .15f * speed);
        EXPECT_GE(std::ranges::count(heard, clips::HeroSounds.footstep), 2);
    }
    heard.clear();
    robot.SetFloat("moveAmount", 0);
    robot.SetBool("isGrounded", false);
    robot.SetFloat("jump", 6);
    Wait(.2s);
    EXPECT_THAT(heard, testing::Contains(clips::HeroSounds.push));
}

TEST_F(RobotAnimator, ClimbsAlongTheWallAndLeavesItWithoutRootMotion) {
    const struct {
        float strafe;
        float forward;
        Vec3 way;
        float speed;
    } climbs[] = {
        {0, 1, axis::Up, clips::ClimbSpeed},      {0, 1.5f, axis::Up, clips::ClimbSprintSpeed},
        {0, -1, -axis::Up, clips::ClimbSpeed},    {1, 0, axis::Right, clips::ClimbSpeed},
        {-1, 0, -axis::Right, clips::ClimbSpeed},
    };
    Animator& robot = Add();
    // The rig is turned so that its own right differs from the world's; a climb that moved along
    // world axes would fail on the sideways rows.
    robot.Self().SetLocalEuler({0, 90, 0});
    robot.SetBool("isClimbing", true);
    for (const auto& [strafe, forward, way, speed] : climbs) {
        robot.SetFloat("strafe", strafe);
        robot.SetFloat("forward", forward);
        Wait(1s);
        const Vec3 from = robot.Self().Position();
        Wait(2s);
        // The way is turned like the rig, and the factor 2 stands for the two seconds measured.
        // The second before them is for the change of direction to settle.
        EXPECT_THAT(robot.Self().Position() - from, IsNear(Euler(0, 90, 0) * way * speed * 2.f, .1f));
    }
    // These clips must carry no travel from start to end, so moving the hero during them is left
    // to other code.
    for (const ClipPtr& still : {clips::TopOut(), clips::VaultOut(), clips::RopeDrag(), clips::RopeFlight(0),
                                 clips::RopeFlight(1), clips::RopeFlight(2), clips::JumpFromWall()}) {
        EXPECT_THAT(still->StrideBetween(0, 1).travel, IsNear(Vec3(0)));
    }
}

}  // namespace
