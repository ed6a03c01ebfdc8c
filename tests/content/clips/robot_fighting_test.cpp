/*
 * Drives the robot's animator directly: each test sets parameters or cross-fades into a state,
 * lets time pass and checks which state a layer is in. Add builds the model and its animator and
 * must run first, because State reads the animator that Add stores. The states named to Add get a
 * Witness, which writes entries and exits to the fixture's `seen` list in the order they happen.
 * Whole-body attacks and locomotion are read from layer 0, while the gun and eye layers are
 * checked beside it.
 */
#include "character/hub/robot_moves.h"
#include "content/clips/hero/robot_controller.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/models/characters/robot.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "support/platform_test.h"

namespace {

// State reads layer 0 by default; these indexes must match the order in which the controller
// stacks its layers.
constexpr int GunLayer = 1, EyeLayer = 2;

// Notes each state that it enters and leaves.
struct Witness : StateCallBack {
    explicit Witness(std::vector<std::string>& seen) : seen(&seen) {}
    void OnStateEnter(Animator&, const StateInfo& state) override { seen->emplace_back(state.name); }
    void OnStateExit(Animator&, const StateInfo& state) override {
        seen->push_back("left " + std::string(state.name));
    }
    // Borrowed from the fixture, so that the Witnesses of several states share one list and the
    // order across states is kept.
    std::vector<std::string>* seen;
};

class RobotFighting : public PlatformTest {
protected:
    // A robot whose call-backs note the states in `watched`.
    Animator& Add(std::initializer_list<const char*> watched = {}) {
        controllers::RobotCallBacks callBacks;
        for (const char* state : watched) {
            // A factory is registered instead of a finished Witness; whoever calls it owns the new
            // object through the unique_ptr.
            callBacks.onState.emplace(state, [this] { return std::make_unique<Witness>(seen); });
        }
        Object& rig = AddObject("Robot");
        rig.Add<Model>(models::Robot());
        animator = rig.Add<Animator>(controllers::Robot(callBacks));
        // The rig carries only a model and an animator, so no component of its own is there to
        // answer these two sound names.
        for (const char* sound : {clips::HeroSounds.footstep.c_str(), clips::HeroSounds.push.c_str()})
            animator->Ignore(sound);
        Step();
        return *animator;
    }

    std::string_view State(int layer = 0) const { return animator->CurrentState(layer).name; }

