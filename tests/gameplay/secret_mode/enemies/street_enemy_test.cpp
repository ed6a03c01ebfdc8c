/*
 * Plays street enemies against a stationary hero and checks their tactics, movement, attacks,
 * knockdowns and deaths. EnemyAI holds each enemy's state and takes blows through Hit,
 * HealthSystem keeps its hit points, and the static EnemyManager shares out who engages and who
 * keeps a distance. Because that list is shared, one enemy's death or injury changes the tactics
 * of the others, and the order in which enemies start matters. Tests that call SetEnemyTactics
 * first take a step, so that the enemies have started.
 */
#include <gtest/gtest.h>

#include "core/tags.h"
#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "gameplay/secret_mode/enemies/enemy_manager.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;

// Stands for the street's hero: it counts the blows that reach it.
class Punchbag : public Component, public IDamagable {
public:
    int blows = 0;
    void Hit(const DamageObject&) override { ++blows; }
};

// Keeps the units it is told about in order, repeats included, so a death announced twice shows up
// as two entries.
class Undertaker : public Component {
public:
    std::vector<Object*> gone;
    void Count(Object& unit) { gone.push_back(&unit); }
};

// The enemies' animator vocabulary, with nothing to play.
AnimatorControllerPtr Vocabulary() {
    // One state without a clip or transitions: the triggers can be set but lead nowhere, so no
    // animation takes part in the timing that the tests measure.
    ControllerBuilder builder;
    builder.Float("MovementSpeed").Bool("isDead");
    for (const char* trigger : {"Idle", "Defend", "Death", "GroundHit", "Hit1", "Hit2", "KnockDown_Up",
                                "KnockDown_Down", "KnockDown_End", "StandUp", "Punch1"})
        builder.Trigger(trigger);
    return builder.State("Stand").Build();
}

// The trigger is one that Vocabulary declares. No inflictor is set, so a test that needs the blow
// to come from the hero has to name him.
DamageObject Blow(int damage) {
    DamageObject blow(damage, {});
    blow.animTrigger = "Punch1";
    return blow;
}

class StreetEnemy : public PlatformTest {
protected:
    StreetEnemy() {
        // The box is 1 thick and centred at -0.5, which puts the road's surface at y = 0, where
        // the feet of the capsules are.
        AddObject("Road")
            .SetLayer(street_layers::Environment)
            .Add<BoxCollider>(Vec3(80, 1, 20), Vec3(0, -.5f, 0));
        hero = &AddObject("Hero").SetTag(tags::Player).SetLayer(street_layers::Player);
        // Kinematic, so the hero stays where he is put however the enemies press against him.
        hero->Add<Rigidbody>().MakeKinematic();
        hero->Add<CapsuleCollider>(.4f, 1.8f, Vec3(0, .9f, 0));
        hero->Add<UnitState>();
        punchbag = &hero->Add<Punchbag>();
    }

    EnemyAI& MakeEnemy(Vec3 at) {
        Object& enemy = AddObject("Enemy").SetTag(tags::Enemy).SetLayer(street_layers::Enemy).SetPosition(at);
        enemy.Add<Rigidbody>(70.f).SetConstraints(Freeze::Rotation);
        enemy.Add<CapsuleCollider>(.5f, 2.f, Vec3(0, 1, 0));
        enemy.Add<UnitState>();
        enemy.Add<HealthSystem>();
        auto& ai = enemy.Add<EnemyAI>();
        // The tests compare exact spreads and intervals, which random variation would upset.
        ai.randomizeValues = false;
        ai.AttackList = {Blow(2)};
        Object& model = enemy.AddChild("Model");
        model.Add<Animator>(Vocabulary());
        model.Add<UnitAnimator>();
        return ai;
    }

    static ENEMYTACTIC TacticOf(const Ref<Object>& enemy) { return enemy->Get<EnemyAI>()->enemyTactic; }

    Object* hero = nullptr;
    Punchbag* punchbag = nullptr;
};

