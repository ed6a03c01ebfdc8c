/*
 * Checks rays, swept shapes and overlaps against small scenes built with the fixture's helpers. An
 * empty ray starts at the origin and runs along +z, so many targets stand on that axis and their
 * distances can be read off their positions. Most queries run with no step after the scene is
 * built or changed, so they must see objects as they stand at that moment. Small helpers turn
 * results into names, and one sends a sphere, a box and a capsule down the same path so that all
 * three face the same expectation.
 */
#include "physics_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Queries = PhysicsTest;

// A miss becomes a name too, so a failed comparison prints something readable instead of reading
// an empty optional.
std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->Self().Name() : "nothing";
}

// Keeps the order of the results, since the overlap test checks that as well.
std::vector<std::string> NamesOf(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Self().Name());
    return names;
}

// Each reaches `radius` ahead of its centre along any axis.
std::vector<std::optional<RaycastHit>> CastEachShape(const Ray& path, float radius) {
    // A short vector square to the path, so the capsule's two ends travel side by side and add
    // nothing to its reach ahead. A path along (1, 1, 1) would make the cross product zero and
    // must not be passed.
    const Vec3 across = Normalized(Cross(path.direction, Vec3(1, 1, 1))) * 0.1f;
    return {Physics::SphereCast(path, radius, 500), Physics::BoxCast(path, Vec3(2 * radius), NoRotation, 500),
            Physics::CapsuleCast(path.origin - across, path.origin + across, radius, path.direction, 500)};
}

TEST_F(Queries, CastsAgainstHugeBoxesAreExact) {
    AddGround();
    AddBox("Tower", {250, 45, 250}, {30, 90, 30});
    const struct {
        Ray path;
        float distance;
    } cases[] = {{{{-311.3f, 2, 297.7f}, Down}, 2},
                 {{{0.3f, 400, 0.1f}, Down}, 400},
                 {{{5, 88, 263}, axis::Right}, 230}};
    // In the last case the tower's face is at x = 250 - 15 = 235, which is 230 from the start at x
    // = 5.
    for (const auto& [path, distance] : cases) {
        const auto ray = Physics::Raycast(path);
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->distance, distance);
        EXPECT_EQ(ray->normal, -path.direction);
        for (const auto& hit : CastEachShape(path, 0.6f)) {
            ASSERT_TRUE(hit);
            // A shape's centre stops one radius short of the ray's hit, for example at 229.4
            // instead of 230.
            EXPECT_NEAR(hit->distance, distance - 0.6f, 1e-4);
            EXPECT_THAT(hit->normal, IsNear(-path.direction, 1e-4f));
            // A flat face can touch anywhere on its area, so the point only has to lie in the same
            // plane as the ray's.
            EXPECT_NEAR(Dot(hit->point - ray->point, path.direction), 0, 1e-4);
        }
    }
}

TEST_F(Queries, ACastIgnoresWhatItStartsInside) {
    AddBox("Box", {}, Vec3(4));
    AddBall("Ball", {}, 3);
    AddObject("Capsule").Add<CapsuleCollider>(2.f, 6.f);
    AddBox("Wall", {0, 0, 10});
    EXPECT_EQ(NameOf(Physics::Raycast({})), "Wall");
    EXPECT_EQ(Physics::RaycastAll({}).size(), 1u);
    for (const auto& hit : CastEachShape({}, 0.5f)) EXPECT_EQ(NameOf(hit), "Wall");
    // The sphere's front is at z = -3.2 + 0.5 = -2.7, already past the ball's surface at -3, so
    // the ball is skipped and the box's face at -2 counts.
    EXPECT_EQ(NameOf(Physics::SphereCast({{0, 0, -3.2f}}, 0.5f, 20)), "Box") << "its edge is inside the ball";
}

