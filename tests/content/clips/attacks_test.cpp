/*
 * Poses the robot at chosen moments of each attack clip and checks where its bones are against the
 * timing that the game's rules use. Freeze puts a fresh robot on the stage with its clip at a
 * standstill; from there a test picks a moment with PlayFrom, takes a Step and only then reads the
 * bones. Peak repeats this over the whole clip to find when a limb reaches furthest, and that
 * moment must fall in the attack's window. Other tests compare the hands with the head or with
 * each other, and the soles with the ground at height 0.
 */
#include "content/clips/humanoid/attacks.h"

#include "character/hub/robot_moves.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "platform/animation/bone_names.h"
#include "support/clip_test.h"

namespace {

// How far a bone has gone, at one moment of a frozen clip.
using Measure = std::function<float(Animator&)>;

Measure Ahead(const char* bone) {
    return [=](Animator& a) { return a.Bone(bone)->Position().z - a.Bone(bones::Hips)->Position().z; };
}
// Height in the world, not from the hips, so a leap counts as well as a raised limb.
Measure Up(const char* bone) {
    return [=](Animator& a) { return a.Bone(bone)->Position().y; };
}
// Negated so that the lowest point is the greatest value, which is what Peak looks for: a hand at
// .2 gives -.2 and beats one at .9.
Measure Down(const char* bone) {
    return [=](Animator& a) { return -a.Bone(bone)->Position().y; };
}

// The limbs in the order that the combo counts them.
constexpr const char* Limbs[] = {bones::LeftFoot, bones::RightFoot, bones::LeftHand, bones::RightHand};

class Attacking : public ClipTest {
protected:
    // Destroys the actor of the call before, so an animator got earlier must not be used again.
    // With the speed at 0, the clip moves only when PlayFrom moves it.
    Animator& Freeze(const ClipPtr& clip) {
        if (actor) Destroy(*actor);
        Animator& animator = Play(models::Robot(), clip);
        animator.Speed = 0;
        animator.ApplyRootMotion = false;
        return animator;
    }

    static float At(Animator& animator, float moment, const Measure& measure) {
        animator.PlayFrom("Play", moment);
        return measure(animator);
    }

