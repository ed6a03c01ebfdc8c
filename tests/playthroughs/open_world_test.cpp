#include "character/hub/robot_controller.h"
#include "content/city/city_plan.h"
#include "core/layers.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "support/game_test.h"

namespace {

constexpr Vec2 Forwards{0, -100};
// How far a drag across the look pad turns the camera.
constexpr float DegreesPerScreenHeight = 150;

class OpenWorld : public GameTest {
protected:
    void Play(AudioOutput audio = AudioOutput::Silent) {
        Launch({.scene = "GamePlayMain"}, audio);
        HoldCalls();
    }

    static Zorvik::RobotController& Hub() { return *FindHeroModel()->Get<Zorvik::RobotController>(); }

    // Steps until `done`, checking in every frame that the robot stands in no wall and under no street.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, Duration limit) {
        return WaitUntil(
            [&] {
                const Vec3 at = Hero().position;
                const Vec3 middle = at + Vec3(0, 1, 0);
                EXPECT_FALSE(
                    Physics::CheckSphere(middle, .1f, {.mask = layers::Buildings, .triggers = false}))
                    << "inside a building at " << testing::PrintToString(at);
                EXPECT_GT(at.y, -.05f) << "under the street";
                return done();
            },
            limit);
    }

    // A drag on the look pad, which turns the camera by the screen heights that it covers. A long one is
    // made of strokes that each stay on the right half of the screen, where the stick is not.
    void Look(Vec2 offset, int finger = 1) {
        constexpr float LongestStroke = 300;
        const int strokes = static_cast<int>(std::ceil(Length(offset) / LongestStroke));
        for (int stroke = 0; stroke < strokes; ++stroke) Stroke(offset / float(strokes), finger);
    }

    void Stroke(Vec2 offset, int finger) {
        const Vec2 from{900, 300};
        game->Touch(finger, TouchPhase::Down, from);
        for (int frame = 1; frame <= 10; ++frame) {
            game->Touch(finger, TouchPhase::Move, from + offset * (frame / 10.f));
            game->Step();
        }
        game->Touch(finger, TouchPhase::Up, from + offset);
        game->Step();
    }

    // Drags the look pad until the camera looks that way, in degrees from north.
    void Face(float yaw) {
        for (int tries = 0; tries < 4; ++tries) {
            const float turn = std::remainder(yaw - Hero().cameraYaw, 360.f);
            if (std::abs(turn) < 5) return;
            Look({turn * ScreenHeight() / DegreesPerScreenHeight, 0});
        }
    }

    static float ScreenHeight() { return static_cast<float>(Screen::Size().y); }

    // Where everything is after a run that jumps on the way.
    std::vector<Vec3> PlayARound(uint64_t seed, bool drawnAndHeard) {
        const TemporaryFolder data;
        Launch({.dataFolder = data.Path(), .size = {640, 360}, .scene = "GamePlayMain", .seed = seed},
               drawnAndHeard ? AudioOutput::Loopback : AudioOutput::Silent);
        Drag("Horizontal", {-6, -50});
        std::vector<Vec3> places;
        for (int second = 0; second < 6; ++second) {
            Wait(1s);
            if (second == 2) Tap("Jump", 1);
            if (drawnAndHeard) game->Draw();
            for (Object* root : RootObjects()) {
                root->ForEachInTree(Search::Active, [&](Object& each) { places.push_back(each.Position()); });
            }
        }
        game.reset();
        return places;
    }
};

TEST_F(OpenWorld, TheStickRunsTheRobotUpTheStreetAndAThumbJumps) {
    Play();
    const Vec3 start = Hero().position;
    EXPECT_THAT(start, IsNear(city::HeroStart()));
    Drag("Horizontal", Forwards);
    Wait(1s);
    Tap("Jump", 1);
    Wait(.3s);
    EXPECT_GT(Hero().position.y, start.y + .8f);
    Wait(2s);
    EXPECT_GT(Hero().position.z, start.z + 10);
    EXPECT_NEAR(Hero().position.y, start.y, .05f);
    EXPECT_NEAR(Hero().position.x, start.x, .5f);
}

