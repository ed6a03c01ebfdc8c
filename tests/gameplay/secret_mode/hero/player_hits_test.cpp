// The hero taking blows: the short spell after a hit in which another does nothing, the guard that holds in
// front, quick hits that knock it down, the knock-down from the fall to standing up, and its death.
#include "core/flow/global_timer.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "street_hero_fixture.h"

namespace street_hero {
namespace {

using Seconds = std::chrono::duration<double>;

// Strikes the hero with made-up blows and watches its health, its state and where it ends up.
// BlowFrom takes the attacker's side: -1 is lower x, the way the hero faces at the start, and 1 is
// behind it. A hit leaves a short spell in which another does nothing, and a longer one in which
// further hits add up to a knock-down, so the cases that share a hero wait between rounds for both
// to run out. The death tests add an overlay with a failed screen and time when it appears.
class StreetHeroHits : public StreetHeroTest {
protected:
    // The overlay's failed screen, hidden.
    Object& AddFailedScreen() {
        Object& overlay = AddObject("Overlay");
        auto& timer = overlay.Add<GlobalTimer>();
        // Kept from running, it merely lends the hero's death its failedScreen.
        timer.Disable();
        timer.failedScreen = overlay.AddHiddenChild("failedScreen");
        Step();
        return *timer.failedScreen;
    }

