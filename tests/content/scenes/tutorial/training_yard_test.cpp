// The training yard as the lessons use it and as the player sees it. Set LIRRA_YARD_SHOTS to a folder to
// keep the pictures.
#include "content/scenes/tutorial/training_yard.h"

#include <set>

#include "core/layers.h"
#include "core/tags.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "support/sheets.h"

namespace {

// Well under the city's, since the lessons add the hero's forms, their effects and the screens.
constexpr int TriangleBudget = 45'000;
constexpr int DrawCallBudget = 220;

class TrainingYardTest : public PictureTest {
protected:
    TrainingYardTest() { Build(1280); }

    // Afresh, since a window of another size draws with a renderer of its own.
    void Build(int width) {
        Restart();
        Screen::SetSize({width, 720});
        yard = BuildTrainingYard();
        Step();
    }

    Vec3 SpotAt(int step) const { return yard.StepSpots[step]->Position(); }
    Vec3 Facing(int step) const { return yard.StepSpots[step]->Forward(); }

    TrainingYard yard;
};

TEST_F(TrainingYardTest, EachLessonHasASpotOfItsOwnOnOpenGroundInsideTheWalls) {
    std::set<const Object*> seen;
    for (int step = 0; step < TrainingYard::Steps; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(yard.StepSpots[step]);
        EXPECT_TRUE(seen.insert(&*yard.StepSpots[step]).second) << "shared with another lesson";
        const Vec3 at = SpotAt(step);
        const auto ground = Physics::Raycast({at + Vec3(0, 3, 0), -axis::Up}, 6);
        ASSERT_TRUE(ground);
        EXPECT_EQ(ground->collider->Self().GetLayer(), layers::Ground);
        EXPECT_NEAR(ground->point.y, 0, .01f);
        // Room for the biggest of the practice models to stand and turn.
        for (const Ref<Collider>& in :
             Physics::OverlapCapsule(at + Vec3(0, 1, 0), at + Vec3(0, 2.5f, 0), .9f))
            ADD_FAILURE() << "in the way: " << in->Self().Describe();
        EXPECT_NEAR(Facing(step).y, 0, 1e-4f);
    }
}

TEST_F(TrainingYardTest, TheLessonsFaceWhatTheyAreAbout) {
    const auto firstHit = [&](int step, float height) {
        return Physics::Raycast({SpotAt(step) + Vec3(0, height, 0), Facing(step)}, 80);
    };
    // The rope's lesson looks at a wall that it clings to.
    const auto wall = firstHit(3, 2);
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->collider->Self().HasTag(tags::Buildings));
    // The gun's and the beams' lessons look along the line of a target's bull's-eye.
    for (int step : {4, 8, 9, 24}) {
        SCOPED_TRACE(step);
        const auto target = firstHit(step, yard.targetSpots[0].y);
        ASSERT_TRUE(target);
        EXPECT_THAT(target->collider->Self().Name(), testing::StartsWith("Target"));
    }
    // The kicks and smashes look at dummies.
    for (const auto& [step, piece] :
         {std::pair{5, "Dummy"}, {6, "Dummy"}, {12, "TrackDummy"}, {27, "ComboDummy"}}) {
        SCOPED_TRACE(step);
        const auto hit = firstHit(step, 1);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->collider->Self().Name(), testing::StartsWith(piece));
    }
    // The thunder and the run smash look down a clear run at the middle car's bay, where the lessons park.
    for (int step : {7, 22}) {
        SCOPED_TRACE(step);
        const Vec3 toCar = yard.carSpots[1] - SpotAt(step);
        EXPECT_GT(Dot(Normalized(toCar), Facing(step)), .99f);
        EXPECT_FALSE(Physics::Raycast({SpotAt(step) + Vec3(0, 1, 0), toCar}, Length(toCar) + 2.5f));
    }
    // The flying robot's first leap is onto a deck it can stand on.
    const auto deckAhead = [&](float distance) {
        const auto below =
            Physics::Raycast({SpotAt(25) + Facing(25) * distance + Vec3(0, 40, 0), -axis::Up}, 40);
        return below && below->point.y > 3 && below->collider->Self().HasTag(tags::Buildings);
    };
    bool deck = false;
    for (float distance = 3; distance < 20 && !deck; distance += .5f) deck = deckAhead(distance);
    EXPECT_TRUE(deck);
    // Nothing stands between the tour's eye and its station.
    for (int stop = 0; stop < 3; ++stop) {
        SCOPED_TRACE(stop);
        const Vec3 toward = yard.tourAt[stop] - yard.tourFrom[stop];
        const auto seen = Physics::Raycast({yard.tourFrom[stop], toward}, Length(toward) + 2);
        ASSERT_TRUE(seen);
        EXPECT_LT(Length(seen->point - yard.tourAt[stop]), 1.6f);
    }
}