TEST_F(Queries, CastsHitTriggersButNotTheZoneLayer) {
    Object& enemy = AddObject("Enemy").SetPosition({0, 0, 20});
    Collider& solid = enemy.Add<CapsuleCollider>(0.5f, 2.f);
    Collider& range = enemy.Add<SphereCollider>(15.f).MakeTrigger(layers::Zone);
    Collider& pickUp = AddBall("PickUp", {0, 0, 10}).MakeTrigger();

    // The range begins nearer, at 20 - 15 = 5, but its layer is left out unless the mask asks for
    // it.
    EXPECT_EQ(Physics::Raycast({})->collider.Ptr(), &pickUp);
    EXPECT_EQ(Physics::Raycast({}, 100, {.triggers = false})->collider.Ptr(), &solid);
    EXPECT_EQ(Physics::Raycast({}, 100, {LayerMask::All()})->collider.Ptr(), &range);
    // The line ends at 9, short of the pick-up's surface at 9.5, and the range it has entered does
    // not count.
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 9}));
    const auto hits = Physics::RaycastAll({}, 100, {LayerMask::All()});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_THAT(Vec3(hits[0].distance, hits[1].distance, hits[2].distance), IsNear(Vec3(5, 9.5f, 19.5f)));

    constexpr Layer Enemies{5};
    enemy.SetLayer(Enemies);
    // The range keeps the layer it was given as a trigger. Had it followed the object, it would be
    // hit first.
    EXPECT_EQ(Physics::Raycast({}, 100, {Enemies})->collider.Ptr(), &solid);
}

TEST_F(Queries, EveryChangeIsSeenAtOnce) {
    Object& parent = AddObject("Parent");
    auto& box = parent.AddChild("Box").SetLocalPosition({0, 0, 5}).Add<BoxCollider>();
    parent.Add<Rigidbody>();
    // A miss reads as -1, which no real hit can return.
    const auto distance = [] { return Physics::Raycast({}).value_or(RaycastHit{.distance = -1}).distance; };

    EXPECT_FLOAT_EQ(distance(), 4.5f);
    parent.Move({0, 0, 100});
    EXPECT_FLOAT_EQ(distance(), 104.5f);
    parent.SetLocalScale(Vec3(2));
    // The parent's scale doubles both the offset and the size: 100 + 10 - 1 = 109.
    EXPECT_FLOAT_EQ(distance(), 109);
    box.SetSize({1, 1, 3});
    box.SetCenter({0, 0, 1});
    // The near face stays put on purpose: the centre moves to 112 while the half depth grows to 3.
    // The bounds below show that the change did arrive.
    EXPECT_FLOAT_EQ(distance(), 109);
    EXPECT_THAT(box.WorldBounds().Size(), IsNear(Vec3(2, 2, 6)));
    parent.Turn({0, 180, 0});
    // The half turn puts the box on the other side of its parent: 100 - 12 - 3 = 85.
    EXPECT_FLOAT_EQ(distance(), 85);
    parent.Hide();
    EXPECT_EQ(distance(), -1);
    parent.Move({0, 0, -50});
    // A hidden collider can't be hit but still answers for its own shape, at its moved place.
    EXPECT_THAT(box.ClosestPoint({}), IsNear(Vec3(0, 0, 35)));
    parent.Show();
    EXPECT_FLOAT_EQ(distance(), 35);
}

TEST_F(Queries, ALateStepSeesTruePosesNotSmoothedOnes) {
    Collider& ball = AddBall("Ball", {0, 0, 10});
    Floating(ball).SetVelocity({0, 0, 50});
    float shown = 0;
    float found = 0;
    ball.Self().Add<Probe>().onLateUpdate = [&] {
        shown = ball.Position().z;
        // Writing the rotation in the late update must not push the smoothed position back into
        // the body.
        ball.Self().Turn({0, 10, 0});
        // The ray stops at the ball's surface, so its radius is added to get the centre.
        found = Physics::Raycast({})->distance + 0.5f;
    };
    Step(4);
    EXPECT_NEAR(found, ball.Position().z, 1e-3);
    EXPECT_LT(shown, found - 0.1f);
}