// The whole of what the robot can do so far, by touch alone, on the tower at the foot of which it starts.
TEST_F(OpenWorld, ByTouchTheRobotRopesToATowerClimbsItLeapsOffGlidesLandsAndFlies) {
    Play();
    Wait(1s);
    Look({220, -80});
    Tap("Rope", 2);
    ASSERT_TRUE(PlayUntil([] { return Hub().isClimbing; }, 4s)) << "the rope reaches the wall";
    const float wallFoot = Hero().position.y;

    Drag("Horizontal", Forwards);
    ASSERT_TRUE(PlayUntil([] { return !Hub().isClimbing; }, 40s)) << "the robot climbs to the top";
    const float roof = Hero().position.y;
    EXPECT_GT(roof, wallFoot + 30);
    ASSERT_TRUE(PlayUntil([] { return Hub().isGrounded; }, 2s)) << "it stands on the roof";

    // Back west, the way it came, where nothing stands on the roof, and over the edge.
    game->Touch(0, TouchPhase::Up, {0, 0});
    Face(270);
    Drag("Horizontal", Forwards);
    ASSERT_TRUE(PlayUntil([] { return Hub().isGliding; }, 10s)) << "running on, it leaps and glides";
    EXPECT_LT(Hero().position.y, roof);
    ASSERT_TRUE(PlayUntil([] { return Hub().isGrounded && !Hub().isGliding; }, 30s)) << "it lands";
    game->Touch(0, TouchPhase::Up, {0, 0});
    Wait(.5s);

    const float landed = Hero().position.y;
    Tap("FlyingInput", 2);
    Wait(.1s);  // a press waits for the next physics step
    ASSERT_TRUE(Hub().isFlying);
    game->Touch(2, TouchPhase::Down, *Touchable("Up"));
    ASSERT_TRUE(PlayUntil([&] { return Hero().position.y > landed + 10; }, 3s)) << "it flies up";
    game->Touch(2, TouchPhase::Up, *Touchable("Up"));
    Tap("FlyingInput", 2);
    Wait(.1s);
    EXPECT_FALSE(Hub().isFlying);
    ASSERT_TRUE(PlayUntil([] { return Hub().isGrounded; }, 10s)) << "and comes down again";
    EXPECT_EQ(game->ErrorCount(), 0);
}

TEST_F(OpenWorld, AJumpPushesTheClimbingRobotOffTheWallAndItLandsOnItsFeet) {
    Play();
    Wait(1s);
    Look({220, -80});
    Tap("Rope", 2);
    ASSERT_TRUE(PlayUntil([] { return Hub().isClimbing; }, 4s));
    Drag("Horizontal", Forwards);
    ASSERT_TRUE(PlayUntil([] { return Hero().position.y > 12; }, 10s));
    game->Touch(0, TouchPhase::Up, {0, 0});
    const Vec3 onTheWall = Hero().position;

    Tap("Jump", 2);
    ASSERT_TRUE(PlayUntil([] { return !Hub().isClimbing; }, .5s));
    ASSERT_TRUE(PlayUntil([] { return Hub().isGrounded; }, 10s)) << "it comes down";
    EXPECT_LT(Hero().position.y, 1);
    EXPECT_GT(Distance(Flat(Hero().position), Flat(onTheWall)), 1) << "away from the wall";
    EXPECT_EQ(game->ErrorCount(), 0);
}

TEST_F(OpenWorld, NoFormLeavesTheIslandNorRisesAboveItsSky) {
    Play();
    Wait(.5s);
    Tap("FlyingInput", 2);
    Look({360, 0});
    const float outwards = -120;  // the camera now faces east: the stick pushes there, and up
    Drag("Horizontal", {0, outwards});
    game->Touch(2, TouchPhase::Down, *Touchable("Up"));
    for (int second = 0; second < 40; ++second) {
        Wait(1s);
        const Vec3 at = Hero().position;
        ASSERT_LT(std::abs(at.x), city::ShoreLine + 2) << second;
        ASSERT_LT(at.y, city::Ceiling + 2) << second;
    }
    EXPECT_GT(Hero().position.x, city::HalfSize);
}

TEST_F(OpenWorld, APauseStopsTheRobotUntilItIsResumed) {
    Play();
    game->Key("W", true);
    Wait(.5s);
    Tap("Pause");
    const Vec3 pausedAt = Hero().position;
    Wait(1s);
    EXPECT_EQ(Hero().position, pausedAt);
    Tap("Resume");
    Wait(.3s);
    EXPECT_GT(Hero().position.z, pausedAt.z);
}

TEST_F(OpenWorld, ThePauseLeadsHomeToTheMenu) {
    Play();
    Tap("Pause");
    Tap("Home");
    // The week of daily rewards may greet the player first.
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (Touchable("DailyReward/Panel/Header/Close")) Tap("DailyReward/Panel/Header/Close");
            return Touchable("Play").has_value();
        },
        10s));
}

TEST_F(OpenWorld, TwoRunsWithOneSeedAgreeWhetherDrawnAndHeardOrNot) {
    const auto first = PlayARound(7, false);
    EXPECT_TRUE(first == PlayARound(7, true));
}

TEST_F(OpenWorld, ItIsHeardAndNothingClips) {
    Play(AudioOutput::Loopback);
    Drag("Horizontal", Forwards);
    Wait(6s);
    float peak = 0;
    for (Vec2 sample : audio_system::TakeMix())
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    EXPECT_GT(peak, .1f);
    EXPECT_LT(peak, 1);
}

}  // namespace