TEST_F(TrainingYardTest, NoFormGetsOutOverTheWallOrThroughTheSky) {
    const Vec3 middle{0, 0, 0};
    const Vec3 ways[] = {axis::Right, -axis::Right, axis::Forward, -axis::Forward, Normalized(Vec3(1, 0, 1))};
    for (const Vec3& way : ways) {
        for (const float height : {1.f, 4.5f, 40.f, 85.f}) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(way) << " at " << height);
            const auto edge =
                Physics::Raycast({middle + Vec3(0, height, 0), way}, 400, {.mask = layers::Edge});
            ASSERT_TRUE(edge);
            EXPECT_LT(edge->distance, 130);
        }
    }
    EXPECT_TRUE(Physics::Raycast({{20, 5, 20}, axis::Up}, 200, {.mask = layers::Edge}));
}

TEST_F(TrainingYardTest, EachAreaIsDrawnWithinBudgetAtEveryShape) {
    const auto behind = [&](int step, float back, float up) {
        return SpotAt(step) - Facing(step) * back + Vec3(0, up, 0);
    };
    const auto ahead = [&](int step, float far) {
        return SpotAt(step) + Facing(step) * far + Vec3(0, 1.5f, 0);
    };
    const struct {
        const char* name;
        Vec3 from, at;
    } views[] = {
        {"start", behind(0, 5, 2.6f), ahead(0, 30)},
        {"above", {0, 150, -150}, {0, 0, 0}},
        {"rope", behind(3, 5, 2.6f), ahead(3, 20) + Vec3(0, 8, 0)},
        {"dummies", behind(5, 5, 2.6f), ahead(5, 8)},
        {"track", behind(10, 6, 3), ahead(10, 30)},
        {"road", behind(13, 7, 3), ahead(13, 30)},
        {"arena", behind(16, 6, 3), ahead(16, 15)},
        {"rings", behind(20, 8, 6), yard.StepSpots[20]->Position() + Vec3(14, 20, 16)},
        {"eagle", {-10, 40, 20}, {30, 0, 60}},
        {"towers", behind(25, 6, 3), ahead(25, 14) + Vec3(0, 3, 0)},
        {"gate", {0, 2, 50}, {0, 4, 90}},
        {"tour_cash", yard.tourFrom[0], yard.tourAt[0]},
        {"tour_food", yard.tourFrom[1], yard.tourAt[1]},
        {"tour_charger", yard.tourFrom[2], yard.tourAt[2]},
    };
    for (const int width : {960, 1280, 1680}) {
        Build(width);
        auto& camera = AddObject("Camera").Add<Camera>();
        camera.FarClip = 300;
        camera.FieldOfView = 55;
        for (const auto& [name, from, at] : views) {
            SCOPED_TRACE(testing::Message() << name << " " << width);
            camera.Self().SetPosition(from).LookAt(at);
            const DrawStats stats = TakePicture();
            KeepIfAsked(picture, "LIRRA_YARD_SHOTS", std::string(name) + "_" + std::to_string(width));
            EXPECT_LE(stats.triangles, TriangleBudget);
            EXPECT_LE(stats.drawCalls, DrawCallBudget);
            if (width == 1280)
                std::cout << name << ": " << stats.triangles << " triangles, " << stats.drawCalls
                          << " draw calls\n";
        }
    }
}

}  // namespace