TEST_F(Queries, OverlapsComeNearestFirst) {
    AddBall("Far", {4, 0, 0});
    AddBall("Corner", {4.5f, 4.5f, 0});
    AddBox("Long", {0, 0, 51.5f}, {1, 1, 100});
    AddBall("Near", {0, -1, 0});
    AddBall("Twin", {-4, 0, 0});
    AddBall("Range", {}, 30).MakeTrigger(layers::Zone);

    // Nearness goes by surface, not centre: Long is centred 51.5 away but begins at 1.5. Far and
    // Twin tie at 3.5 and come in the order they were added. Corner's surface is 5.86 away,
    // outside the sphere but inside the box below.
    EXPECT_THAT(NamesOf(Physics::OverlapSphere({}, 5)), ElementsAre("Near", "Long", "Far", "Twin"));
    EXPECT_THAT(NamesOf(Physics::OverlapBox({}, Vec3(10))),
                ElementsAre("Near", "Long", "Far", "Twin", "Corner"));
    // The turn lays the long side along x, from -4 to 4. Near's top is at -0.5, below the box's
    // 0.1.
    EXPECT_THAT(NamesOf(Physics::OverlapBox({}, {0.2f, 0.2f, 8}, Euler(0, 90, 0))),
                ElementsAre("Far", "Twin"));
    // Measured from the capsule's middle at (4, 3, 0), Corner is about 1.08 away and Far 2.5.
    EXPECT_THAT(NamesOf(Physics::OverlapCapsule({4, 0, 0}, {4, 6, 0}, 0.2f)), ElementsAre("Corner", "Far"));
    EXPECT_TRUE(Physics::CheckBox({0, 0, 50}, Vec3(0.1f))) << "wholly inside";
    EXPECT_FALSE(Physics::CheckSphere({0, 10, 0}, 1));
}

TEST_F(Queries, AMeshIsASkinThatFollowsItsObject) {
    Object& ramp = AddObject("Ramp").SetLocalEuler({-45, 0, 0}).SetLocalScale(Vec3(3));
    ramp.Add<MeshCollider>(TiledFloor(4));
    const Vec3 normal = Normalized(Vec3(0, 1, -1));

    // The tilted floor is the plane y = z, so the ray meets it at y = 5. At x = 11 it hits only
    // because the scale widens the mesh from 4 to 12.
    const auto ray = Physics::Raycast({{11, 20, 5}, Down});
    ASSERT_TRUE(ray);
    EXPECT_THAT(ray->point, IsNear(Vec3(11, 5, 5)));
    EXPECT_THAT(ray->normal, IsNear(normal));
    EXPECT_NEAR(Physics::SphereCast({normal * 5.f, -normal}, 1, Infinity)->distance, 4, 1e-3);
    // Only the front of a triangle can be hit, so a ray from below passes through.
    EXPECT_FALSE(Physics::Raycast({{11, -20, 5}, axis::Up}));
    EXPECT_TRUE(Physics::CheckSphere(normal, 1.1f));
    EXPECT_FALSE(Physics::CheckSphere(normal, 0.9f));

    ramp.Add<Rigidbody>();
    // Several steps, but one error: the complaint must not repeat with each step.
    Simulate(3);
    ExpectOneError("mesh collider");
}

TEST_F(Queries, NonsenseFindsNothing) {
    AddGround();
    EXPECT_FALSE(Physics::Raycast({axis::Up, {}}));
    EXPECT_FALSE(Physics::Raycast({axis::Up, Down}, -5));
    EXPECT_FALSE(Physics::Raycast({axis::Up, Vec3(NAN)}));
    // With one error expected, the zero direction and the negative length before it must have been
    // turned down silently.
    ExpectOneError("not finite");
    EXPECT_THAT(Physics::OverlapSphere(Vec3(NAN), 1), IsEmpty());
    ExpectOneError("not finite");
}

}  // namespace
