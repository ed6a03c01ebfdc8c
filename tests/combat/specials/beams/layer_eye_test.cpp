/*
 * Holds down the laser button and checks the beam's damage, its two ends, and the conditions that
 * light it or put it out. The fixture hangs a hidden beam on the rig and hands it to the ability;
 * the tests then work through the key and the hub's flags. Results are read from the target's
 * health, the line's points and the recorded on and off events.
 */
#include "combat/specials/beams/beams_rig.h"
#include "combat/specials/beams/layer_eye_ability.h"
#include "gameplay/manager/game_manager.h"

namespace {

using Zorvik::EventManager;
using Zorvik::Health;
using Zorvik::LayerEyeAbility;

class LaserEye : public BeamsRig {
protected:
    LaserEye() {
        EventManager::onLazerAttackUpdated.Add(listener, &Listener::Heard);
        hero.hub.isGrounded = true;
        Step();
    }

    static void Eye(Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list) {
        Object& beam = rig.AddHiddenChild("Beam");
        beam.Add<LineRenderer>();
        auto& lazer = beam.Add<Lazer>();
        lazer.line = beam.Get<LineRenderer>();
        lazer.endParticel = beam.AddChild("End");
        // One point a hit, so the health that Burnt reports as lost is also the number of hits.
        lazer.lazerDamage = 1;
        Listed<LayerEyeAbility>(rig, list).actualLazer = lazer;
    }

    struct Listener : Tracked {
        std::vector<bool> heard;
        void Heard(bool attacking) { heard.push_back(attacking); }
    };

    float Burnt(const Object& target) const { return 100000 - target.Get<Health>()->currentHealth; }
    const Object& Beam() const { return *hero.rig.Find("Beam"); }

    Listener listener;
    const Hero hero = AddBeamsHero(Eye);
    LayerEyeAbility& eye = hero.Ability<LayerEyeAbility>();
};

TEST_F(LaserEye, ABeamHeldForASecondBurnsItsTargetFiftyTimesFromTheHeadToWhereTheCameraLooks) {
    const Object& target = AddDummy("Soldier", {0, 1.5f, 6});
    Hold("L");
    Step();
    const Vec3 head = hero.rig.Find("Head")->Position();
    // Taken once the beam has had its first step, so the difference covers just the second that
    // follows.
    const float before = Burnt(target);
    Wait(1s);
    EXPECT_NEAR(Burnt(target) - before, 50, 1);
    EXPECT_TRUE(Beam().IsActive());
    EXPECT_TRUE(hero.hub.lazerEyeActive);
    EXPECT_TRUE(hero.animator.GetBool(moves::LayerEye));
    const auto& points = Beam().Get<LineRenderer>()->Points;
    ASSERT_EQ(points.size(), 2);
    EXPECT_THAT(points[0], IsNear(head));
    // The ray runs along +z at height 2, and a box one unit deep centred at z 6 has its front at
    // 5.5.
    EXPECT_THAT(points[1], IsNear(Vec3(0, 2, 5.5f))) << "the camera's ray meets the front of the box";
    EXPECT_THAT(Beam().Find("End")->Forward(), IsNear(Normalized(head - points[1]))) << "it faces the eyes";

    Hold("L", false);
    Step(3);
    EXPECT_FALSE(Beam().IsActive());
    EXPECT_FALSE(hero.hub.lazerEyeActive);
    EXPECT_FALSE(hero.animator.GetBool(moves::LayerEye));
    EXPECT_THAT(listener.heard, testing::ElementsAre(true, false));
}

TEST_F(LaserEye, AimingAGunPutsItOutAtTheNextStepAndSaysSoOnce) {
    Hold("L");
    Step(3);
    hero.hub.isAiming = true;
    runtime->RunFrame(Time::PhysicsStep);
    EXPECT_FALSE(Beam().IsActive());
    EXPECT_FALSE(hero.hub.lazerEyeActive);
    // The key is still down, so these steps show that a blocked beam does not raise its event
    // again.
    Step(10);
    EXPECT_THAT(listener.heard, testing::ElementsAre(true, false));
}

TEST_F(LaserEye, ItBurnsInFlightButNotWhileFallingOrDead) {
    hero.hub.isGrounded = false;
    // The key stays down from here to the end, so the changes below come from flight and death,
    // not from a new press.
    Hold("L");
    Step(3);
    EXPECT_FALSE(hero.hub.lazerEyeActive) << "falling";
    hero.hub.isFlying = true;
    Step(3);
    EXPECT_TRUE(hero.hub.lazerEyeActive) << "flying";
    hero.health.ApplyDamage(1000, false);
    Step(3);
    EXPECT_FALSE(hero.hub.lazerEyeActive) << "dead";
}

TEST_F(LaserEye, TheGameManagersCancelPutsItOutUntilTheNextStep) {
    Hold("L");
    Step(3);
    GameManager::OnDisableAbility.Raise();
    // Read before any step runs: the cancel takes effect inside Raise.
    EXPECT_FALSE(eye.isDoingLazerAttack);
    EXPECT_FALSE(Beam().IsActive());
    Step();
    EXPECT_TRUE(Beam().IsActive()) << "the button is still held";
}

// With nothing within 100 of the camera, the beam runs 200 along the camera's ray.
TEST_F(LaserEye, PastItsAimItReachesOnlyWhatLiesOnTheRayWithinTwoHundred) {
    struct Case {
        float distance;
        bool burnt;
    };
    // The beam ends at z 196, 200 from a camera at z -4, in both cases. The boxes are 4 deep, so
    // their fronts are at 148 and 248: the first is burnt without shortening the beam, the second
    // is out of reach.
    for (const Case& c : {Case{150, true}, Case{250, false}}) {
        Object& far = AddDummy("Far", {0, 2, c.distance}, Vec3(4));
        Hold("L");
        Step(5);
        EXPECT_EQ(Burnt(far) > 0, c.burnt) << c.distance;
        EXPECT_THAT(Beam().Get<LineRenderer>()->Points.back(), IsNear(Vec3(0, 2, 196)));
        Hold("L", false);
        Destroy(far);
        Step();
    }
}

}  // namespace
