/*
 * Runs the animator controllers of the street's hero and enemies with the parameters that the
 * rules set, and checks that states and blows come when the rules expect them. Fighters lists the
 * parameter names and Moves the blows from the move tables, each with its controller. Stage puts a
 * fresh robot under a controller; a test then takes a step, sets a trigger or flag and steps on
 * frame by frame. Events that the clips raise on the way tell when a blow lands or a weapon leaves
 * the hand, and those times are held against the duration of the move.
 */
#include "content/clips/brawl/brawl.h"

#include "content/models/brawlers/brawlers.h"
#include "content/models/characters/robot.h"
#include "content/scenes/secret_mode/street_fighters.h"
#include "platform/animation/bone_names.h"
#include "platform/render/model.h"
#include "support/clip_test.h"

namespace {

using secret_mode::DamageObject;
using street_fighters::Kind;

// The parameters are kept apart by type, because each type has its own setter on the animator.
struct Fighter {
    const char* who;
    AnimatorControllerPtr controller;
    std::vector<const char*> floats, bools, triggers;
};

// What the street's rules set on each animator, by name.
std::vector<Fighter> Fighters() {
    // Both controllers must take these, as hero and enemy share the same list of reactions.
    const std::vector<const char*> blows{"Hit1",           "Hit2",          "KnockDown_Up",
                                         "KnockDown_Down", "KnockDown_End", "StandUp"};
    Fighter hero{"hero",
                 controllers::StreetHero(),
                 {"MovementSpeed"},
                 {"isGrounded", "Falling", "JumpInProgress", "JumpKickActive", "Run", "Defend", "Death"},
                 blows};
    hero.triggers.insert(hero.triggers.end(), {"JumpUp", "Pickup"});
    hero.triggers.insert(hero.triggers.end(), std::begin(controllers::HeroAttacks),
                         std::end(controllers::HeroAttacks));
    // Defend and Death are triggers here but bools on the hero, so the two lists cannot be merged.
    Fighter enemy{"enemy", controllers::StreetEnemy(), {"MovementSpeed"}, {"isDead"}, blows};
    enemy.triggers.insert(enemy.triggers.end(), {"Idle", "Defend", "Death", "GroundHit"});
    enemy.triggers.insert(enemy.triggers.end(), std::begin(controllers::EnemyAttacks),
                          std::end(controllers::EnemyAttacks));
    return {hero, enemy};
}

struct Move {
    std::string who;
    AnimatorControllerPtr controller;
    DamageObject move;
};

// Every blow of the move tables, with the animator that plays it.
std::vector<Move> Moves() {
    const street_fighters::HeroMoves& hero = street_fighters::HeroMoveTable();
    // A copy, so that the kicks and single moves added below do not end up in the shared move
    // table.
    std::vector<DamageObject> heroMoves = hero.punches;
    heroMoves.insert(heroMoves.end(), hero.kicks.begin(), hero.kicks.end());
    // The throw and the jump kick are not added: they raise no blow for the tests that walk this
    // list, and a test of their own covers them.
    heroMoves.insert(heroMoves.end(), {hero.groundPunch, hero.groundKick, hero.runningPunch, hero.runningKick,
                                       street_fighters::Bat().damageObject});
    std::vector<Move> moves;
    for (const DamageObject& move : heroMoves) moves.push_back({"hero", controllers::StreetHero(), move});
    for (const auto& [kind, name] : {std::pair(Kind::Thug, "thug"),
                                     {Kind::Bruiser, "bruiser"},
                                     {Kind::Kicker, "kicker"},
                                     {Kind::Boss, "boss"}}) {
        // Kinds may share a trigger, so the name goes along to tell in a failure whose move it
        // was.
        for (const DamageObject& move : street_fighters::ValuesOf(kind).attacks)
            moves.push_back({name, controllers::StreetEnemy(), move});
    }
    return moves;
}

class StreetAnimators : public ClipTest {
protected:
    // Destroys the fighter before it, so an animator from an earlier call must not be used
    // afterwards. Enemies wear the robot's model too, so reaches are measured on one body without
    // the scale of each kind.
    Animator& Stage(const AnimatorControllerPtr& controller) {
        if (actor) Destroy(*actor);
        actor = AddObject("Fighter");
        actor->Add<Model>(models::Robot());
        auto& animator = actor->Add<Animator>(controller);
        animator.AlwaysPose = true;
        // Keeps the fighter where it was placed, so that the bones' world positions show the reach
        // of the pose and not the distance travelled.
        animator.ApplyRootMotion = false;
        // A test listens only to the events that it checks, while the clips may raise others.
        animator.IgnoreUnboundEvents();
        return animator;
    }

