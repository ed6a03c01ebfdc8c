/*
 * Plays the clips of three beasts on their models and measures the bones as they move. One test
 * follows the points under the body for sinking and sliding; the other plays a clip once, notes
 * the pose whenever an event is raised, and compares these moments with the starting pose and the
 * highest point reached. Both work from one table of beasts, which names the bones to watch and
 * says whether there are paws to check. Each clip gets a fresh actor, destroyed before the next
 * one plays.
 */
#include <set>

#include "content/clips/animals/animal_controller.h"
#include "content/clips/animals/crocodile_clips.h"
#include "content/clips/animals/lirra_clips.h"
#include "content/clips/animals/snake_clips.h"
#include "content/models/creatures/crocodile.h"
#include "content/models/creatures/lirra.h"
#include "content/models/creatures/snake.h"
#include "support/clip_test.h"

namespace {

namespace legs = quadruped::bones;
namespace spine = serpent::bones;

// A point of the body that must stay above the ground: a bone's joint, and how far its shell reaches below
// it.
struct Underside {
    const char* bone;
    // Also tells paws from the rest: LowestPaw picks the entries whose depth equals PawHeight
    // exactly.
    float depth;
};

struct Beast {
    const char* name;
    ModelData model;
    AnimalClips clips;
    std::vector<Underside> undersides;
    // What strikes, and what rises in a leap.
    const char* head;
    const char* body;
    // False skips the checks on paws, which would have nothing to measure.
    bool legged = true;
};

std::vector<Underside> FourLegged(float body, float head) {
    // The body and head depths given must differ from this, or LowestPaw would take those bones
    // for paws.
    const float pad = quadruped::PawHeight;
    return {{legs::RightFrontPaw, pad}, {legs::LeftFrontPaw, pad}, {legs::RightHindPaw, pad},
            {legs::LeftHindPaw, pad},   {legs::Hips, body},        {legs::Chest, body},
            {legs::Head, head}};
}

std::vector<Underside> Serpent() {
    // The other depths are shares of the belly's, since the body thins towards its ends: a girth
    // of .3 gives .13 at the middle and .052 along the tail.
    const float belly = models::SnakeBuild.girth / 2 - .02f;
    std::vector<Underside> points{{spine::Body, belly}, {spine::Neck, belly * .7f}, {spine::Head, .08f}};
    for (const char* bone : spine::Fore) points.push_back({bone, belly * .8f});
    for (const char* bone : spine::Tail) points.push_back({bone, belly * .4f});
    return points;
}

std::vector<Beast> Beasts() {
    // Filled by position: the bone that strikes comes before the one that rises. Both are plain
    // strings, so swapping them would still compile.
    return {{"lirra", models::Lirra(), creatures::LirraClips(), FourLegged(.2f, .1f), legs::Head, legs::Hips},
            {"crocodile", models::Crocodile(), creatures::CrocodileClips(), FourLegged(.1f, .12f), legs::Head,
             legs::Hips},
            {"snake", models::Snake(), creatures::SnakeClips(), Serpent(), spine::Head, spine::Body, false}};
}

// What the body looked like when an event was raised.
struct Moment {
    // Positions are relative to the actor, as At gives them.
    std::string event;
    Vec3 head, body;
    float lowestPaw;
};

class BeastClips : public ClipTest {
protected:
    // Takes off the actor's position but not its rotation, so z means forwards only while the
    // actor is not turned.
    Vec3 At(const char* bone) { return actor->Get<Animator>()->Bone(bone)->Position() - actor->Position(); }

    float LowestPaw(const Beast& beast) {
        // Stays at this huge value if no underside has a paw's depth.
        float lowest = 1e9f;
        for (const auto& [bone, depth] : beast.undersides) {
            if (depth == quadruped::PawHeight) lowest = std::min(lowest, At(bone).y - depth);
        }
        return lowest;
    }

    // Plays `clip` once through, in place, keeping each event's moment, and the start and the highest body.
    std::vector<Moment> Through(const Beast& beast, const ClipPtr& clip) {
        Animator& animator = Play(beast.model, clip);
        // Root motion would carry the actor along; switched off, heights and reach are those of
        // the pose alone.
        animator.ApplyRootMotion = false;
        // One step puts the model into the clip's first pose, which the start must be read from.
        Step();
        start = {"", At(beast.head), At(beast.body), LowestPaw(beast)};
        highest = start;
        std::vector<Moment> moments;
        // A set, because a handler hears every raising of its name. Bound once per occurrence, a
        // clip with two footfalls would record four moments instead of two.
        std::set<std::string> events;
        for (const auto& event : clip->Events()) events.insert(event.name);
        for (const std::string& event : events) {
            // The name is copied into the handler, while the moments and the beast are held by
            // reference. That is sound because the actor is destroyed before this method returns.
            animator.On(event).Bind(animator, [&, event] {
                moments.push_back({event, At(beast.head), At(beast.body), LowestPaw(beast)});
            });
        }
        // A part of a frame counts as a whole one: 1.01 seconds at 60 frames a second takes 61
        // steps, so an event at the very end is still heard.
        for (int frame = 0; frame < clip->Seconds() * FramesPerSecond; ++frame) {
            Step();
            // Body and head are tracked apart, so their highest points may come from different
            // frames.
            if (At(beast.body).y > highest.body.y) highest.body = At(beast.body);
            if (At(beast.head).y > highest.head.y) highest.head = At(beast.head);
        }
        Destroy(*actor);
        Step();
        return moments;
    }

