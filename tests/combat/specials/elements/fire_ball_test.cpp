/*
 * Follows a fire ball throw from the input press to the burst. The ability announces the throw, a
 * two-state animator lights the hands and then lets the balls go, and the balls come from a pool
 * and end in an ElementalHit. The fixture counts the announcements and completions of every hero
 * it adds, so a test that uses several heroes has to reset what it compares. One test leaves the
 * animator out and calls the throwing behaviour by hand, to decide how much time each frame
 * covers.
 */
#include "character/hub/state_call_backs.h"
#include "combat/specials/elements/element_rig.h"
#include "combat/specials/elements/elemental_hit.h"
#include "combat/specials/elements/fire_ball_ability.h"
#include "combat/specials/elements/fire_ball_call_backs.h"
#include "content/effects/specials/fire.h"
#include "core/events/event_manager.h"
#include "core/pools/object_pooler.h"
#include "core/pools/pool_ids.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/particle_system.h"
#include "support/probe.h"

namespace {

using Zorvik::FireBallAbility;
using Zorvik::InputModel;
using Zorvik::RobotController;

// Takes blows and counts them.
class Dummy : public Component, public Zorvik::IHitable {
public:
    int hits = 0;
    void ApplyDamage(float, bool fire) override {
        ++hits;
        // Holds the flag of the latest blow only; hits tells how many there were.
        burnt = fire;
    }
    bool burnt = false;
};

// A free function, because the fixture passes its result to the ElementRig constructor, before any
// member of FireBalls exists.
ResourceList FireBallPool() {
    return {{Zorvik::ObjectPooler::ResourceName, [] {
                 return std::make_unique<Zorvik::ObjectPooler>(
                     std::vector<Zorvik::Pool>{{pool_ids::FireBall, effects::ThrownFireBall, 4}});
             }}};
}

class FireBalls : public ElementRig {
protected:
    FireBalls() : ElementRig(FireBallPool()) {
        // The member initialisers at the end of the class have already run here, so listener and
        // starts are ready for use.
        Zorvik::EventManager::throwFireBallStarted.Add(listener, [this] { ++starts; });
    }

    // The raise lights the hands and goes on to the throw, as the robot's do.
    static AnimatorControllerPtr Throwing() {
        // The raise plays .2 s and the throw 1 s before Idle, about 1.2 s in all. The waits in the
        // tests are chosen against that length.
        return Controller([](ControllerBuilder& builder) {
            builder.State(moves::FireBall, Clip::Once(.2f))
                .Attach<Zorvik::AddFireToHands>()
                .Attach<Zorvik::CustomActionCallBack>()
                .To(moves::FireBallThrow);
            builder.State(moves::FireBallThrow, Clip::Once(1))
                .Attach<Zorvik::ThowFireBalls>()
                .Attach<Zorvik::CustomActionCallBack>()
                .To("Idle");
        });
    }

    Rig AddThrower() {
        const Rig rig = AddRig(
            [](Object& hero, Abilities& list) {
                auto& ability = hero.Add<FireBallAbility>();
                const std::vector<ParticleRecipe> flames{{.loop = true, .rate = 20}};
                // Side -1 gives the left hand at x = -.4 and side 1 the right hand at x = .4. The
                // conditional at the end of the loop yields a reference to the matching field, so
                // one body fills both.
                for (float side : {-1.f, 1.f}) {
                    Object& hand = hero.AddChild(side < 0 ? "LeftHand" : "RightHand");
                    hand.SetLocalPosition({.4f * side, 1.4f, .3f});
                    auto& particles = hand.Add<ParticleSystem>(flames);
                    // The flames must not start by themselves, or the check that the right hand is
                    // playing would pass without the raise having lit it.
                    particles.PlayOnEnable = false;
                    (side < 0 ? ability.leftHandCastSpell : ability.rightHandCastSpell) = particles;
                }
                list.push_back(ability);
            },
            Throwing());
        // The event belongs to this hero's ability, but the count is shared by all heroes added in
        // one test.
        Ability(rig).OnAttackComplete.Add(listener, [this] { ++completions; });
        return rig;
    }

    // Dereferences without a check, so the rig has to come from AddThrower.
    static FireBallAbility& Ability(const Rig& rig) { return *rig.hero.Get<FireBallAbility>(); }

    // The pool's balls that are out.
    static std::vector<Ref<Object>> Flying() {
        // Filters by what is shown, since a ball waiting in the pool is hidden. The order does not
        // tell which hand threw a ball, so callers tell the two apart by speed.
        std::vector<Ref<Object>> out;
        for (const Ref<Zorvik::ElementalHit>& ball : FindAllComponents<Zorvik::ElementalHit>())
            if (ball->Self().IsShown()) out.push_back(ball->Self());
        return out;
    }

