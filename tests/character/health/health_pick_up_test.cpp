/*
 * Brings a health pick-up and a walker together, or keeps them apart, and reads the outcome from
 * the play manager's health and flag and from whether the pick-up still shows. The hero starts at
 * z -5 and a pick-up at z 5 is out of its reach, so contact happens only where a test arranges it.
 */
#include "character/health/health_pick_up.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/tags.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace {

class PickUps : public CityTest {
protected:
    PickUps() {
        Begin();
        hero = AddWalker("Hero", tags::Player, {0, 0, -5});
        Manager().Health = 100;
        Manager().HealthReviveParticles = AddHiddenObject("Revive");
        Manager().HealthPickUpActive = true;
        // Makes the hero the model of the first form's record; the burst is later expected at its
        // position.
        AddObject("Forms").Add<TransformationAnimationManager>().PlayerData[0].PlayerModel = hero;
        Step();
    }

    // The tag is the caller's and the body is the same for each walker, so a bystander differs
    // from the hero only in tag and place.
    static Object& AddWalker(const char* name, const char* tag, Vec3 at) {
        return AddObject(name, [tag, at](Object& walker) {
            walker.SetTag(tag).SetPosition(at);
            walker.Add<Rigidbody>().MakeKinematic();
            walker.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
        });
    }

    // The default lifetime of 30 s is far longer than the tests that use it run, so there only a
    // touch can end the pick-up.
    static HealthPickUp& AddPickUp(Vec3 at, float lifetime = 30) {
        return AddObject("PickUp",
                         [at, lifetime](Object& object) {
                             object.SetPosition(at).Add<SphereCollider>(0.5f, Vec3(0, 0.5f, 0)).MakeTrigger();
                             auto& pickUp = object.Add<HealthPickUp>();
                             pickUp.HealthPoints = 40;
                             pickUp.AutoDestructTime = lifetime;
                         })
            .Get<HealthPickUp>()
            .
            operator*();
    }

    // Made once the city stands.
    Ref<Object> hero;
};

TEST_F(PickUps, TheHeroTakesItAndHealsWithABurstOnItsModel) {
    HealthPickUp& pickUp = AddPickUp({0, 0, 5});
    Object& walker = AddWalker("Walker", tags::NPC, {0, 0, 5});
    Step(3);
    EXPECT_TRUE(pickUp.Self().IsActive()) << "only the hero takes it";
    EXPECT_EQ(Manager().Health, 100);
    // Out of the way before the hero arrives, so the rise from 100 to 140 can only be the hero's.
    walker.Hide();

    hero->SetPosition({0, 0, 5});
    Step(3);
    EXPECT_EQ(Manager().Health, 140);
    EXPECT_FALSE(Manager().HealthPickUpActive);
    EXPECT_TRUE(Manager().HealthReviveParticles->IsActive());
    EXPECT_THAT(Manager().HealthReviveParticles->Position(), IsNear(Vec3(0, 0, 5)));
    EXPECT_FALSE(pickUp.Self().IsActive());
    EXPECT_FALSE(pickUp.PickedUp) << "ready for its pool";
}

TEST_F(PickUps, WithoutTheBurstItStillHealsAndSaysSo) {
    Manager().HealthReviveParticles = nullptr;
    AddPickUp({0, 0, -5});
    Step(3);
    EXPECT_EQ(Manager().Health, 140);
    EXPECT_THAT(Log::Take(Log::Level::Debug), testing::Contains("-NO HEALTH REGENERATION PARTICLES EXIST-"));
}

TEST_F(PickUps, UntouchedItGivesItselfUpAndAPooledOneGetsItsWholeTimeAgain) {
    HealthPickUp& pickUp = AddPickUp({0, 0, 5}, 2);
    Wait(1.5s);
    pickUp.Self().Hide();
    pickUp.Self().Show();
    // Set again so that the false read at the end must come from the second life running out.
    Manager().HealthPickUpActive = true;
    // At 2.5 s in all, the first life's 2 s have passed but the second life is only 1 s old; the
    // next wait takes it to 2.2 s.
    Wait(1s);
    EXPECT_TRUE(pickUp.Self().IsActive()) << "the first life's call is gone";
    Wait(1.2s);
    EXPECT_FALSE(pickUp.Self().IsActive());
    EXPECT_FALSE(Manager().HealthPickUpActive);
    EXPECT_EQ(Manager().Health, 100);
}

}  // namespace