    Ref<Animator> animator;
    std::vector<std::string> seen;
};

TEST_F(RobotFighting, FireHeldWhileStandingRunsThroughTheComboOrTheSwingsAndLetGoEndsThem) {
    const struct {
        const char* flag;
        std::vector<std::string> steps;
    } attacks[] = {
        {moves::CanDoCombat, {"Jab", "Cross", "Knee", "SpinKick", "Jab"}},
        {moves::CanDoMeleeAttack, {"Slash", "BackSlash", "Overhead", "Slash"}},
    };
    for (const auto& [flag, steps] : attacks) {
        SCOPED_TRACE(flag);
        // The list outlasts the robot of the round before, whose notes would otherwise stand at
        // the front and break the order check.
        seen.clear();
        Animator& robot = Add({"Jab", "Cross", "Knee", "SpinKick", "Slash", "BackSlash", "Overhead"});
        robot.SetBool(flag, true);
        // Four seconds must cover the whole chain and its wrap: the last expected step is the
        // first one again, which shows that holding the flag starts the attack over.
        Wait(4s);
        std::vector<std::string> entered;
        std::ranges::copy_if(seen, std::back_inserter(entered),
                             [](auto& s) { return !s.starts_with("left"); });
        // IsSupersetOf matches one to one, so Jab has to be entered twice. The check after it pins
        // the order of the first entries, five for the combo and four for the blade.
        EXPECT_THAT(entered, testing::IsSupersetOf(steps));
        EXPECT_THAT(std::vector(entered.begin(), entered.begin() + steps.size()),
                    testing::ElementsAreArray(steps));
        robot.SetBool(flag, false);
        Wait(1.5s);
        EXPECT_EQ(State(), "Locomotion");
        // The next round adds its own robot with the same watched states; this one must be gone so
        // that it cannot write to the list too.
        Destroy(robot.Self());
    }
}

TEST_F(RobotFighting, RunningOffBreaksOffASwingOnceItsBlowIsPast) {
    Animator& robot = Add();
    robot.CrossFade("Overhead", .02f);
    // The run is asked for from the start, so Overhead at .5 s shows the swing resisting it, and
    // Locomotion at .5 + .3 = .8 s shows it giving way.
    robot.SetFloat("moveAmount", 1);
    Wait(.5s);
    EXPECT_EQ(State(), "Overhead");
    Wait(.3s);
    EXPECT_EQ(State(), "Locomotion");
}

TEST_F(RobotFighting, EverySpecialAttackPlaysWhenTheRulesCallItAndEndsInLocomotion) {
    const char* specials[] = {moves::RodeSmash, moves::Thunder,   moves::Shark,         moves::Tornado,
                              moves::RunSmash,  moves::SuperKick, moves::Attrection,    moves::FireBall,
                              moves::FireTorch, moves::RunAttack, moves::WeatherAttack, moves::ChangeCloth};
    Animator& robot = Add();
    for (const char* special : specials) {
        SCOPED_TRACE(special);
        robot.CrossFade(special, .02f);
        Step(2);
        EXPECT_EQ(State(), special);
        // No parameter changes after the cross-fade, so the way back has to come from the
        // controller itself. One robot plays all twelve in turn, each starting where the last one
        // ended.
        Wait(5s);
        EXPECT_EQ(State(), "Locomotion");
    }
}

TEST_F(RobotFighting, LitHandsGoOnToTheThrowAndItsCallBacksHearBoth) {
    Animator& robot = Add({moves::FireBall, moves::FireBallThrow});
    robot.CrossFade(moves::FireBall, .02f);
    Wait(3s);
    // Only the first state was asked for; the throw follows by itself. ElementsAre allows nothing
    // extra, so the exit from FireBall must be noted before the entry to the throw, and each state
    // is visited once.
    EXPECT_THAT(seen, testing::ElementsAre(moves::FireBall, "left FireBall", moves::FireBallThrow,
                                           "left FireBallThrow"));
}

TEST_F(RobotFighting, AnAttackInTheAirEndsInFlight) {
    Animator& robot = Add();
    robot.SetBool("isFlying", true);
    robot.SetBool("isGrounded", false);
    // Gives the robot time to settle in the air first. Neither flag changes again, which is why
    // the attack must end in Flight and not in Locomotion.
    Wait(1s);
    robot.CrossFade(moves::Attrection, .02f);
    Wait(.5s);
    EXPECT_EQ(State(), moves::Attrection);
    Wait(3s);
    EXPECT_EQ(State(), "Flight");
}

TEST_F(RobotFighting, TheGunLayerHoldsEachGripRaisesItToAimAndLeavesBladesAlone) {
    const struct {
        int weaponId;
        const char* held;
        const char* aimed;
    } grips[] = {
        {moves::PistolGrip, "HoldPistol", "AimPistol"},
        {moves::TwoHandedGrip, "HoldTwoHanded", "AimTwoHanded"},
        {moves::LauncherGrip, "HoldLauncher", "AimLauncher"},
    };
    Animator& robot = Add();
    for (const auto& [weaponId, held, aimed] : grips) {
        SCOPED_TRACE(held);
        robot.SetInt(moves::WeaponId, weaponId);
        Wait(.5s);
        EXPECT_EQ(State(GunLayer), held);
        robot.SetBool(moves::IsAiming, true);
        Wait(.5s);
        EXPECT_EQ(State(GunLayer), aimed);
        // Aim has to drop before the next grip is set, or the layer could not be seen in that
        // grip's held state.
        robot.SetBool(moves::IsAiming, false);
        Wait(.5s);
        EXPECT_EQ(State(GunLayer), held);
    }
    robot.SetInt(moves::WeaponId, moves::BladeGrip);
    // Aiming is switched on as well, so that only the blade's grip id can be what keeps the gun
    // layer in GunsAway.
    robot.SetBool(moves::IsAiming, true);
    Wait(.5s);
    EXPECT_EQ(State(GunLayer), "GunsAway");
    EXPECT_EQ(State(), "Locomotion");
}

TEST_F(RobotFighting, AReloadEndsByLeavingItsStateAndTheGunComesBackUp) {
    Animator& robot = Add({moves::ReloadState});
    robot.SetInt(moves::WeaponId, moves::TwoHandedGrip);
    robot.SetBool(moves::IsAiming, true);
    Wait(.5s);
    robot.SetTrigger(moves::Reload);
    Wait(.5s);
    EXPECT_EQ(State(GunLayer), moves::ReloadState);
    // Half a second in, only the entry is noted; the exit appears by 2 s after the trigger and
    // marks the end of the reload.
    EXPECT_THAT(seen, testing::ElementsAre(moves::ReloadState));
    Wait(1.5s);
    EXPECT_THAT(seen, testing::ElementsAre(moves::ReloadState, "left Reload"));
    // The grip and the aim flag were left set, so the layer returns to the raised gun and not to
    // the held one.
    EXPECT_EQ(State(GunLayer), "AimTwoHanded");
}

TEST_F(RobotFighting, TheLaserStareHoldsTheHeadWhileTheHeroWalksOn) {
    Animator& robot = Add();
    robot.SetFloat("moveAmount", 1);
    robot.SetBool(moves::LayerEye, true);
    // The first second gets the robot up to speed, so the distance measured from here is run at a
    // steady pace.
    Wait(1s);
    EXPECT_EQ(State(EyeLayer), "Stare");
    const Vec3 from = robot.Self().Position();
    Wait(1s);
    EXPECT_EQ(State(), "Locomotion");
    // Over one second, metres covered equal metres per second, so the distance compares directly
    // with RunSpeed, within 15 percent.
    EXPECT_NEAR(Length(robot.Self().Position() - from), clips::RunSpeed, .15f * clips::RunSpeed);
    robot.SetBool(moves::LayerEye, false);
    Wait(.5s);
    EXPECT_EQ(State(EyeLayer), "EyesFree");
}

}  // namespace