    Probe& listener = AddObject("Listener").Add<Probe>();
    int starts = 0, completions = 0;
};

TEST_F(FireBalls, TheLeftBallFliesFirstAndFasterThenTheRightAtWhatTheCameraLooksAt) {
    const Rig rig = AddThrower();
    Press(rig.hub, &InputModel::fireBallThrowInput);
    EXPECT_EQ(starts, 1);
    Step(6);
    EXPECT_TRUE(rig.hub.customAction) << "a second throw waits";
    EXPECT_TRUE(Ability(rig).rightHandCastSpell->IsPlaying());
    // The custom action of the first throw is still set, so this press must change nothing and
    // starts stays at 1.
    Press(rig.hub, &InputModel::fireBallThrowInput);
    EXPECT_EQ(starts, 1);

    Step(18);
    const std::vector<Ref<Object>> balls = Flying();
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_EQ(completions, 1) << "after the left ball only";
    const Vec3 target{0, 2, 96};
    for (const Ref<Object>& ball : balls) {
        const Vec3 velocity = ball->Get<Rigidbody>()->Velocity();
        // Direction is measured from each ball's own position, so two balls from different places
        // must converge on one point. A cosine above .999 allows about 2.5 degrees of error.
        EXPECT_GT(Dot(Normalized(velocity), Normalized(target - ball->Position())), .999f);
    }
    const float left = Length(balls[0]->Get<Rigidbody>()->Velocity());
    const float right = Length(balls[1]->Get<Rigidbody>()->Velocity());
    // A force applied for one physics step gives a body of mass 1 a speed of force times step.
    // Matching the larger speed to the left hand's force is what shows that the left ball is the
    // faster.
    EXPECT_NEAR(std::max(left, right), FireBallAbility::LeftThrowForce * Time::PhysicsStep, 1);
    EXPECT_NEAR(std::min(left, right), FireBallAbility::RightThrowForce * Time::PhysicsStep, 1);

    // Longer than the 1.2 s of both states, so the throw has ended wherever it stood when the wait
    // began.
    Wait(1.5s);
    EXPECT_FALSE(rig.hub.customAction);
}

TEST_F(FireBalls, ALongFrameThrowsOneBallAndTheNextFrameTheOther) {
    const Rig rig = AddThrower();
    // This instance is separate from the one in the animator, and no step runs between the calls,
    // so only the times given here move it on.
    Zorvik::ThowFireBalls throws;
    throws.OnStateEnter(rig.animator, {moves::FireBallThrow, 0});
    throws.OnStateUpdate(rig.animator, {moves::FireBallThrow, .03f});
    EXPECT_TRUE(Flying().empty());
    // One update jumps from .03 to .2, far enough for both balls, as the repeated .2 below shows.
    // Still only the left one leaves: an update throws at most one ball, and the right one waits
    // for the next call.
    throws.OnStateUpdate(rig.animator, {moves::FireBallThrow, .2f});
    EXPECT_TRUE(throws.firedLeftHand);
    EXPECT_FALSE(throws.fireRightHand);
    EXPECT_EQ(completions, 1);
    throws.OnStateUpdate(rig.animator, {moves::FireBallThrow, .2f});
    EXPECT_TRUE(throws.fireRightHand);
    EXPECT_EQ(Flying().size(), 2u);
    // Both flags are set by now, and they hold back any further ball for the rest of the state.
    throws.OnStateUpdate(rig.animator, {moves::FireBallThrow, .5f});
    EXPECT_EQ(Flying().size(), 2u) << "two a throw";
}

TEST_F(FireBalls, OnTheGroundTheHeroTurnsToTheCameraInFlightHeThrowsAsHeIs) {
    struct Case {
        const char* what;
        // Alters the hub between its creation and the tick, so the ability sees the state together
        // with the input.
        std::function<void(RobotController&)> state;
        bool throws, turns;
    };
    const Case cases[] = {
        {"grounded", [](RobotController&) {}, true, true},
        {"flying", [](RobotController& hub) { hub.isGrounded = false, hub.isFlying = true; }, true, false},
        {"falling", [](RobotController& hub) { hub.isGrounded = false; }, false, false},
        {"aiming", [](RobotController& hub) { hub.isAiming = true; }, false, false},
        {"on the rope", [](RobotController& hub) { hub.isRopeActive = true; }, false, false},
        {"in a custom action", [](RobotController& hub) { hub.customAction = true; }, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new hero for each case, because the state set on the hub and the throw itself would
        // spill into the next one.
        const Rig rig = AddThrower();
        test.state(rig.hub);
        // Some speed to lose: an accepted throw brings the hero to exactly zero, a refused one
        // leaves him moving.
        rig.hero.Get<Rigidbody>()->SetVelocity({3, 0, 3});
        // The direction also points downwards, to show that the hero turns on the level. Had he
        // tilted along with it, his forward would give 1 / 1.044, about .96, against the x axis
        // and miss the tolerance of .01.
        Tick(rig.hub, {.strafeMoveDirection = {1, -.3f, 0}, .fireBallThrowInput = true});
        EXPECT_EQ(starts == 1, test.throws);
        EXPECT_EQ(Length(rig.hero.Get<Rigidbody>()->Velocity()) == 0, test.throws) << "stopped";
        // A hero who has not turned still faces along z, which gives 0 against the x axis.
        EXPECT_NEAR(Dot(rig.hero.Forward(), {1, 0, 0}), test.turns ? 1 : 0, .01f);
        Destroy(rig.hero);
        // Lets the destroyed hero leave the scene before the next one is added, and the shared
        // count goes back to zero with him.
        Step();
        starts = 0;
    }
}

TEST_F(FireBalls, ABallBurnsTheFirstBodyInItsWayAndBurstsButNeverTheHero) {
    const Rig rig = AddThrower();
    Object& enemy = AddObject("Enemy").SetPosition({0, 0, 12});
    // One metre wide and three high, broad enough to stand in the way of both balls although they
    // leave from different hands.
    enemy.Add<CapsuleCollider>(.5f, 3.f, Vec3(0, 1.5f, 0));
    auto& dummy = enemy.Add<Dummy>();
    Press(rig.hub, &InputModel::fireBallThrowInput);
    Wait(1s);
    EXPECT_EQ(dummy.hits, 2) << "one for each ball";
    EXPECT_TRUE(dummy.burnt);
    EXPECT_TRUE(Flying().empty()) << "both burst";
    // The balls start right beside the hero, so full health shows that they pass over their own
    // thrower.
    EXPECT_EQ(rig.health.currentHealth, rig.health.maxHealth);
}

}  // namespace
