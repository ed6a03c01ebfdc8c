// The street props of the city, knocked over by the robot as a player would: running into a lamp up the
// street from where it starts.
#include "app/game.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "support/game_test.h"
#include "world/props/tree_physics.h"

namespace {

// A drag with negative y pushes the stick so that the robot runs towards greater z, the way
// NextProp searches.
constexpr Vec2 Forwards{0, -100};

class StreetProps : public GameTest {
protected:
    // The nearest of that name ahead, up the pavement that the robot stands on.
    static Ref<TreePhysics> NextProp(const std::string& name, Vec3 from) {
        Ref<TreePhysics> nearest;
        for (Object* root : RootObjects()) {
            root->ForEachInTree(Search::Active, [&](Object& each) {
                const Vec3 at = each.Position();
                // Keeps props within 4 to either side and at least 4 ahead: from z = 10, one at
                // 13.9 is passed over and one at 14 kept.
                if (each.Name() != name || std::abs(at.x - from.x) > 4 || at.z < from.z + 4) return;
                if (!nearest || at.z < nearest->Self().Position().z) nearest = each.Get<TreePhysics>();
            });
        }
        return nearest;
    }

    // Clears the velocity too, so that speed from before the move does not carry into the new
    // place.
    static void PutHero(Vec3 at) {
        const Ref<Object> hero = FindHeroModel();
        hero->SetPosition(at);
        hero->Get<Rigidbody>()->SetVelocity(Vec3(0));
    }

    static bool Drawn(const TreePhysics& prop) { return prop.Self().Get<Model>()->IsEnabled(); }
    static bool Solid(const TreePhysics& prop) { return prop.Self().Get<BoxCollider>()->IsEnabled(); }
};

TEST_F(StreetProps, ALampThatTheRobotRunsIntoTopplesVanishesAndStandsAgainOnceItIsFarAway) {
    Launch({.scene = "GamePlayMain"});
    Wait(.5s);
    const Ref<TreePhysics> lamp = NextProp("Lamp", Hero().position);
    ASSERT_TRUE(lamp);
    // Taken before the knock, as the lamp moves once hit; the last checks compare against it.
    const Vec3 foot = lamp->Self().Position();
    EXPECT_TRUE(lamp->RBody->IsKinematic()) << "a standing lamp is held, and costs the physics nothing";
    PutHero(foot - Vec3(0, 0, 4));
    Wait(.2s);

    Drag("Horizontal", Forwards);
    ASSERT_TRUE(WaitUntil([&] { return lamp->Once; }, 3s)) << "the robot runs into it";
    Wait(.5s);
    // Drag leaves the finger down, so the robot keeps pushing until this lifts it.
    game->Touch(0, TouchPhase::Up, {0, 0});
    Wait(1s);
    // The angle is 0 for an upright lamp and 90 for one lying flat, so a lamp pushed along upright
    // would fail.
    EXPECT_GT(Angle(lamp->Self().Up(), axis::Up), 45.f) << "it topples rather than sliding";
    Wait(2s);
    // By now about 3.5 s have passed since Once was seen.
    EXPECT_TRUE(lamp->Hit);
    EXPECT_FALSE(Drawn(*lamp) || Solid(*lamp));

    PutHero(foot + Vec3(0, 0, 120));
    Wait(.2s);
    EXPECT_FALSE(lamp->Once || lamp->Hit);
    EXPECT_THAT(lamp->Self().Position(), IsNear(foot));
    EXPECT_THAT(lamp->Self().Up(), IsNear(axis::Up));
    EXPECT_TRUE(Drawn(*lamp) && Solid(*lamp));
    EXPECT_EQ(game->ErrorCount(), 0);
}

}  // namespace