TEST_F(StreetEnemy, ThreeOfFiveEngageAndTheNextTakesAFallenOnesPlace) {
    std::vector<EnemyAI*> gang;
    // They stand at x = 8, 10, 12, 14 and 16 with the hero at 0, so the order of creation is also
    // the order of distance.
    for (int i = 0; i < 5; ++i) gang.push_back(&MakeEnemy({8.f + 2 * i, 0, 0}));
    Step();
    EnemyManager::SetEnemyTactics();
    // Reads the tactics afresh on each call, in the order of the gang.
    const auto tactics = [&] {
        std::vector<ENEMYTACTIC> all;
        for (EnemyAI* ai : gang) all.push_back(ai->enemyTactic);
        return all;
    };
    using enum ENEMYTACTIC;
    EXPECT_EQ(tactics(), (std::vector{ENGAGE, ENGAGE, ENGAGE, KEEPMEDIUMDISTANCE, KEEPMEDIUMDISTANCE}));
    EXPECT_EQ(EnemyManager::enemiesAttackingPlayer().size(), 3u);

    // 100 is far more than the 20 hit points it has. No step follows, so its removal from the list
    // and the promotion of the next enemy must both happen within this call.
    gang[1]->Get<HealthSystem>()->SubstractHealth(100);
    EXPECT_TRUE(gang[1]->isDead);
    EXPECT_EQ(EnemyManager::enemyList().size(), 4u);
    EXPECT_EQ(gang[3]->enemyTactic, ENGAGE) << "the next in line engages";
    EXPECT_EQ(gang[4]->enemyTactic, KEEPMEDIUMDISTANCE);

    // A blow to one that keeps its distance turns it on the hero, and sends the others back.
    DamageObject jab = Blow(1);
    jab.inflictor = *hero;
    gang[4]->Hit(jab);
    EXPECT_EQ(gang[4]->enemyState, UNITSTATE::HIT);
    // gang[1] is left out, being dead and no longer in the manager's list.
    for (EnemyAI* ai : {gang[0], gang[2], gang[3]}) EXPECT_EQ(ai->enemyTactic, KEEPMEDIUMDISTANCE);
    EXPECT_EQ(gang[4]->enemyTactic, ENGAGE);
}

TEST_F(StreetEnemy, EnemiesSpreadInDepthInTheOrderThatTheyStarted) {
    EnemyAI& first = MakeEnemy({6, 0, 0});
    EnemyAI& second = MakeEnemy({8, 0, 0});
    EnemyAI& third = MakeEnemy({10, 0, 0});
    // The spread is worked out once the enemies run, not when they are made, hence the wait before
    // reading it.
    Wait(.2s);
    // The third works out at 2, past the attack range, and is held just inside it.
    EXPECT_FLOAT_EQ(first.ZSpread, -2);
    EXPECT_FLOAT_EQ(second.ZSpread, 0);
    EXPECT_FLOAT_EQ(third.ZSpread, 1.3f);
}

TEST_F(StreetEnemy, ThreeThatEngageComeInSideBySideAndEachGetsItsBlowIn) {
    std::vector<EnemyAI*> gang{&MakeEnemy({5, 0, 0}), &MakeEnemy({7, 0, 0}), &MakeEnemy({9, 0, 0})};
    Step();
    EnemyManager::SetEnemyTactics();
    Wait(8s);
    for (EnemyAI* ai : gang) EXPECT_GT(ai->lastAttackTime, 0) << "the one spread by " << ai->ZSpread;
    for (size_t i = 0; i < gang.size(); ++i) {
        // Starting at i + 1 compares each pair once: 0 with 1, 0 with 2, and 1 with 2.
        for (size_t j = i + 1; j < gang.size(); ++j)
            EXPECT_GT(std::abs(gang[i]->Position().z - gang[j]->Position().z), .4f) << i << " and " << j;
    }
}

TEST_F(StreetEnemy, AfterTheHerosDeathNoEnemyActs) {
    // One stands within reach, one on the hero's other side and one a little off his line, so that
    // stopping is checked from different situations.
    std::vector<EnemyAI*> gang{&MakeEnemy({1.2f, 0, 0}), &MakeEnemy({-4, 0, 0}), &MakeEnemy({6, 0, .5f})};
    Wait(.5s);
    EnemyManager::PlayerHasDied();
    std::vector<Vec3> places;
    for (EnemyAI* ai : gang) places.push_back(ai->Position());
    const int blowsBefore = punchbag->blows;
    // The state is checked on every frame, because an enemy that acted briefly and went back to
    // IDLE would pass a single check at the end.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        for (EnemyAI* ai : gang) ASSERT_EQ(ai->enemyState, UNITSTATE::IDLE);
    }
    for (size_t i = 0; i < gang.size(); ++i) EXPECT_THAT(gang[i]->Position(), IsNear(places[i], .05f));
    EXPECT_EQ(punchbag->blows, blowsBefore);
}

