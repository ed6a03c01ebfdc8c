/*
 * Asks for hand, foot and gaze goals from inside OnAnimatorIK and checks where the bones end up.
 * Ask installs a request in the puppet's rule, which repeats it on each frame until another
 * replaces it. Goals are given in world space through At, and results are read back in the
 * puppet's own space through Where and Yaw.
 */
#include "animator_fixture.h"

namespace {

struct IkRule : Component {
    void OnAnimatorIK() override { ask(); }
    std::function<void()> ask = [] {};
};

class InverseKinematics : public AnimatorFixture {
protected:
    // Away from the origin and turned, so that a mix-up of spaces shows.
    InverseKinematics() { puppet.SetWorldPose({{5, 0, 3}, Euler(0, 70, 0)}); }

    // Several frames, in which nothing may add up.
    void Ask(std::function<void()> ask) {
        rule.ask = std::move(ask);
        Step(3);
    }
    Pose At(Vec3 local) const { return {puppet.PointToWorld(local), NoRotation}; }
    Vec3 Where(const char* bone) { return puppet.PointToLocal(animator.Bone(bone)->Position()); }
    float Yaw(const char* bone) {
        return SignedAngle(puppet.Forward(), animator.Bone(bone)->Forward(), axis::Up);
    }

    // The order of these members matters: puppet is taken from animator, and rule is added to
    // puppet.
    Animator& animator = AddPuppet(Playing(Holding("Head", 0)));
    Object& puppet = animator.Self();
    IkRule& rule = puppet.Add<IkRule>();
    const Vec3 shoulder{0.2f, 1.5f, 0};
    const Vec3 hanging{0.2f, 0.7f, 0};
};

TEST_F(InverseKinematics, AHandGoesToItsGoalAsFarAsWeightAndArmAllow) {
    const Vec3 near(0, 1.3f, 0.5f);
    // Upper and lower arm are 0.4 m each, so a goal 9 m ahead leaves the hand 0.8 m from the
    // shoulder, with the arm straight.
    const std::vector<std::tuple<Vec3, float, Vec3>> cases{
        {near, 1, near},
        {near, 0.5f, (near + hanging) / 2.f},
        {near, 0, hanging},
        {shoulder + Vec3(0, 0, 9), 1, shoulder + Vec3(0, 0, 0.8f)},
        {shoulder + Vec3(0, 0.5f, 0), 1, shoulder + Vec3(0, 0.5f, 0)}};
    for (const auto& [goal, weight, hand] : cases) {
        Ask([&] { animator.Reach(Limb::RightHand, {At(goal), weight, weight}); });
        EXPECT_THAT(Where("RightHand"), IsNear(hand));
        // The puppet is turned by 70 degrees, so the hand has the goal's rotation only if the full
        // weight puts it there.
        EXPECT_EQ(Angle(animator.Bone("RightHand")->Rotation(), NoRotation) < 0.1f, weight == 1);
    }
    Ask([] {});
    EXPECT_THAT(Where("RightHand"), IsNear(hanging));
}

TEST_F(InverseKinematics, ElbowsBendBackAndKneesForwardUnlessHinted) {
    IkGoal hand{At({0.2f, 1, 0})};
    const auto reach = [&] {
        animator.Reach(Limb::RightHand, hand);
        animator.Reach(Limb::LeftFoot, {At({-0.1f, 0.5f, 0})});
    };
    Ask(reach);
    // The goal is 0.5 m below the shoulder, so the elbow lies halfway down, at 1.25, and sqrt(0.4²
    // - 0.25²) = 0.312 m off the line. The hint only chooses the side.
    EXPECT_THAT(Where("RightLowerArm"), IsNear(Vec3(0.2f, 1.25f, -0.312f)));
    EXPECT_THAT(Where("LeftLowerLeg"), IsNear(Vec3(-0.1f, 0.75f, 0.312f)));

    hand.hint = At({3, 1, 0}).position;
    hand.hintWeight = 1;
    Ask(reach);
    EXPECT_THAT(Where("RightLowerArm"), IsNear(Vec3(0.512f, 1.25f, 0)));
}

TEST_F(InverseKinematics, AGazeTurnsBodyAndHeadWithoutTakingTheHandOffItsGoal) {
    Gaze gaze{.point = At({10, 1.6f, 10}).position, .bodyWeight = 0.4f};
    const auto aim = [&] {
        animator.Reach(Limb::RightHand, {At({0, 1.4f, 0.4f})});
        animator.LookAt(gaze);
    };
    Ask(aim);
    // The point is level with the head, at 45 degrees. The chest takes 0.4 of that, 18 degrees,
    // and the head makes up the rest.
    EXPECT_NEAR(Yaw("Head"), 45, 0.1f);
    EXPECT_NEAR(Yaw("Chest"), 18, 0.1f);
    EXPECT_THAT(Where("RightHand"), IsNear(Vec3(0, 1.4f, 0.4f)));

    // This point lies 135 degrees to the left, behind the puppet, so the gaze stops at its limit.
    gaze.point = At({-10, 1.6f, -10}).position;
    Ask(aim);
    EXPECT_NEAR(Yaw("Head"), -gaze.mostDegrees, 0.1f);
}

}  // namespace
