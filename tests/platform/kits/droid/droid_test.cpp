/*
 * Checks a hovering gunner against a simulated world: patrol with no enemy in view, approach and
 * timed fire, and a detour round a wall. The fixture puts the droid at the origin and its target
 * 40 m ahead, and its fire hook stores the aim of a shot instead of launching anything. Tests then
 * move the target, let time run and read positions and the stored aims.
 */
#include "platform/kits/droid/droid.h"

#include "platform/physics/collider.h"
#include "support/platform_test.h"

namespace {

class Droids : public PlatformTest {
protected:
    Droids() {
        Object& body = AddObject("Droid").SetPosition({0, 0, 0});
        Object& muzzle = body.AddChild("Muzzle").SetLocalPosition({0, 0, 0.5f});
        droid = &body.Add<Droid>();
        droid->Muzzle = muzzle;
        droid->FireHook = [this](Object& from, Vec3 aim) {
            // One entry is added per shot, so the size of the list serves as the shot count.
            EXPECT_EQ(&from, droid->Muzzle.Ptr());
            aims.push_back(aim);
        };
        target = &AddObject("Target").SetPosition({0, 0, 40});
        droid->Target = target;
        Step();
    }

    Droid* droid;
    Object* target;
    std::vector<Vec3> aims;
};

TEST_F(Droids, ADroidPatrolsNearHomeUntilItsTargetComesIntoSight) {
    Wait(10s);
    EXPECT_TRUE(aims.empty());
    EXPECT_LE(Length(Flat(droid->Position())), droid->PatrolRadius + 0.1f);
    EXPECT_NEAR(droid->Position().y, droid->HoverHeight, 0.01f);
}

TEST_F(Droids, ADroidInSightTurnsClosesAndFiresAtItsTargetOnItsClock) {
    target->SetPosition({20, 0, 0});
    Wait(6s);
    EXPECT_NEAR(Distance(Flat(droid->Position()), Flat(target->Position())), droid->StandOffDistance, 1.1f);
    ASSERT_GE(aims.size(), 5u);
    const Vec3 aim = aims.back();
    // A dot product above 0.99 between unit vectors keeps the aim within about 8 degrees of the
    // line from muzzle to target.
    EXPECT_GT(Dot(aim, Normalized(target->Position() - droid->Muzzle->Position())), 0.99f);

    const size_t before = aims.size();
    Wait(droid->SecondsBetweenShots * 4s);
    // Four whole periods must add exactly four shots, wherever in its period the clock stood at
    // the start.
    EXPECT_EQ(aims.size() - before, 4u);
}

TEST_F(Droids, ADroidSlidesAlongAWallInItsWayAndRoundItsEndWithoutPassingThrough) {
    // From x -30 to 4 across its way, 3 m ahead; the target stands beyond its end.
    AddObject("Wall").SetPosition({-13, 0, 3}).Add<BoxCollider>(Vec3(34, 10, 1));
    droid->Obstacles = LayerMask{layers::Default};
    target->SetPosition({14, 0, 16});
    float nearest = Infinity;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const Vec3 at = droid->Position();
        // Distance from the wall's footprint, x -30 to 4 and z 2.5 to 3.5; an axis inside its span
        // counts 0. At (6, 3) dx is 2 and dz 0, so the distance is 2.
        const float dx = std::max({0.f, at.x - 4, -30 - at.x}),
                    dz = std::max({0.f, 2.5f - at.z, at.z - 3.5f});
        nearest = std::min(nearest, Length(Vec2(dx, dz)));
    }
    EXPECT_GT(nearest, droid->Radius - 0.02f) << "its body kept clear of the wall";
    EXPECT_NEAR(Distance(Flat(droid->Position()), Flat(target->Position())), droid->StandOffDistance, 1.1f)
        << "it came round";
}

}  // namespace