    void Die() {
        // Health of 2 against a blow of 5, so this single hit kills.
        hero->Get<HealthSystem>()->CurrentHp = 2;
        combat->Hit(BlowFrom(-1, 5));
    }
};

TEST_F(StreetHeroHits, ASecondBlowTooSoonAfterTheFirstDoesNothing) {
    // A blow takes 2. After 0.1 s the second is ignored and 2 is lost in all; after 0.25 s both
    // count and 4 is lost.
    for (const auto& [gap, lost] : {std::pair{.1, 2}, {.25, 4}}) {
        SCOPED_TRACE(gap);
        // Longer than the two seconds in which hits add up; otherwise a hit of the second round
        // could be the third and knock the hero down.
        Wait(2.5s);
        const int before = Hp();
        combat->Hit(BlowFrom(-1));
        Wait(Seconds(gap));
        combat->Hit(BlowFrom(-1));
        EXPECT_EQ(before - Hp(), lost);
        EXPECT_EQ(State(), UNITSTATE::HIT);
    }
}

// One blow at a raised guard, and whether the guard should hold.
struct Guard {
    const char* name;
    float attackerSide;
    bool blockAttacksFromBehind;
    bool unblockable;
    bool holds;
};

TEST_F(StreetHeroHits, TheGuardHoldsAgainstBlowsFromTheFront) {
    const Guard cases[] = {
        {"from the front", -1, false, false, true},
        {"from behind", 1, false, false, false},
        {"from behind, blocked", 1, true, false, true},
        {"an unblockable blow", -1, false, true, false},
    };
    for (const Guard& guard : cases) {
        SCOPED_TRACE(guard.name);
        Wait(2.5s);
        combat->blockAttacksFromBehind = guard.blockAttacksFromBehind;
        Press("Defend");
        Step();
        ASSERT_EQ(State(), UNITSTATE::DEFEND);
        DamageObject blow = BlowFrom(guard.attackerSide);
        blow.DefenceOverride = guard.unblockable;
        const int before = Hp();
        // Kept to measure the push. With the attacker at -1, a move of +.1 times 1 gives .1, above
        // the .05 asked for; a move towards the attacker would come out negative.
        const float x = hero->Position().x;
        combat->Hit(blow);
        Wait(.2s);
        // A guard that holds costs no health at all, and one that fails must cost some.
        EXPECT_EQ(Hp() == before, guard.holds);
        if (guard.holds) {
            EXPECT_EQ(State(), UNITSTATE::DEFEND);
            // Pushed away from the attacker.
            EXPECT_GT((hero->Position().x - x) * -guard.attackerSide, .05f);
        } else {
            EXPECT_EQ(State(), UNITSTATE::HIT);
        }
        Release("Defend");
        Wait(.5s);
        EXPECT_EQ(State(), UNITSTATE::IDLE);
    }
}

// Three blows, with the seconds before the second and the third, and the knock-down count expected
// after each.
struct Flurry {
    const char* name;
    double secondGap, thirdGap;
    std::vector<int> counts;
    bool knockedDown;
};

TEST_F(StreetHeroHits, ThreeBlowsEachWithinTwoSecondsKnockTheHeroDown) {
    // Quick hits count 1, 2, and the third knocks the hero down and sets the count to 0. A gap of
    // 2.1 s is past the two-second limit, so the hit after it counts as 1 again.
    const Flurry cases[] = {
        {"quick", .5, .5, {1, 2, 0}, true},
        {"slow start", 2.1, .5, {1, 1, 2}, false},
        {"late last", .5, 2.1, {1, 2, 1}, false},
    };
    for (const Flurry& flurry : cases) {
        SCOPED_TRACE(flurry.name);
        // Time for a hero knocked down in the last case to get up, and for its count to lapse.
        Wait(6s);
        ASSERT_EQ(State(), UNITSTATE::IDLE);
        std::vector<int> counts;
        combat->Hit(BlowFrom(-1));
        counts.push_back(combat->hitKnockDownCount);
        for (const double gap : {flurry.secondGap, flurry.thirdGap}) {
            Wait(Seconds(gap));
            combat->Hit(BlowFrom(-1));
            counts.push_back(combat->hitKnockDownCount);
        }
        EXPECT_EQ(counts, flurry.counts);
        EXPECT_EQ(State() == UNITSTATE::KNOCKDOWN, flurry.knockedDown);
    }
}

TEST_F(StreetHeroHits, AKnockDownThrowsTheHeroAwayFromTheAttackerOntoItsBackAndBackUp) {
    DamageObject blow = BlowFrom(-1);
    // Knocks down at the first hit, with no need for three.
    blow.knockDown = true;
    const float x = hero->Position().x;
    combat->Hit(blow);
    EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
    bool leftTheGround = false;
    std::vector<UNITSTATE> states{State()};
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        leftTheGround = leftTheGround || hero->Position().y > .5f;
        // Records changes alone, so the list gives the order of the states whatever their length.
        if (State() != states.back()) states.push_back(State());
        // Nothing hurts a hero that is down.
        if (State() == UNITSTATE::KNOCKDOWN) combat->Hit(BlowFrom(-1));
    }
    EXPECT_THAT(states, testing::ElementsAre(UNITSTATE::KNOCKDOWN, UNITSTATE::STANDUP, UNITSTATE::IDLE));
    EXPECT_TRUE(leftTheGround);
    EXPECT_GT(hero->Position().x, x + 1);
    // It still faces the attacker's side, though it was thrown the other way.
    EXPECT_NEAR(Looks(), -1, .05f);
    // The blows struck during KNOCKDOWN must not show here; one more that counted would leave 16.
    EXPECT_EQ(Hp(), 18);
    EXPECT_TRUE(Grounded());
}

TEST_F(StreetHeroHits, TheHeroDiesOnceAndTheFailedScreenFollows) {
    Object& failed = AddFailedScreen();
    Die();
    EXPECT_EQ(State(), UNITSTATE::DEATH);
    EXPECT_TRUE(hero->Find("Model")->Get<Animator>()->GetBool("Death"));
    // Stick, punch and jump together must neither move a dead hero nor change its state.
    Stick({1, 0});
    Press("Punch");
    Press("Jump");
    Wait(1.9s);
    EXPECT_EQ(State(), UNITSTATE::DEATH);
    EXPECT_NEAR(hero->Position().x, 0, .1f);
    EXPECT_FALSE(failed.IsShown());
    // The screen comes between 1.9 and 2.1 s after the death.
    Wait(.2s);
    EXPECT_TRUE(failed.IsShown());

    // A second death, as from a fall off the street, brings nothing more.
    failed.Hide();
    hero->Send(&DeathListener::Death);
    // Longer than the two seconds the first death took to bring the screen, so a second one would
    // have come by now.
    Wait(3s);
    EXPECT_FALSE(failed.IsShown());
}

TEST_F(StreetHeroHits, OnTheStreetsScreensTheFailedScreenWaitsForTheFadeAndTakesTheirPlace) {
    Object& failed = AddFailedScreen();
    Object& hud = AddObject("Hud");
    auto& screens = AddObject("UI").Add<UIManager>();
    screens.UIMenus = {{"HUD", hud, false}};
    Step();
    // Shown after the step, so that nothing the manager does with its screens as it starts can
    // leave the HUD hidden.
    hud.Show();
    Die();
    Wait(3.2s);
    EXPECT_TRUE(hud.IsShown());
    EXPECT_FALSE(failed.IsShown());
    // With a UIManager in the scene the change comes between 3.2 and 3.4 s, over a second later
    // than without one, and the HUD goes as the failed screen comes.
    Wait(.2s);
    EXPECT_FALSE(hud.IsShown());
    EXPECT_TRUE(failed.IsShown());
}

}  // namespace
}  // namespace street_hero
