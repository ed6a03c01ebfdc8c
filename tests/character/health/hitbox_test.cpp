/*
 * Switches a hitbox on the hero's fist on and off among three targets, then reads healths and
 * velocities. The fist is at (0, 1, 1) with a radius of 1 and the targets stand inside it from the
 * start, so what happens depends on the switches and not on movement.
 */
#include "character/health/hitbox.h"

#include "character/hero_rig.h"

namespace {

using Zorvik::Health;
using Zorvik::Hitbox;

class Hitboxes : public HeroRig {
protected:
    Hitboxes() {
        AddTarget("Dummy", {0, 1, 1.5f}, true, 1);
        // Two colliders on one Health, to show that a receiver is hit once and not once for each
        // collider.
        AddTarget("Twin", {0.8f, 1, 1.2f}, true, 2);
        AddTarget("Post", {-0.8f, 1, 1.2f}, false, 1);
        Step();
    }

    Object& AddTarget(const char* name, Vec3 at, bool body, int colliders) {
        return AddObject(name, [=](Object& target) {
            target.SetPosition(at).SetLayer(layers::Characters);
            target.Add<Health>();
            for (int i = 0; i < colliders; ++i) target.Add<BoxCollider>(Vec3(0.4f), Vec3(0, 0.1f * i, 0));
            // Without gravity, the velocity read later comes from the hit alone.
            if (body) target.Add<Rigidbody>(2.f).SetGravity(false);
        });
    }

    float HealthOf(const char* name) const { return FindNamed(name)->Get<Health>()->currentHealth; }
    // The order is Dummy, Twin, Post, hero, and the expected lists rely on it.
    std::vector<float> Healths() const {
        return {HealthOf("Dummy"), HealthOf("Twin"), HealthOf("Post"), hero.health.currentHealth};
    }

    // On a body of its own, so that it meets the hero's capsule too.
    Hitbox& AddFist() const {
        Object& fist = hero.rig.AddChild("Fist", [](Object& fist) {
            fist.SetLocalPosition({0, 1, 1});
            fist.Add<Rigidbody>().MakeKinematic();
            // Starts disabled; EnableHitbox is what turns it on.
            fist.Add<SphereCollider>(1.f).MakeTrigger().Disable();
            auto& hitbox = fist.Add<Hitbox>();
            hitbox.collider = fist.Get<Collider>();
            hitbox.isSuperKick = true;
        });
        return *fist.Get<Hitbox>();
    }

    // Must stay above hitbox: members are initialised in this order, and AddFist hangs the fist on
    // the hero's rig.
    const Hero hero = AddHero({});
    Hitbox& hitbox = AddFist();
};

TEST_F(Hitboxes, EachActivationHitsEachReceiverOnceAndNeverItsOwner) {
    EXPECT_EQ(hitbox.ownHitable.Ptr(), &hero.health);
    EXPECT_EQ(hitbox.heroc.Ptr(), &hero.hub);
    Wait(0.1s);
    EXPECT_THAT(Healths(), testing::Each(100)) << "switched off";

    hitbox.EnableHitbox(true);
    // Long enough for several physics steps, yet each target loses 10 only once.
    Wait(0.2s);
    EXPECT_THAT(Healths(), testing::ElementsAre(90, 90, 90, 100));
    EXPECT_EQ(hitbox.ihitables.size(), 3);

    // Emptying the list of those already hit is what lets the next activation hurt them again,
    // from 90 to 80.
    hitbox.DisableHitbox();
    EXPECT_TRUE(hitbox.ihitables.empty());
    hitbox.EnableHitbox(true);
    Wait(0.2s);
    EXPECT_THAT(Healths(), testing::ElementsAre(80, 80, 80, 100));
    hitbox.EnableHitbox(false);
    EXPECT_FALSE(hitbox.collider->IsEnabled());
}

TEST_F(Hitboxes, ItKnocksBodiesAwayFromTheHeroAndUp) {
    hitbox.damage = 5;
    hitbox.force = 3;
    hitbox.EnableHitbox(true);
    Step();
    Wait(0.1s);
    const Object& dummy = *FindNamed("Dummy");
    // The hero stands at the origin, so Dummy's position is also the direction away from it, about
    // (0, 0.55, 0.83).
    const Vec3 away = Normalized(Vec3(0, 1, 1.5f));
    const Vec3 velocity = dummy.Get<Rigidbody>()->Velocity();
    EXPECT_NEAR(velocity.z, away.z * 3 + away.z * 3 * 0.02f, 0.05f);
    // With a force of 3 the push gives about 1.66 and the lift 1.23, so roughly 2.90 upwards. The
    // mass of 2 plays no part in the sum.
    EXPECT_NEAR(velocity.y, away.y * 3 + (away.y + 20) * 3 * 0.02f, 0.05f) << "the push and one step of lift";
    EXPECT_GT(Length(dummy.Get<Rigidbody>()->AngularVelocity()), 0);
    EXPECT_EQ(FindNamed("Post")->Position(), Vec3(-0.8f, 1, 1.2f)) << "no body, no knock-back";
    EXPECT_EQ(HealthOf("Post"), 95);
}

TEST_F(Hitboxes, WithoutTheKickSwitchItDealsNothing) {
    hitbox.isSuperKick = false;
    hitbox.EnableHitbox(true);
    Wait(0.2s);
    EXPECT_THAT(Healths(), testing::Each(100));
    EXPECT_EQ(FindNamed("Dummy")->Get<Rigidbody>()->Velocity(), Vec3(0));
}

TEST_F(Hitboxes, AKickHelperIsAskedToHoldStillAndItsBodyFreed) {
    struct Helper : Component, Zorvik::IKickHelper {
        void PauseForAWhile() override { ++pauses; }
        int pauses = 0;
    };
    Object& parked = AddTarget("Parked", {0, 1, 0.5f}, true, 1);
    Helper& helper = parked.Add<Helper>();
    // A kinematic body does not answer to forces, so the upward velocity below also shows that it
    // was freed in time.
    parked.Get<Rigidbody>()->MakeKinematic();
    hitbox.EnableHitbox(true);
    Wait(0.1s);
    EXPECT_EQ(helper.pauses, 1);
    EXPECT_FALSE(parked.Get<Rigidbody>()->IsKinematic());
    EXPECT_GT(parked.Get<Rigidbody>()->Velocity().y, 0);
}

}  // namespace
