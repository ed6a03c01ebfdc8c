/*
 * Plays the clips of the dog and the dragon and checks the motion that results. The dog's paws are
 * followed for sinking, sliding and contact, and its gaits must cover ground at their stated
 * speeds. The attacks are judged by how far the head has come forward when their event fires, and
 * the dragon's hover by how far a wing tip rises and falls.
 */
#include "content/clips/quadruped/dog.h"
#include "content/clips/winged/dragon.h"
#include "content/models/creatures/attack_dog.h"
#include "content/models/creatures/dragon.h"
#include "support/clip_test.h"

namespace {

namespace bones = quadruped::bones;

class Prowling : public ClipTest {
protected:
    static constexpr float Touching = .006f;

    // The drop is straight down in world space, whatever the paw's rotation, so this gives one
    // point under the paw and no heel or toe.
    Vec3 Pad(const char* paw) const {
        return actor->Get<Animator>()->Bone(paw)->Position() - Vec3(0, quadruped::PawHeight, 0);
    }

    Footing FollowPaws(float seconds) {
        return Follow(seconds, Touching, [&] {
            return std::array{Pad(bones::RightFrontPaw), Pad(bones::LeftFrontPaw), Pad(bones::RightHindPaw),
                              Pad(bones::LeftHindPaw)};
        });
    }
};

TEST_F(Prowling, ADogsPawsNeitherSinkNorSlide) {
    // The least touching share falls with the pace: .99 at idle, .3 at a trot and .12 at a gallop.
    const std::tuple<const char*, ClipPtr, float> grounded[] = {{"idle", clips::DogIdle(), .99f},
                                                                {"trot", clips::DogTrot(), .3f},
                                                                {"gallop", clips::DogGallop(), .12f},
                                                                {"attack", clips::DogAttack(), .6f},
                                                                {"hit", clips::DogHit(), .9f}};
    for (const auto& [name, clip, leastShare] : grounded) {
        SCOPED_TRACE(name);
        Play(models::AttackDog(), clip);
        const Footing tracks = FollowPaws(3 * clip->Seconds());
        EXPECT_LT(tracks.deepest, .015f);
        EXPECT_LT(tracks.longestSlide, .035f);
        EXPECT_GT(tracks.touchingShare, leastShare);
        Destroy(*actor);
        Step();
    }
}

TEST_F(Prowling, GaitsCoverGroundAtTheirSpeed) {
    for (const auto& [clip, speed] :
         {std::pair(clips::DogTrot(), clips::DogTrotSpeed), {clips::DogGallop(), clips::DogGallopSpeed}}) {
        Play(models::AttackDog(), clip);
        Wait(2s);
        EXPECT_THAT(actor->Position(), IsNear(Vec3(0, 0, 2 * speed), .15f));
        Destroy(*actor);
        Step();
    }
}

TEST_F(Prowling, TheDogLungesToBiteAndTheDragonBreathesAhead) {
    const struct {
        ModelData model;
        ClipPtr clip;
        const char* event;
        const char* head;
        float forwards;
    } attacks[] = {
        {models::AttackDog(), clips::DogAttack(), clips::BiteEvent, bones::Head, .12f},
        {models::Dragon(), clips::DragonAttack(), clips::FireBreathEvent, winged::bones::Head, .2f}};
    for (const auto& [model, clip, event, head, forwards] : attacks) {
        Animator& animator = Play(model, clip);
        // With root motion left on, travel of the whole body could pass for a lunge. Without it,
        // the head's gain in z comes from the pose.
        animator.ApplyRootMotion = false;
        Step();
        const Vec3 resting = animator.Bone(head)->Position();
        // Stays empty until the event fires, which lets the assertion below tell a missing event
        // from a strike at the origin and guards the dereference after it.
        std::optional<Vec3> striking;
        animator.On(event).Bind(animator, [&] { striking = animator.Bone(head)->Position(); });
        Wait(std::chrono::milliseconds(int(1000 * clip->Seconds())));
        ASSERT_TRUE(striking);
        EXPECT_GT(striking->z, resting.z + forwards) << event;
        Destroy(*actor);
        Step();
    }
}

TEST_F(Prowling, TheDragonsWingsBeatWhileItHovers) {
    Animator& animator = Play(models::Dragon(), clips::DragonHover());
    // The bounds start beyond any real height, so the first frame sets both. Tips seen between 1
    // and 3.5 would give a beat of 2.5 and pass.
    float highest = -1e9f, lowest = 1e9f;
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        const float tip = animator.Bone(winged::bones::RightWingTip)->Position().y;
        highest = std::max(highest, tip), lowest = std::min(lowest, tip);
    }
    EXPECT_GT(highest - lowest, 2);
}

}  // namespace
