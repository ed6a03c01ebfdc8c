/*
 * Plays the sample scene by touch and key and checks the outcome: a crate that pays, jumping,
 * walls, the chaser, pausing, going home, repeatable runs and sound. Each test launches the scene,
 * acts on a control, lets time run and then reads the hero, the controls or the stored coins. A
 * drag keeps its finger down, so the robot runs on through the waits that follow.
 */
#include "gameplay/sample/sample_crate.h"
#include "gameplay/sample/sample_hero.h"
#include "gameplay/sample/sample_names.h"
#include "support/game_test.h"

namespace {

constexpr Vec2 Forwards{0, -100};

class Sample : public GameTest {
protected:
    void Play() { Launch({.scene = "Sample"}); }

    // Where everything is after a run that jumps through the crates and meets the chaser.
    std::vector<Vec3> PlayARound(uint64_t seed, bool drawnAndHeard) {
        // A folder for this run alone, so coins stored by one run cannot change the next.
        const TemporaryFolder data;
        Launch({.dataFolder = data.Path(), .size = {640, 360}, .scene = "Sample", .seed = seed},
               drawnAndHeard ? AudioOutput::Loopback : AudioOutput::Silent);
        Drag("Horizontal", {-6, -50});
        std::vector<Vec3> places;
        for (int second = 0; second < 8; ++second) {
            Wait(1s);
            // Finger 1, because finger 0 still holds the stick.
            if (second == 3) Tap("Jump", 1);
            if (drawnAndHeard) game->Draw();
            for (Object* root : RootObjects()) {
                // Positions are compared in tree order, so an object more or less also makes two
                // runs differ.
                root->ForEachInTree(Search::Active, [&](Object& each) { places.push_back(each.Position()); });
            }
        }
        // The game must end before its data folder is removed on return.
        game.reset();
        return places;
    }
};

TEST_F(Sample, TheStickRunsTheRobotIntoACrateWhichPaysAndTheCoinsAreKept) {
    Play();
    const Ref<Object> crate = FindWithTag(tags::Crate);
    const Vec3 stood = crate->Position();
    Drag("Horizontal", Forwards);
    Wait(2s);

    EXPECT_GT(Distance(crate->Position(), stood), 2);
    EXPECT_THAT(game->TakeEvents(), testing::ElementsAre("login", "SplashScreen", "CrateBumped"));
    Play();
    // Exactly one reward after the relaunch: the crate paid once.
    EXPECT_EQ(Stored(keys::SampleCoins), SampleCrate::Reward);
}

TEST_F(Sample, OneThumbJumpsWhileTheOtherRunsAndNoWallGivesWay) {
    Play();
    Drag("Horizontal", {100, 0});
    Tap("Jump", 1);
    Wait(0.5s);
    EXPECT_GT(Hero().position.y, 1);
    EXPECT_GT(Hero().position.x, 2);
    Wait(3s);
    // Held against the wall and landed again: x stays near 9.1 though the stick still pushes.
    EXPECT_THAT(Hero().position, IsNear(Vec3(9.1f, 0.12f, 0), 0.2f));
}

TEST_F(Sample, TheChaserFindsItsWayAndBeatsARobotThatStandsStill) {
    Play();
    ASSERT_TRUE(WaitUntil([&] { return Touchable("Restart").has_value(); }, 40s));
    EXPECT_EQ(Hero().health, 0);
    EXPECT_FALSE(Touchable("Jump"));

    Tap("Restart");
    Wait(1s);
    EXPECT_EQ(Hero().health, SampleHero::FullHealth);
    EXPECT_TRUE(Touchable("Jump"));
}

TEST_F(Sample, APauseStopsTheRobotUntilItIsResumed) {
    Play();
    // W stays down through the pause, so the robot runs on after Resume without a new press.
    game->Key("W", true);
    Wait(0.5s);
    Tap("Pause");
    const Vec3 pausedAt = Hero().position;
    Wait(1s);
    EXPECT_EQ(Hero().position, pausedAt);
    Tap("Resume");
    Wait(0.2s);
    EXPECT_GT(Hero().position.z, pausedAt.z);
}

TEST_F(Sample, ThePauseLeadsHomeToTheMenu) {
    Play();
    Tap("Pause");
    Tap("Home");
    Wait(3.5s);
    EXPECT_TRUE(Touchable("Play"));
}

TEST_F(Sample, TwoRunsWithOneSeedAgreeWhetherDrawnAndHeardOrNot) {
    const auto first = PlayARound(7, false);
    EXPECT_TRUE(first == PlayARound(7, true));
    // Another seed must give another run, or the match above would prove nothing.
    EXPECT_FALSE(first == PlayARound(8, false));
}

TEST_F(Sample, ItIsHeardAndNothingClips) {
    Launch({.scene = "Sample"}, AudioOutput::Loopback);
    Drag("Horizontal", Forwards);
    Wait(8s);
    float peak = 0;
    for (Vec2 sample : audio_system::TakeMix())
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 1);
}

}  // namespace
