/*
 * Plays humanoid clips on the robot models and measures where the bones end up. The fixture turns
 * an ankle's position and rotation into points on the sole, and Follow samples those points while
 * the clip runs, which yields the figures for sinking, sliding and ground contact. Other tests
 * listen for events that the clips raise and read the pose at that very moment. The last test
 * builds a small skeleton of its own to check which way a leg bends to reach a foothold.
 */
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/roping.h"
#include "content/clips/humanoid/strafing.h"
#include "content/clips/kit/choreography.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"
#include "support/clip_test.h"

namespace {

class Performing : public ClipTest {
protected:
    static constexpr float Touching = .004f;

    // The offset is turned with the ankle, so a foot that tips moves its heel and toe apart in
    // height. z picks the point along the sole.
    Vec3 SolePoint(const char* foot, float z) const {
        const Ref<Object> ankle = actor->Get<Animator>()->Bone(foot);
        return ankle->Position() + ankle->Rotation() * Vec3(0, -humanoid::AnkleHeight, z);
    }

    // The heel and the toe of each foot.
    Footing FollowFeet(float seconds) {
        return Follow(seconds, Touching, [&] {
            return std::array{
                SolePoint(bones::LeftFoot, humanoid::Heel), SolePoint(bones::LeftFoot, humanoid::Toe),
                SolePoint(bones::RightFoot, humanoid::Heel), SolePoint(bones::RightFoot, humanoid::Toe)};
        });
    }
};

TEST_F(Performing, FeetNeitherSinkNorSlideWhateverThePhysique) {
    // The number is the least grounded share that the clip must reach: run and sprint ask for only
    // .45 and .35, where idle and walk ask for .99.
    const std::tuple<const char*, ClipPtr, float> grounded[] = {{"idle", clips::Idle(), .99f},
                                                                {"walk", clips::Walk(), .99f},
                                                                {"run", clips::Run(), .45f},
                                                                {"land", clips::Land(), .99f},
                                                                {"punch", clips::Punch(), .99f},
                                                                {"flinch", clips::Flinch(), .99f},
                                                                {"sprint", clips::Sprint(), .35f},
                                                                {"pant", clips::Pant(), .99f},
                                                                {"rope drag", clips::RopeDrag(), .99f},
                                                                {"strafe ahead", clips::StrafeAhead(), .6f},
                                                                {"strafe back", clips::StrafeBack(), .6f},
                                                                {"strafe right", clips::StrafeRight(), .8f},
                                                                {"strafe left", clips::StrafeLeft(), .8f}};
    for (const ModelData& model : {models::Robot(), models::EnemyRobot()}) {
        for (const auto& [name, clip, leastShare] : grounded) {
            SCOPED_TRACE(name);
            Play(model, clip);
            // Three lengths of the clip take a looping one across its seam twice.
            const Footing tracks = FollowFeet(3 * clip->Seconds());
            EXPECT_LT(tracks.deepest, .01f);
            EXPECT_LT(tracks.longestSlide, .035f);
            EXPECT_GT(tracks.groundedShare, leastShare);
        }
    }
}

TEST_F(Performing, GaitsTravelAtTheirSpeedAndSoundEachFootInTurn) {
    for (const auto& [clip, speed] : {std::pair(clips::Walk(), clips::WalkSpeed),
                                      {clips::Run(), clips::RunSpeed},
                                      {clips::Sprint(), clips::SprintSpeed},
                                      {clips::StrafeAhead(), clips::StrafeAheadSpeed}}) {
        std::string feet;
        Play(models::Robot(), clip).On(clips::FootstepEvent).Bind(*actor->Get<Model>(), [&] {
            const Vec3 left = SolePoint(bones::LeftFoot, humanoid::Heel);
            const Vec3 right = SolePoint(bones::RightFoot, humanoid::Heel);
            // The actor travels towards +z, so the foot with the greater z is the leading one:
            // right at .3 against left at -.2 notes R. Its heel must also be within .02 of the
            // ground when the event comes.
            feet += right.z > left.z ? 'R' : 'L';
            EXPECT_LT((right.z > left.z ? right : left).y, .02f);
        });
        Wait(2s);
        EXPECT_THAT(feet, testing::StartsWith("RLRL"));
        EXPECT_THAT(actor->Position(), IsNear(Vec3(0, 0, 2 * speed), .1f));
        // The handler holds feet by reference, so the actor is destroyed and a step is run before
        // feet goes out of scope.
        Destroy(*actor);
        Step();
    }
}

TEST_F(Performing, ThePunchHitsWithItsFistStraightAhead) {
    Animator& animator = Play(models::Robot(), clips::Punch());
    Vec3 fist;
    // The position is read inside the handler, so the check sees the fist at the blow and not
    // where it is after the whole second.
    animator.On(clips::HitEvent).Bind(animator, [&] { fist = animator.Bone(bones::RightHand)->Position(); });
    Wait(1s);
    EXPECT_THAT(fist, IsNear(Vec3(0, 1.3f, 1), .25f));
}

TEST_F(Performing, ALegThatRestsBentBackwardsReachesItsFootholdThatWay) {
    Skeleton skeleton;
    AddBone(skeleton, "Body", "", {0, 1, 0});
    AddBone(skeleton, "RightThigh", "Body", {.2f, 1, 0});
    // The hock rests at z -.2, behind the thigh and the paw at z 0. This is what makes the leg one
    // that bends backwards.
    AddBone(skeleton, "RightHock", "RightThigh", {.2f, .5f, -.2f});
    AddBone(skeleton, "RightPaw", "RightHock", {.2f, .05f, 0});
    ModelBuilder m;
    m.UseSkeleton(std::make_shared<const Skeleton>(skeleton));
    m.Box(Vec3(1), palette::Brown);
    const ModelData beast = m.Finish();

    // Mirrored applies to Place alone, so the foothold passes to the left paw while the body's
    // shift and turn stay as written.
    const Posture crouch = Posture::Shift("Body", {0, -.3f, 0}) + Posture::Turn("Body", {10, 15, 5}) +
                           Posture::Place("RightPaw", {Vec3(.1f, 0, .2f)}).Mirrored();
    Animator& animator = Play(beast, Choreography({beast.skeleton}, Clip::Once(1)).Key(0, crouch).Finish());
    Step(2);
    // The left paw rests at the mirror of the right, (-.2, .05, 0), and the mirrored offset (-.1,
    // 0, .2) brings it to (-.3, .05, .2). Lowering and turning the body must not carry the paw
    // along.
    EXPECT_THAT(animator.Bone("LeftPaw")->Position(), IsNear(Vec3(-.3f, .05f, .2f)));
    EXPECT_LT(animator.Bone("LeftHock")->Position().z, -.1f);
}

}  // namespace
