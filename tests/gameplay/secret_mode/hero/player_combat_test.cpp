// The hero's blows: a combo chained by presses while each blow lands, the chain that breaks on a miss, the
// running and jumping attacks, and the ground attacks at a foe lying at the hero's feet.
#include "street_hero_fixture.h"

namespace street_hero {
namespace {

using StreetHeroCombat = StreetHeroTest;

// Tests the hero's blows against dummies that record each DamageObject they take; this helper
// turns such a record into trigger names that can be compared in order. Standing and ground blows
// strike when the test calls CheckForHit, so it decides whether a blow lands, while a jump kick
// finds its foes by itself. The hero starts out facing lower x, and a dummy's distance is counted
// ahead of the hero, with a minus for behind. Waits are set around a punch of 0.3 s.
std::vector<std::string> Triggers(const std::vector<DamageObject>& blows) {
    std::vector<std::string> triggers;
    for (const DamageObject& blow : blows) triggers.push_back(blow.animTrigger);
    return triggers;
}

TEST_F(StreetHeroCombat, ThreePunchesChainWhileEachLands) {
    Dummy& foe = AddDummy(.9f);
    Press("Punch");
    for (int blow = 0; blow < 3; ++blow) {
        EXPECT_EQ(State(), UNITSTATE::PUNCH);
        combat->CheckForHit();
        // Pressed while the blow is still on and after it has landed, which is what carries the
        // combo on.
        Press("Punch");
        // Just past the 0.3 s of a punch, so the blow asked for during it has begun.
        Wait(.32s);
    }
    EXPECT_THAT(Triggers(foe.hits), testing::ElementsAre("Punch1", "Punch2", "Punch3"));
    EXPECT_EQ(foe.hits[0].inflictor.Ptr(), hero);
    // The third punch ends the chain: the press made during it starts no fourth.
    EXPECT_EQ(State(), UNITSTATE::IDLE);
}

// One case: whether the first punch lands, when the second press comes, and what the hero is then
// doing.
struct NextBlow {
    const char* name;
    bool firstLands;
    // How long after the first blow's end the button is pressed again; below 0, while it is still on.
    float pressedAfter;
    // The state right after the second press has had its effect; IDLE means that the press was
    // dropped.
    UNITSTATE state;
    // The trigger of the latest attack; after a dropped press it is still the first punch's.
    const char* blow;
};

TEST_F(StreetHeroCombat, TheNextPressContinuesTheComboOnlyAfterABlowThatLandedAndSoonEnough) {
    const NextBlow cases[] = {
        {"landed, pressed during", true, -1, UNITSTATE::PUNCH, "Punch2"},
        {"landed, pressed just after", true, .2f, UNITSTATE::PUNCH, "Punch2"},
        {"landed, pressed late", true, .8f, UNITSTATE::PUNCH, "Punch1"},
        {"missed, pressed during", false, -1, UNITSTATE::IDLE, "Punch1"},
        {"missed, pressed just after", false, .2f, UNITSTATE::PUNCH, "Punch1"},
    };
    Dummy& foe = AddDummy(.9f);
    for (const NextBlow& next : cases) {
        // The hero faces lower x, so -.9 is in front of it and .9 behind.
        SCOPED_TRACE(next.name);
        // The foe behind the hero is out of reach.
        foe.Self().SetPosition(hero->Position() + Vec3(next.firstLands ? -.9f : .9f, 0, 0));
        Press("Punch");
        combat->CheckForHit();
        if (next.pressedAfter < 0) {
            Press("Punch");
            Wait(.32s);
        } else {
            // The punch's 0.3 s and then the gap: .2 presses 0.5 s after the first press, in time
            // for Punch2, and .8 presses at 1.1 s, when the combo starts over.
            Wait(.3s + std::chrono::duration<double>(next.pressedAfter));
            Press("Punch");
        }
        EXPECT_EQ(State(), next.state);
        EXPECT_EQ(combat->lastAttack.animTrigger, next.blow);
        // Long enough for the combo to lapse, so the next case opens with Punch1 again.
        Wait(1.5s);
    }
}

TEST_F(StreetHeroCombat, ARunningHeroLungesIntoARunningPunchOrKick) {
    for (const char* action : {"Punch", "Kick"}) {
        SCOPED_TRACE(action);
        combat->RunningPunch.forwardForce = combat->RunningKick.forwardForce = 6;
        Stick({1, 0}, true);
        Wait(.3s);
        ASSERT_EQ(State(), UNITSTATE::RUN);
        // The stick is let go just before the button, and the press must still count as one made
        // on the run.
        Stick({0, 0});
        Press(action);
        EXPECT_EQ(State(), UNITSTATE::ATTACK);
        EXPECT_EQ(combat->lastAttack.animTrigger, std::string("Running") + action);
        const float from = hero->Position().x;
        Wait(.15s);
        // Pushing the stick to the right takes this hero towards lower x, so a lunge forward makes
        // x smaller.
        EXPECT_LT(hero->Position().x, from - .25f);
        Wait(.2s);
        EXPECT_EQ(State(), UNITSTATE::IDLE);
    }
}

TEST_F(StreetHeroCombat, AJumpKickStrikesEachFoeInItsWayOnceAndEndsOnLanding) {
    Dummy& near = AddDummy(.9f);
    Dummy& far = AddDummy(1.4f);
    Press("Jump");
    Wait(.2s);
    Press("Kick");
    EXPECT_EQ(State(), UNITSTATE::JUMPKICK);
    // A second kick in the same jump must add nothing: each foe's record below holds a single
    // JumpKick.
    Press("Kick");
    FramesUntil([&] { return State() == UNITSTATE::LAND; });
    EXPECT_THAT(Triggers(near.hits), testing::ElementsAre("JumpKick"));
    EXPECT_THAT(Triggers(far.hits), testing::ElementsAre("JumpKick"));
    Wait(.2s);
    EXPECT_EQ(State(), UNITSTATE::IDLE);
}

// One foe and one button: the foe's state and its distance ahead, below 0 for behind, and the
// state the hero must go into.
struct GroundAttack {
    const char* name;
    UNITSTATE foe;
    float ahead;
    const char* action;
    UNITSTATE state;
};

TEST_F(StreetHeroCombat, AFoeLyingInFrontWithinReachTakesAGroundAttack) {
    const GroundAttack cases[] = {
        {"punch at a foe lying in front", UNITSTATE::KNOCKDOWNGROUNDED, 1, "Punch", UNITSTATE::GROUNDPUNCH},
        {"kick at a foe lying in front", UNITSTATE::KNOCKDOWNGROUNDED, 1, "Kick", UNITSTATE::GROUNDKICK},
        {"a foe standing", UNITSTATE::IDLE, 1, "Punch", UNITSTATE::PUNCH},
        {"a foe lying behind", UNITSTATE::KNOCKDOWNGROUNDED, -1, "Punch", UNITSTATE::PUNCH},
        {"a foe lying out of reach", UNITSTATE::KNOCKDOWNGROUNDED, 2.5f, "Kick", UNITSTATE::KICK},
    };
    for (const GroundAttack& attack : cases) {
        SCOPED_TRACE(attack.name);
        Dummy& foe = AddDummy(attack.ahead, attack.foe);
        // Gives the new dummy a frame in the scene before the hero looks for a foe on the ground.
        Step();
        Press(attack.action);
        EXPECT_EQ(State(), attack.state);
        combat->CheckForHit();
        // In the other cases the hero's state is the whole check; whether the ordinary blow lands
        // does not matter.
        if (attack.state == UNITSTATE::GROUNDPUNCH || attack.state == UNITSTATE::GROUNDKICK) {
            ASSERT_EQ(foe.hits.size(), 1u);
            EXPECT_EQ(foe.hits[0].animTrigger, std::string("Ground") + attack.action);
        }
        // Removed, so that a foe left lying cannot draw the next case's blow.
        Destroy(foe.Self());
        Wait(1.5s);
    }
}

TEST_F(StreetHeroCombat, TheStickTurnsTheNextBlowOfACombo) {
    Dummy& behind = AddDummy(-.9f);
    Press("Punch");
    combat->CheckForHit();
    EXPECT_TRUE(behind.hits.empty());
    // Turned while the first punch is on; the hero faces the other way by the time of the next.
    Stick({-1, 0});
    Wait(.35s);
    Press("Punch");
    // 1 is towards higher x, where the dummy stands.
    EXPECT_NEAR(Looks(), 1, .05f);
    combat->CheckForHit();
    EXPECT_EQ(behind.hits.size(), 1u);
}

}  // namespace
}  // namespace street_hero