TEST_F(StreetEnemy, InRangeItAttacksOncePerIntervalAndNeverAtAJumpingHero) {
    EnemyAI& enemy = MakeEnemy({1.2f, 0, 0});
    enemy.AttackList[0].duration = .3f;
    hero->Get<UnitState>()->SetState(UNITSTATE::JUMPING);
    // Notes the time at which the state turns to ATTACK, not the frames spent in it: IDLE, ATTACK,
    // ATTACK, IDLE, ATTACK gives two starts. An attack already under way at the call is not
    // counted, since the first comparison is with the present state.
    const auto attackStarts = [&](int frames) {
        std::vector<double> starts;
        UNITSTATE before = enemy.enemyState;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            if (enemy.enemyState == UNITSTATE::ATTACK && before != UNITSTATE::ATTACK)
                starts.push_back(Time::Now());
            before = enemy.enemyState;
        }
        return starts;
    };
    EXPECT_TRUE(attackStarts(180).empty()) << "the hero is in the air";

    hero->Get<UnitState>()->SetState(UNITSTATE::IDLE);
    const std::vector<double> starts = attackStarts(300);
    // Three starts give at least two gaps, without which the loop below would check nothing.
    ASSERT_GE(starts.size(), 3u);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GT(starts[i] - starts[i - 1], enemy.attackInterval - .01f);
        EXPECT_LT(starts[i] - starts[i - 1], enemy.attackInterval + .1f);
    }
    EXPECT_EQ(enemy.lastAttack.inflictor.Ptr(), &enemy.Self());

    enemy.AttackPlayerAirborne = true;
    hero->Get<UnitState>()->SetState(UNITSTATE::JUMPING);
    EXPECT_FALSE(attackStarts(90).empty()) << "allowed to hit one in the air";
}

TEST_F(StreetEnemy, KeepingAMediumDistanceItWalksInBacksOffOrStands) {
    struct Case {
        float start;
        float change;  // along the street, away from the hero
    };
    // The change is the sign of the expected movement: from 4 it walks in, so a move of -0.2 times
    // -1 gives 0.2 and passes. At 2.5 it holds its place, yet its state is still WALK.
    for (const Case c : {Case{4, -1}, Case{1.8f, 1}, Case{2.5f, 0}}) {
        SCOPED_TRACE(c.start);
        EnemyAI& enemy = MakeEnemy({c.start, 0, 0});
        Step();
        enemy.SetEnemyTactic(ENEMYTACTIC::KEEPMEDIUMDISTANCE);
        Wait(.25s);
        const float moved = enemy.Position().x - c.start;
        if (c.change == 0) {
            EXPECT_NEAR(moved, 0, .02f);
            EXPECT_EQ(enemy.enemyState, UNITSTATE::WALK);
        } else {
            EXPECT_GT(moved * c.change, .15f);
        }
        // The step lets the removal take effect, so the next case's enemy starts with no other in
        // the manager's list.
        Destroy(enemy.Self());
        Step();
    }
}

