#include "character/rope/climbing_sensors.h"

#include "core/layers.h"
#include "platform/physics/collider.h"
#include "support/platform_test.h"

namespace {

// A wall 0.5 m ahead of the hero's head and hip, unless it is moved away.
class ClimbingSensorsTest : public PlatformTest {
protected:
    ClimbingSensorsTest() {
        AddObject("Wall", [](Object& wall) {
            wall.SetLayer(layers::Buildings).SetPosition({0, 1, 1});
            wall.Add<BoxCollider>(Vec3(4, 2, 1));
        });
        AddObject("Hero", [this](Object& hero) {
            sensors = hero.Add<Zorvik::ClimbingSensors>();
            sensors->TopPoint = hero.AddChild("Head").SetLocalPosition({0, 1.8f, 0});
            sensors->BottomPoint = hero.AddChild("Hip").SetLocalPosition({0, 0.9f, 0});
            sensors->playerTransform = hero;
            sensors->HookLayerMask = layers::Buildings;
        });
        Step();
    }

    // Where the hero hangs: 0 in front of the wall, above it so that only the hip sees it, or away.
    enum Place { AtWall, AtTopEdge, Away };
    void Check(Place place) {
        const float heights[] = {0, 0.5f, 10};
        sensors->playerTransform->SetPosition({0, heights[place], 0});
        sensors->CheckWall(hasWall, climbToTop);
    }
    // How many checks away from the wall still report it.
    int BridgedChecks() {
        int bridged = 0;
        for (Check(Away); hasWall; Check(Away)) ++bridged;
        return bridged;
    }

    Ref<Zorvik::ClimbingSensors> sensors;
    bool hasWall = false;
    bool climbToTop = false;
};

TEST_F(ClimbingSensorsTest, OneBudgetOfTenChecksBridgesAllGapsUntilItRunsOut) {
    Check(AtWall);
    for (int i = 0; i < 6; ++i) {
        Check(Away);
        EXPECT_TRUE(hasWall);
    }
    Check(AtWall);
    EXPECT_EQ(BridgedChecks(), 4) << "what is left of the budget";
    Check(AtWall);
    EXPECT_EQ(BridgedChecks(), 10) << "a fresh budget";
}

TEST_F(ClimbingSensorsTest, APauseForgetsTheWall) {
    Check(AtWall);
    Wait(0.6s);
    Check(Away);
    EXPECT_FALSE(hasWall);
}

TEST_F(ClimbingSensorsTest, OnlyTheHipTouchingIsTheTopEdgeEvenWhileTheWallIsRemembered) {
    Check(AtWall);
    EXPECT_TRUE(hasWall);
    EXPECT_FALSE(climbToTop);
    Check(AtTopEdge);
    EXPECT_TRUE(climbToTop);
    EXPECT_TRUE(hasWall);
}

TEST_F(ClimbingSensorsTest, SwitchedOffForAJumpTheySeeNothingForASecond) {
    sensors->DisableSensorsForJumpOffTheWall();
    Check(AtWall);
    EXPECT_FALSE(hasWall);
    Wait(1.1s);
    Check(AtWall);
    EXPECT_TRUE(hasWall);
}

}  // namespace