    static std::vector<Moment> Only(const std::vector<Moment>& moments, const char* event) {
        std::vector<Moment> chosen;
        for (const Moment& moment : moments) {
            if (moment.event == event) chosen.push_back(moment);
        }
        return chosen;
    }

    // Overwritten by every call of Through, so they must be read before the next clip is played.
    Moment start, highest;
};

TEST_F(BeastClips, NoBodySinksIntoTheGroundAndNoPlantedPawSlides) {
    for (const Beast& beast : Beasts()) {
        const AnimalClips& clips = beast.clips;
        const std::pair<const char*, ClipPtr> all[] = {
            {"idle", clips.idle},     {"move", clips.move}, {"run", clips.runFast},
            {"action", clips.action}, {"jump", clips.jump}, {"jump both", clips.jumpBothLegs},
            {"death", clips.death}};
        for (const auto& [name, clip] : all) {
            SCOPED_TRACE(std::string(beast.name) + " " + name);
            Play(beast.model, clip);
            // Twice the clip's length, so a looping clip is also followed across its seam.
            const Footing footing = Follow(2 * clip->Seconds(), .006f, [&] {
                std::vector<Vec3> points;
                // Lowers each joint to the underside of its shell, so that a height of 0 means
                // touching the ground.
                for (const auto& [bone, depth] : beast.undersides)
                    points.push_back(actor->Get<Animator>()->Bone(bone)->Position() - Vec3(0, depth, 0));
                return points;
            });
            EXPECT_LT(footing.deepest, .02f);
            // A gait's paws stay where they land; the snake has none.
            if (beast.legged && (clip == clips.move || clip == clips.runFast)) {
                EXPECT_LT(footing.longestSlide, .04f);
                // Without this, a gait whose paws hardly touch the ground would pass the check on
                // sliding.
                EXPECT_GT(footing.touchingShare, .12f);
            }
            Destroy(*actor);
            Step();
        }
    }
}

TEST_F(BeastClips, BlowsFallOnWhatIsAheadAndLeapsLandOnTheGround) {
    for (const Beast& beast : Beasts()) {
        SCOPED_TRACE(beast.name);
        {
            // The attack reaches forwards at its blow.
            const std::vector<Moment> moments = Through(beast, beast.clips.action);
            // Stops the test unless there is exactly one blow, since the next line reads the
            // first.
            ASSERT_EQ(Only(moments, controllers::SmashNowEvent).size(), 1u);
            EXPECT_GT(Only(moments, controllers::SmashNowEvent)[0].head.z, start.head.z + .1f);
        }
        {
            // The leap leaves the ground and has come down when it says so.
            const std::vector<Moment> moments = Through(beast, beast.clips.jump);
            ASSERT_EQ(Only(moments, controllers::LandedEvent).size(), 1u);
            EXPECT_GT(highest.body.y, start.body.y + .15f);
            // The body need not be back at its starting height, only within .12 of it, which
            // leaves room for knees still bent on landing.
            EXPECT_NEAR(Only(moments, controllers::LandedEvent)[0].body.y, start.body.y, .12f);
        }
        {
            // The high attack comes down onto its target, then lands.
            const std::vector<Moment> moments = Through(beast, beast.clips.jumpBothLegs);
            const std::vector<Moment> blows = Only(moments, controllers::SmashNowEvent);
            const std::vector<Moment> landings = Only(moments, controllers::LandedEvent);
            ASSERT_EQ(blows.size(), 1u);
            ASSERT_EQ(landings.size(), 1u);
            // The head must have dropped by more than .15 from its peak when the blow falls, so
            // striking at the top of the leap fails.
            EXPECT_LT(blows[0].head.y, highest.head.y - .15f);
            EXPECT_NEAR(landings[0].body.y, start.body.y, .12f);
        }
        {
            // Each lap of a gait is heard, at a footfall, and strikes nothing.
            for (const ClipPtr& gait : {beast.clips.move, beast.clips.runFast}) {
                const std::vector<Moment> moments = Through(beast, gait);
                EXPECT_GE(Only(moments, controllers::FootfallEvent).size(), 2u);
                // As many footfalls as moments means no other event was raised: two footfalls and
                // a blow would be 2 against 3.
                EXPECT_EQ(Only(moments, controllers::FootfallEvent).size(), moments.size());
                if (beast.legged) {
                    // One paw on the ground is enough, as the lowest of them is what was noted.
                    for (const Moment& step : moments) EXPECT_LT(step.lowestPaw, .01f);
                }
            }
        }
    }
}

}  // namespace