TEST_F(StreetEnemy, LyingOnTheRoadOnlyAGroundAttackReachesIt) {
    EnemyAI& enemy = MakeEnemy({-5, 0, 0});
    enemy.KnockdownTimeout = 3;
    // Keeps the hero, 5 away, out of its sight, so that its states come from the blows given here.
    enemy.sightDistance = 0;
    Step();
    HealthSystem& health = *enemy.Get<HealthSystem>();
    DamageObject heavy = Blow(1);
    heavy.knockDown = true;
    heavy.inflictor = *hero;
    enemy.Hit(heavy);
    EXPECT_EQ(enemy.enemyState, UNITSTATE::KNOCKDOWN);
    Step();
    enemy.Hit(heavy);
    // The first heavy blow took 20 down to 19 and the second took nothing. The ordinary blow on
    // the ground also leaves 19, and the stamp then makes it 18.
    EXPECT_EQ(health.CurrentHp, 19) << "no blow lands while it flies";

    // The frame limit keeps a fall that never lands from hanging the test, and the assertion after
    // the loop tells the two endings apart.
    for (int frame = 0; frame < 180 && enemy.enemyState != UNITSTATE::KNOCKDOWNGROUNDED; ++frame) Step();
    ASSERT_EQ(enemy.enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
    EXPECT_LT(enemy.Position().x, -5.5f) << "thrown away from the hero";
    enemy.Hit(Blow(1));
    EXPECT_EQ(health.CurrentHp, 19);

    DamageObject stamp = Blow(1);
    stamp.isGroundAttack = true;
    enemy.Hit(stamp);
    EXPECT_EQ(health.CurrentHp, 18);
    EXPECT_EQ(enemy.enemyState, UNITSTATE::GROUNDHIT);
    // Stamped on again and again, it still gets up when its fall says: after the slide and 3 s on the road,
    // then 1.1 s to stand.
    for (int stamps = 0; stamps < 5; ++stamps) {
        Wait(.5s);
        enemy.Hit(stamp);
    }
    // Five stamps half a second apart take 2.5 s, and with this wait 4.8 s have passed. Getting up
    // needs 3 + 1.1 = 4.1 s, which leaves 0.7 s for the slide. If a stamp restarted the 3 s, it
    // would still be lying down now.
    Wait(2.3s);
    EXPECT_EQ(enemy.enemyState, UNITSTATE::IDLE) << "up again";
}

TEST_F(StreetEnemy, ABlowTurnedAsideMidSwingStillLetsItFinish) {
    EnemyAI& enemy = MakeEnemy({1.2f, 0, 0});
    enemy.canDefendDuringAttack = true;
    // A chance of 100 makes the defence certain, so the result does not hang on a random draw.
    enemy.defendChance = 100;
    for (int frame = 0; frame < 240 && enemy.enemyState != UNITSTATE::ATTACK; ++frame) Step();
    ASSERT_EQ(enemy.enemyState, UNITSTATE::ATTACK);
    DamageObject jab = Blow(5);
    jab.inflictor = *hero;
    enemy.Hit(jab);
    EXPECT_EQ(enemy.Get<HealthSystem>()->CurrentHp, 20) << "defended";
    Wait(.5s);
    EXPECT_NE(enemy.enemyState, UNITSTATE::ATTACK) << "the swing that the defence cut short has ended";

    DamageObject unstoppable = jab;
    // The copy keeps the damage of 5 and the hero as inflictor, so the override is the one
    // difference: 20 - 5 = 15.
    unstoppable.DefenceOverride = true;
    enemy.Hit(unstoppable);
    EXPECT_EQ(enemy.Get<HealthSystem>()->CurrentHp, 15) << "no guard against that one";
}

TEST_F(StreetEnemy, ItsDeathIsCountedAtOnceAndOnlyOnce) {
    Undertaker& undertaker = AddObject("Waves").Add<Undertaker>();
    EnemyActions::OnUnitDestroy.Add(undertaker, &Undertaker::Count);
    EnemyAI& enemy = MakeEnemy({-5, 0, 0});
    Step();
    enemy.Hit(Blow(15));
    // The first blow leaves 5 of 20 and the second kills. No step lies between this and the check,
    // so the death must be announced from within Hit.
    enemy.Hit(Blow(15));
    ASSERT_EQ(undertaker.gone.size(), 1u);
    EXPECT_EQ(undertaker.gone[0], &enemy.Self());
    EXPECT_EQ(enemy.enemyState, UNITSTATE::DEATH);
    EXPECT_EQ(enemy.Self().GetLayer(), layers::Default);
    EXPECT_TRUE(EnemyManager::enemyList().empty());
    enemy.Hit(Blow(15));
    // Leaves time for a late second announcement, from the extra blow or from the death itself, to
    // show.
    Wait(1s);
    EXPECT_EQ(undertaker.gone.size(), 1u);
    EXPECT_EQ(enemy.enemyState, UNITSTATE::DEATH);
}

}  // namespace
