/*
 * Sets a fighter against a still target on the navigation yard and checks how its behaviour
 * setting moves it, when its blows land and how it dies. The animator is built with the parameter
 * and trigger names that the kit uses, and the damage hook collects the blows, so a test can count
 * them without a target that has health.
 */
#include "platform/kits/character_ai/character_ai.h"

#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/yard.h"

namespace {

using Behaviour = CharacterAI::Behaviour;

// A fighter and a still target on the open yard.
class Fighter : public Yard {
protected:
    Fighter() {
        target = &AddObject("Target").SetPosition({10, 0, 0});
        Object& body = AddObject("Fighter").SetPosition({-15, 0, 0});
        body.Add<NavAgent>();
        // The names that the kit drives, as a fighter's controller has them.
        body.Add<Animator>(ControllerBuilder()
                               .Float(CharacterAI::SpeedParameter)
                               .State("Move")
                               .State("Attack")
                               .EnteredBy(CharacterAI::AttackTrigger)
                               .To("Move")
                               .State("Flinch")
                               .EnteredBy(CharacterAI::HitTrigger)
                               .To("Move")
                               .State("Dead")
                               .EnteredBy(CharacterAI::DieTrigger)
                               .Uninterruptible()
                               .Build());
        ai = &body.Add<CharacterAI>();
        ai->CurrentTarget = target;
        ai->PlayerDamageHook = [this](Object& struck, float damage) {
            // Runs at each blow, so every test also checks that nobody but the target is struck.
            EXPECT_EQ(&struck, target);
            blows.push_back(damage);
        };
        Step();
    }

    // Starts at 25, from -15 to 10.
    float Apart() const { return Distance(ai->Position(), target->Position()); }

    Object* target;
    CharacterAI* ai;
    std::vector<float> blows;
};

TEST_F(Fighter, AnAggressiveFighterRunsToItsTargetAndStrikesOnItsClock) {
    ai->behaviour = Behaviour::Aggressive;
    ai->WaitBeforeNextAttack = 2;
    Wait(8s);
    EXPECT_LT(Apart(), ai->AttackReach + 0.5f);
    ASSERT_FALSE(blows.empty());
    EXPECT_EQ(blows.front(), ai->AttackDamage);

    const size_t before = blows.size();
    Wait(6s);
    // Six seconds at one blow every two, counted from after the run-up so that the approach does
    // not matter.
    EXPECT_EQ(blows.size() - before, 3u) << "one blow every two seconds";
}

TEST_F(Fighter, ABlowMissesATargetThatHasGotAwayDuringTheSwing) {
    ai->behaviour = Behaviour::Aggressive;
    ai->AttackHitDelay = 0.5f;
    // Stops at the frame in which the swing begins, or after ten seconds if none does. The target
    // can then leave inside the half second before the blow lands.
    for (int frame = 0; frame < 10 * FramesPerSecond && ai->Attacks() == 0; ++frame) Step();
    ASSERT_EQ(ai->Attacks(), 1);
    target->Move({20, 0, 0});
    // Longer than the hit delay, so the blow has had its chance and missed.
    Wait(1s);
    EXPECT_TRUE(blows.empty());
}

TEST_F(Fighter, ACautiousCowardRunsAwayAndAPassiveOneIgnoresItsTarget) {
    // Only 3 away from the fighter, so a passive one has every occasion to react. Standing instead
    // of wandering keeps the distance at 3.
    target->SetPosition({-12, 0, 0});
    ai->behaviour = Behaviour::Passive;
    ai->wanderMode = CharacterAI::WanderMode::Stand;
    Wait(2s);
    EXPECT_NEAR(Apart(), 3, 0.1f);

    ai->behaviour = Behaviour::Cautious;
    ai->confidence = CharacterAI::Confidence::Coward;
    ai->wanderAnimation = CharacterAI::WanderAnimation::Run;
    Wait(3s);
    // It has to gain more than 9 in the three seconds.
    EXPECT_GT(Apart(), 12);
    EXPECT_TRUE(blows.empty());
}

TEST_F(Fighter, ItDiesOnceAtZeroAndStandsStillAndComesBackWhole) {
    int damaged = 0, deaths = 0;
    ai->OnDamage.Add(*ai, [&] { ++damaged; });
    ai->OnDeath.Add(*ai, [&] { ++deaths; });
    // An aggressive fighter would run at its target, so staying where it fell shows that death has
    // stopped it.
    ai->behaviour = Behaviour::Aggressive;
    // The second blow uses up the health. The third finds it dead and counts neither as damage nor
    // as another death.
    for (int blow = 0; blow < 3; ++blow) ai->Damage(60);
    EXPECT_EQ(damaged, 2);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(ai->IsDead());
    const Vec3 fell = ai->Position();
    Wait(2s);
    EXPECT_THAT(ai->Position(), IsNear(fell));
    EXPECT_TRUE(ai->Self().Get<Animator>()->IsIn("Dead"));

    // Enabling it again is what revives it, with its full health.
    ai->Disable();
    ai->Enable();
    EXPECT_FALSE(ai->IsDead());
    EXPECT_EQ(ai->CurrentHealth, ai->StartingHealth);
}

}  // namespace
