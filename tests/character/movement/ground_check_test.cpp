/*
 * Drops heroes that have just the ground check a few centimetres above various surfaces and runs
 * single physics steps. It then reads the hub's grounded flag and normal, the height the rig was
 * set to, the animator's flag and the event sent out.
 */
#include "character/hero_rig.h"
#include "support/probe.h"

namespace {

using Zorvik::CheckGrounded;

class GroundCheck : public HeroRig {
protected:
    Hero AddStander(Vec3 at) {
        return AddHero({.at = at, .abilities = [](Object& rig, auto& list) {
                            Listed<CheckGrounded>(rig, list).groundedLayerMask = layers::Walkable;
                        }});
    }
};

TEST_F(GroundCheck, ItStandsTheRigOnWhatItMeetsAndTellsEveryStep) {
    Probe& listener = AddObject("Listener").Add<Probe>();
    std::vector<bool> heard;
    // The event belongs to the class, not to a hero, so the listener can be added before the hero
    // exists and hear its first step. One step and then two more make the three entries expected.
    CheckGrounded::onGroundedEvent.Add(listener, [&](bool grounded) { heard.push_back(grounded); });
    const Hero hero = AddStander({0, 0.15f, 0});
    Frame(0.02);
    EXPECT_TRUE(hero.hub.isGrounded);
    EXPECT_EQ(hero.rig.Position().y, 0) << "a free fall would have taken it 2 mm down";
    EXPECT_EQ(hero.hub.groundNormal, axis::Up);
    Frame(0.04);
    EXPECT_THAT(heard, testing::ElementsAre(true, true, true));
    EXPECT_TRUE(hero.animator.GetBool("isGrounded"));
}

TEST_F(GroundCheck, ItFeelsOnlyAsFarAsTheHubSays) {
    const Hero hero = AddStander({0, 0.18f, 0});
    Frame(0.02);
    EXPECT_TRUE(hero.hub.isGrounded);

    // The first check has already set the rig down, so it is lifted again before the reach is cut
    // to 0.1, less than the 0.18 gap.
    hero.rig.SetPosition({0, 0.18f, 0});
    hero.hub.groundCheckDistance = 0.1f;
    Frame(0.02);
    EXPECT_FALSE(hero.hub.isGrounded);
    EXPECT_GT(hero.rig.Position().y, 0.15f);
    EXPECT_FALSE(hero.animator.GetBool("isGrounded"));
}

TEST_F(GroundCheck, ASlopeGivesItsNormalAndOtherLayersAreNoGround) {
    AddObject("Ramp", [](Object& ramp) {
        ramp.SetLayer(layers::Buildings).SetPosition({10, 3, 0}).SetWorldEuler({0, 0, 20});
        // Half the thickness downwards puts the top face through the object's own position, so at
        // x = 10 the tilted surface is at y = 3 and the hero starts 5 cm above it.
        ramp.Add<BoxCollider>(Vec3(4, 0.2f, 4), Vec3(0, -0.1f, 0));
    });
    AddObject("Zone", [](Object& zone) {
        zone.SetLayer(layers::Zone).SetPosition({-10, 3, 0});
        zone.Add<BoxCollider>(Vec3(4, 0.2f, 4), Vec3(0, -0.1f, 0));
    });
    const Hero onRamp = AddStander({10, 3.05f, 0});
    const Hero onZone = AddStander({-10, 3.05f, 0});
    Frame(0.02);
    EXPECT_TRUE(onRamp.hub.isGrounded);
    EXPECT_THAT(onRamp.hub.groundNormal, IsNear(Euler(0, 0, 20) * axis::Up));
    EXPECT_FALSE(onZone.hub.isGrounded);
    EXPECT_EQ(onZone.hub.groundNormal, axis::Up);
}

TEST_F(GroundCheck, SwitchedOffItLeavesTheHubAlone) {
    const Hero hero = AddStander({0, 0.15f, 0});
    hero.Ability<CheckGrounded>().isAbilityActive = false;
    Frame(0.02);
    EXPECT_FALSE(hero.hub.isGrounded);
    EXPECT_GT(hero.rig.Position().y, 0.1f);
}

}  // namespace