    // The moment, in hundredths, at which `measure` is greatest.
    float Peak(const ClipPtr& clip, const Measure& measure) {
        Animator& animator = Freeze(clip);
        // The start lies far below any reach, so that the negative values of Down can win too.
        float best = -1e9f, when = 0;
        for (int step = 0; step <= 100; ++step) {
            animator.PlayFrom("Play", step / 100.f);
            Step();
            // Only a greater value replaces the best, so of equal peaks the first counts: a limb
            // held at its furthest from .4 to .6 gives .4.
            if (const float value = measure(animator); value > best) best = value, when = step / 100.f;
        }
        return when;
    }
};

TEST_F(Attacking, EachBlowLandsInsideTheWindowThatItsRulesHitIn) {
    struct Blow {
        const char* what;
        ClipPtr clip;
        Measure measure;
        moves::Window window;
    };
    // In the order of moves::Combo, since both lists are read with the same index below.
    const ClipPtr combo[] = {clips::Jab(), clips::Cross(), clips::Knee(), clips::SpinKick()};
    std::vector<Blow> blows;
    for (int step = 0; step < 4; ++step) {
        const auto& [state, limb, window] = moves::Combo[step];
        // The knee strikes with the knee, the rest with the fist or the foot at the end of the limb.
        const char* bone = step == 2 ? bones::RightLowerLeg : Limbs[limb];
        blows.push_back({state, combo[step], step == 2 ? Up(bone) : Ahead(bone), window});
    }
    // Four of these windows are written out here and do not follow a change in moves; the super
    // kick and the cloth change take theirs from it.
    const Blow specials[] = {
        {"super kick", clips::SuperKick(), Up(bones::RightFoot), moves::SuperKickWindow},
        {"ground smash", clips::RodeSmash(), Down(bones::RightHand), {.5f, .7f}},
        {"shark", clips::Shark(), Up(bones::Head), {.45f, .6f}},
        {"tornado", clips::Tornado(), Up(bones::Hips), {.74f, .9f}},
        {"run smash", clips::RunSmash(), Ahead(bones::RightUpperArm), {.35f, .6f}},
        {"cloth change", clips::ChangeCloth(), Up(bones::RightHand), moves::ChangeClothBlast},
    };
    blows.insert(blows.end(), std::begin(specials), std::end(specials));
    for (const auto& [what, clip, measure, window] : blows) {
        SCOPED_TRACE(what);
        const float peak = Peak(clip, measure);
        // Both ends of the window belong to it: for the shark, a peak at .45 or .6 passes and one
        // at .61 fails.
        EXPECT_GE(peak, window.from);
        EXPECT_LE(peak, window.to);
    }
}

TEST_F(Attacking, ThunderHoldsBothFistsOverTheHeadThroughoutItsWindow) {
    Animator& animator = Freeze(clips::Thunder());
    for (float moment : {.21f, .4f, .6f, .79f}) {
        SCOPED_TRACE(moment);
        animator.PlayFrom("Play", moment);
        Step();
        const float head = animator.Bone(bones::Head)->Position().y;
        EXPECT_GT(animator.Bone(bones::LeftHand)->Position().y, head);
        EXPECT_GT(animator.Bone(bones::RightHand)->Position().y, head);
    }
}

// The rules throw the left ball at .05 of the throw and the right one at .12, each from its hand.
TEST_F(Attacking, TheFireBallsLeaveTheLeftHandAndThenTheRight) {
    Animator& animator = Freeze(clips::FireBallThrow());
    // Positive while the left hand is in front: left at .5 and right at .1 give .4, which passes
    // the first check.
    const auto lead = [&](float moment) {
        animator.PlayFrom("Play", moment);
        Step();
        return animator.Bone(bones::LeftHand)->Position().z - animator.Bone(bones::RightHand)->Position().z;
    };
    EXPECT_GT(lead(.05f), .3f);
    EXPECT_LT(lead(.12f), -.3f);
}

TEST_F(Attacking, NoneSinksItsFeetIntoTheGround) {
    // The charges swing their legs freely, and a sole may brush a little below the ground between strides.
    constexpr float Brush = .04f;
    const std::pair<const char*, ClipPtr> attacks[] = {
        {"jab", clips::Jab()},
        {"cross", clips::Cross()},
        {"knee", clips::Knee()},
        {"spin kick", clips::SpinKick()},
        {"slash", clips::Slash()},
        {"back slash", clips::BackSlash()},
        {"overhead", clips::Overhead()},
        {"ground smash", clips::RodeSmash()},
        {"thunder", clips::Thunder()},
        {"shark", clips::Shark()},
        {"tornado", clips::Tornado()},
        {"run smash", clips::RunSmash()},
        {"super kick", clips::SuperKick()},
        {"attraction", clips::Attrection()},
        {"fire ball", clips::FireBall()},
        {"fire ball throw", clips::FireBallThrow()},
        {"fire torch", clips::FireTorch()},
        {"run attack", clips::RunAttack()},
        {"weather attack", clips::WeatherAttack()},
        {"cloth change", clips::ChangeCloth()},
    };
    for (const auto& [what, clip] : attacks) {
        SCOPED_TRACE(what);
        Animator& animator = Freeze(clip);
        // Starts at 0, so feet in the air count as no depth at all.
        float deepest = 0;
        for (int step = 0; step <= 50; ++step) {
            animator.PlayFrom("Play", step / 50.f);
            Step();
            for (const char* foot : {bones::LeftFoot, bones::RightFoot}) {
                const Ref<Object> ankle = animator.Bone(foot);
                for (float z : {humanoid::Heel, humanoid::Toe}) {
                    // The ankle's rotation carries the heel and the toe along, so a tilted foot is
                    // caught by whichever end dips. A sole at -.03 passes and one at -.05 fails.
                    const Vec3 sole =
                        ankle->Position() + ankle->Rotation() * Vec3(0, -humanoid::AnkleHeight, z);
                    deepest = std::max(deepest, -sole.y);
                }
            }
        }
        EXPECT_LT(deepest, Brush);
    }
}

}  // namespace
