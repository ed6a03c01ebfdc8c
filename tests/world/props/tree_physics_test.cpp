/*
 * Knocks over street props in a small physics scene and checks how they fall, vanish and come
 * back; shorter tests try a guide's arrows and the route holder's single instance. The constructor
 * lays the ground, the hero and a form record that points at him. The prop tests then add one
 * prop, drive the hero into it and let time pass, reading the prop's flags along with its
 * collider, model and place.
 */
#include "world/props/tree_physics.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/tags.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "world/props/activate_arrows.h"
#include "world/props/nav_mesh_path_creator.h"

namespace {

class Props : public CityTest {
protected:
    Props() {
        Begin();
        AddObject("Ground").Add<BoxCollider>(Vec3(400, 1, 400), Vec3(0, -0.5f, 0));
        hero = AddObject("Hero", [](Object& hero) {
            hero.SetTag(tags::Player).SetPosition({0, 0, -20});
            // A body of its own, as the robot's is: a held prop hears only what moves.
            hero.Add<Rigidbody>().SetGravity(false).SetConstraints(Freeze::Tilt);
            hero.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
        });
        AddObject("Forms").Add<TransformationAnimationManager>().PlayerData[0].PlayerModel = hero;
    }

    TreePhysics& AddProp(bool stall) {
        Object& prop = AddObject(stall ? "Stall" : "Tree", [stall](Object& prop) {
            prop.SetPosition({0, 0, 0});
            // Light and top-heavy, as the city's are, so that a run carries it over.
            auto& body = prop.Add<Rigidbody>().SetMass(1);
            prop.Add<BoxCollider>(Vec3(0.6f, 5, 0.6f), Vec3(0, 2.5f, 0));
            // The box is 5 high with its middle at 2.5, so a centre of mass at 3 makes the prop
            // tip over readily when pushed.
            body.SetCenterOfMass({0, 3, 0});
            prop.Add<Model>(ModelData{});
            prop.Add<TreePhysics>().isStall = stall;
        });
        Step();
        return *prop.Get<TreePhysics>();
    }

    // Runs into it from the south and goes back.
    void Bump() {
        Rigidbody& body = *hero->Get<Rigidbody>();
        hero->SetPosition({0, 0, -2});
        // The capsule (radius 0.4) meets the box (half depth 0.3) at z = -0.7, so 1.3 m must be
        // covered, which takes 0.26 s at speed 5. The speed is set afresh before each step because
        // the contact would otherwise slow the hero.
        for (int step = 1; step <= 20; ++step) {
            body.SetVelocity({0, 0, 5});
            Step();
        }
        // Stopped before being moved away; a body still moving north could run from z = -20 into
        // the prop again during a later wait.
        body.SetVelocity(Vec3(0));
        hero->SetPosition({0, 0, -20});
    }

    static bool Solid(const TreePhysics& prop) { return prop.Self().Get<BoxCollider>()->IsEnabled(); }
    static bool Drawn(const TreePhysics& prop) { return prop.Self().Get<Model>()->IsEnabled(); }

    Ref<Object> hero;
};

TEST_F(Props, ATreeFallsVanishesAndStandsAgainOnceThePlayerIsFarAway) {
    TreePhysics& tree = AddProp(false);
    EXPECT_TRUE(tree.RBody->IsKinematic()) << "held until bumped";
    Bump();
    Wait(2s);
    EXPECT_TRUE(tree.Once);
    EXPECT_GT(Angle(tree.Self().Up(), axis::Up), 5.f) << "it tips over";
    EXPECT_TRUE(Drawn(tree));
    Wait(1.1s);
    EXPECT_TRUE(tree.Hit);
    EXPECT_FALSE(Drawn(tree));
    EXPECT_FALSE(Solid(tree));
    // Taken with the collider already off, when the ground no longer holds the prop up; a body
    // left to gravity would be far lower a second later.
    const Vec3 fallen = tree.Self().Position();
    Wait(1s);
    EXPECT_THAT(tree.Self().Position(), IsNear(fallen, 0.01f)) << "it does not sink through the street";

    // Two places 2 m apart bracket the restoring distance: at 98 the prop stays down, at 100 it is
    // back upright at the origin.
    hero->SetPosition({0, 0, 98});
    Step(2);
    EXPECT_TRUE(tree.Hit) << "still within reach";
    hero->SetPosition({0, 0, 100});
    Step(2);
    EXPECT_FALSE(tree.Once || tree.Hit);
    EXPECT_THAT(tree.Self().Position(), IsNear(Vec3(0, 0, 0)));
    EXPECT_THAT(tree.Self().Up(), IsNear(axis::Up));
    EXPECT_TRUE(Drawn(tree) && Solid(tree));
    EXPECT_TRUE(tree.RBody->IsKinematic());
}

TEST_F(Props, AStallStaysInSightButCanBeWalkedThroughUntilRestored) {
    TreePhysics& stall = AddProp(true);
    Bump();
    Wait(3.1s);
    EXPECT_TRUE(stall.Hit);
    EXPECT_TRUE(Drawn(stall));
    EXPECT_FALSE(Solid(stall));
}

TEST_F(Props, ASecondBumpBeforeTheRestoreChangesNothing) {
    TreePhysics& tree = AddProp(false);
    Bump();
    Wait(2s);
    Bump();
    Wait(1.1s);
    EXPECT_TRUE(tree.Hit);
    hero->SetPosition({0, 0, 0.2f});
    // Longer than the 3.1 s in which a first fall runs its course, so a second one would have had
    // time to show.
    Wait(4s);
    EXPECT_TRUE(tree.Hit) << "no second fall is scheduled while it is down";
    EXPECT_FALSE(Drawn(tree));
}

TEST_F(Props, AGuideHidesThePlayInterfaceAndShowsItsArrowsWhenItEnds) {
    Object& guide = AddHiddenObject("Guide");
    auto& arrows = guide.Add<ActivateArrows>();
    arrows.Arrows = AddHiddenObject("Arrows");
    // The checks look at the parent of the interface object, since that is what the guide switches
    // off and on.
    Object& screens = *Manager().UserInterface->Parent();
    guide.Show();
    EXPECT_FALSE(screens.IsShown());
    guide.Hide();
    EXPECT_TRUE(screens.IsShown());
    EXPECT_TRUE(arrows.Arrows->IsShown());
}

TEST_F(Props, TheFirstRouteHolderStaysTheOne) {
    NavMeshPathCreator& first = AddObject("Route").Add<NavMeshPathCreator>();
    AddObject("Route").Add<NavMeshPathCreator>();
    EXPECT_EQ(NavMeshPathCreator::Instance.Ptr(), &first);
    EXPECT_TRUE(first.wayPoint.empty());
}

}  // namespace