    // The times after the trigger at which each of `events` was raised, over `seconds`.
    std::map<std::string, std::vector<float>> Raised(Animator& animator,
                                                     const std::vector<std::string>& events,
                                                     const char* trigger, float seconds) {
        // An event that was never raised gets no entry, so callers ask contains before they read
        // the times.
        std::map<std::string, std::vector<float>> raised;
        float now = 0;
        for (const std::string& event : events)
            animator.On(event).Add(*actor, [&raised, &now, event] { raised[event].push_back(now); });
        // Set after the listeners are in place, so that an event in the very first step is not
        // missed.
        animator.SetTrigger(trigger);
        // The clock moves on after the step, so an event in the first step is noted at 0 and one
        // in the tenth at nine frames.
        for (; now < seconds; now += 1.f / FramesPerSecond) Step();
        return raised;
    }
};

TEST_F(StreetAnimators, TakeEveryParameterThatTheRulesSet) {
    // An unknown name is a logged error, which fails the test.
    for (const Fighter& fighter : Fighters()) {
        SCOPED_TRACE(fighter.who);
        Animator& animator = Stage(fighter.controller);
        // Only the names are on trial here; the values do not matter, and neither does the state
        // that all these triggers together lead to.
        for (const char* name : fighter.floats) animator.SetFloat(name, 1);
        for (const char* name : fighter.bools) animator.SetBool(name, false);
        for (const char* name : fighter.triggers) animator.SetTrigger(name);
        Step(3);
    }
}

TEST_F(StreetAnimators, EveryAttackTriggerReachesItsState) {
    // The list is taken as auto because the hero's and the enemies' attacks are separate arrays
    // that may differ in length.
    const auto check = [&](const AnimatorControllerPtr& controller, const auto& attacks, bool airborne) {
        for (const char* trigger : attacks) {
            SCOPED_TRACE(trigger);
            // A new fighter for each trigger, so that the attack before it cannot hold up or
            // swallow the next.
            Animator& animator = Stage(controller);
            Step();
            // In the air, as the rules hold the hero through a jump kick.
            if (airborne) {
                // These flags are set for the hero's whole list, not for the jump kick alone.
                animator.SetBool("isGrounded", false);
                animator.SetBool("JumpInProgress", true);
                animator.SetBool("JumpKickActive", true);
            }
            animator.SetTrigger(trigger);
            Step(2);
            // The trigger's name doubles as the state's name, so a renamed state fails here even
            // if the attack still plays.
            EXPECT_TRUE(animator.IsIn(trigger));
        }
    };
    check(controllers::StreetHero(), controllers::HeroAttacks, true);
    check(controllers::StreetEnemy(), controllers::EnemyAttacks, false);
}

TEST_F(StreetAnimators, EachBlowLandsOnceInsideItsDuration) {
    for (const auto& [who, controller, move] : Moves()) {
        SCOPED_TRACE(who + " " + move.animTrigger);
        Animator& animator = Stage(controller);
        Step();
        const auto raised =
            Raised(animator, {clips::brawl::BlowEvent}, move.animTrigger.c_str(), move.duration);
        // An assertion and not an expectation, because the at() calls below would throw without an
        // entry.
        ASSERT_TRUE(raised.contains(clips::brawl::BlowEvent));
        EXPECT_EQ(raised.at(clips::brawl::BlowEvent).size(), 1u);
        // Not so late that the rules have moved on, nor so early that nothing has swung yet.
        EXPECT_LT(raised.at(clips::brawl::BlowEvent)[0], move.duration - .1f);
        // For a move of .6 seconds the blow must land later than .12 and earlier than .5.
        EXPECT_GT(raised.at(clips::brawl::BlowEvent)[0], .12f);
        // The rules end the move by its duration: the clip should be over by then.
        Step(2);
        // A blend counts as over, as the fighter may still be on its way back to Locomotion.
        EXPECT_TRUE(animator.IsIn("Locomotion") || animator.IsInTransition()) << "still swinging at its end";
    }
}

TEST_F(StreetAnimators, EachBlowIsAtItsFullestReachAsItLands) {
    enum Way { Ahead, Up, Down };
    struct Reach {
        const char* bone;
        Way way;
    };
    // Keyed by the move's trigger. A new move in the tables needs a line here, or at() below
    // throws.
    const std::map<std::string, Reach> striking{
        {"Punch1", {bones::LeftHand, Ahead}},       {"Punch2", {bones::RightHand, Ahead}},
        {"Punch3", {bones::RightHand, Up}},         {"Kick1", {bones::RightFoot, Ahead}},
        {"Kick2", {bones::RightFoot, Up}},          {"GroundPunch", {bones::RightHand, Down}},
        {"GroundKick", {bones::RightFoot, Ahead}},  {"RunningPunch", {bones::RightHand, Ahead}},
        {"RunningKick", {bones::RightFoot, Ahead}}, {"BatSwing", {bones::RightHand, Ahead}},
        {"BossSlam", {bones::RightHand, Down}},     {"BossSwipe", {bones::RightHand, Ahead}},
    };
    for (const auto& [who, controller, move] : Moves()) {
        SCOPED_TRACE(who + " " + move.animTrigger);
        const Reach reach = striking.at(move.animTrigger);
        Animator& animator = Stage(controller);
        Step();
        const auto measure = [&] {
            // Taken from the world and not from the hips, so a lean or a step of the body within
            // the pose adds to the reach.
            const Vec3 bone = animator.Bone(reach.bone)->Position();
            return reach.way == Ahead ? bone.z : reach.way == Up ? bone.y : -bone.y;
        };
        // For atImpact the value also means that no blow has landed yet; if none ever does, it
        // stays and the check at the end fails.
        float fullest = -1e9f, atImpact = -1e9f;
        bool landed = false;
        animator.On(clips::brawl::BlowEvent).Add(*actor, [&] { landed = true; });
        animator.SetTrigger(move.animTrigger);
        for (float now = 0; now < move.duration; now += 1.f / FramesPerSecond) {
            Step();
            fullest = std::max(fullest, measure());
            // Read in the same frame as the event, and only for the first one.
            if (landed && atImpact == -1e9f) atImpact = measure();
        }
        // The fullest reach is taken over the whole move, after the blow as well: with .9 at the
        // fullest, .82 at the impact passes and .78 fails.
        EXPECT_GT(atImpact, fullest - .1f) << "fullest " << fullest;
    }
}

TEST_F(StreetAnimators, TheThrowLetsTheBladeGoAndTheJumpKickLeavesItsHitsToTheRules) {
    Animator& animator = Stage(controllers::StreetHero());
    Step();
    std::string thrown;
    // A throw that never comes leaves this at -1, which fails the lower bound below.
    float at = -1, now = 0;
    animator.On(clips::brawl::ThrowEvent).Add(*actor, [&](const EventArgument& what) {
        // The event carries the name of what is thrown, and it is copied out for the check after
        // the loop.
        thrown = static_cast<const std::string&>(what);
        at = now;
    });
    animator.SetTrigger("Throw");
    const float duration = street_fighters::SpecialWeapon().damageObject.duration;
    for (; now < duration; now += 1.f / FramesPerSecond) Step();
    EXPECT_EQ(thrown, "SpecialWeapon");
    EXPECT_GT(at, .15f);
    EXPECT_LT(at, duration - .1f);

    // Its routine strikes each foe once as it flies; a clip event would strike them again.
    Animator& kicker = Stage(controllers::StreetHero());
    // The flags stay as they are for the whole second, so the hero never lands and must still be
    // in the kick at the end.
    kicker.SetBool("isGrounded", false);
    kicker.SetBool("JumpInProgress", true);
    kicker.SetBool("JumpKickActive", true);
    Step();
    const auto raised = Raised(kicker, {clips::brawl::BlowEvent}, "JumpKick", 1);
    EXPECT_FALSE(raised.contains(clips::brawl::BlowEvent));
    EXPECT_TRUE(kicker.IsIn("JumpKick")) << "a jump kick lasts until the landing";
}

TEST_F(StreetAnimators, TheirStatesFollowWhatTheRulesSet) {
    // Each case changes a fighter that has settled for one step, and names the state it must be in
    // three steps later.
    struct Case {
        const char* what;
        AnimatorControllerPtr controller;
        std::function<void(Animator&)> set;
        const char* state;
    };
    const Case cases[] = {
        {"guard held", controllers::StreetHero(), [](Animator& a) { a.SetBool("Defend", true); }, "Guard"},
        {"running", controllers::StreetHero(),
         [](Animator& a) {
             // Running takes both the flag and a speed here.
             a.SetBool("Run", true);
             a.SetFloat("MovementSpeed", 6);
         },
         "Run"},
        {"off a ledge", controllers::StreetHero(), [](Animator& a) { a.SetBool("Falling", true); }, "Fall"},
        {"jumping", controllers::StreetHero(),
         [](Animator& a) {
             a.SetBool("isGrounded", false);
             a.SetBool("JumpInProgress", true);
             a.SetTrigger("JumpUp");
         },
         "JumpRise"},
        {"backing off", controllers::StreetEnemy(), [](Animator& a) { a.SetFloat("MovementSpeed", -1.4f); },
         "Backing"},
        {"a blow blocked", controllers::StreetEnemy(), [](Animator& a) { a.SetTrigger("Defend"); }, "Guard"},
        {"killed", controllers::StreetEnemy(), [](Animator& a) { a.SetTrigger("Death"); }, "Die"},
    };
    for (const auto& [what, controller, set, state] : cases) {
        SCOPED_TRACE(what);
        Animator& animator = Stage(controller);
        Step();
        set(animator);
        Step(3);
        EXPECT_TRUE(animator.IsIn(state));
    }
}

TEST_F(StreetAnimators, DeathIsFinalAndAKnockDownEndsLyingUntilTheStandUp) {
    Animator& hero = Stage(controllers::StreetHero());
    Step();
    hero.SetBool("Death", true);
    // Lets the death begin before the blow and the stand-up arrive, neither of which may bring the
    // hero back.
    Step(2);
    hero.SetTrigger("Hit1");
    hero.SetTrigger("StandUp");
    Step(120);
    EXPECT_TRUE(hero.IsIn("Dead"));

    Animator& enemy = Stage(controllers::StreetEnemy());
    Step();
    // The three stages in the order of a fall, each with 20 steps to play before the next.
    for (const char* trigger : {"KnockDown_Up", "KnockDown_Down", "KnockDown_End"}) {
        enemy.SetTrigger(trigger);
        Step(20);
    }
    // A long wait without a trigger shows that the enemy stays down by itself; only StandUp then
    // brings it back.
    Step(120);
    EXPECT_TRUE(enemy.IsIn("Lie"));
    enemy.SetTrigger("StandUp");
    Step(120);
    EXPECT_TRUE(enemy.IsIn("Locomotion"));
}

}  // namespace
