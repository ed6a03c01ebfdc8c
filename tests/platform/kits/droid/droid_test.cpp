#include "platform/kits/droid/droid.h"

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
    EXPECT_GT(Dot(aim, Normalized(target->Position() - droid->Muzzle->Position())), 0.99f);

    const size_t before = aims.size();
    Step(droid->FramesBetweenShots * 4);
    EXPECT_EQ(aims.size() - before, 4u);
}

}  // namespace
