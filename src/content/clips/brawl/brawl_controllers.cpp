// The street fighters' two animators. The rules time every move by its own length and set only the
// parameters below; each move goes back to standing as its clip ends, so a blow that is not followed up
// never freezes.
#include "content/clips/brawl/brawl.h"
#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/models/kit/built_once.h"

namespace {

using namespace clips::brawl;

// A blow in and straight back out to standing.
ControllerBuilder& Attack(ControllerBuilder& b, const char* trigger, const ClipPtr& clip) {
    return b.State(trigger, clip).EnteredBy(trigger).To("Locomotion");
}

// A jab and a cross, landing at these moments, and the two kicks: what both animators throw.
void AddFistsAndFeet(ControllerBuilder& b) {
    constexpr float JabLands = .32f, CrossLands = .38f;
    auto jab = std::make_shared<Clip>(*clips::Jab());
    jab->Raise(JabLands, BlowEvent);
    auto cross = std::make_shared<Clip>(*clips::Cross());
    cross->Raise(CrossLands, BlowEvent);
    Attack(b, "Punch1", jab);
    Attack(b, "Punch2", cross);
    Attack(b, "Kick1", FrontKick());
    Attack(b, "Kick2", RoundKick());
}

// Hits taken, knock-downs and getting up, which both animators share.
void AddTakingBlows(ControllerBuilder& b) {
    b.State("Hit1", HitHigh()).EnteredBy("Hit1").To("Locomotion");
    b.State("Hit2", HitLow()).EnteredBy("Hit2").To("Locomotion");
    b.State("KnockUp", KnockedUp()).EnteredBy("KnockDown_Up").To("KnockFall");
    b.State("KnockFall", KnockedDown()).EnteredBy("KnockDown_Down").Over(.1f);
    b.State("KnockFlat", KnockedFlat()).EnteredBy("KnockDown_End").Over(.05f).To("Lie");
    b.State("Lie", clips::Lie());
    b.State("GetUp", clips::GetUp()).EnteredBy("StandUp").To("Locomotion");
}

}  // namespace

AnimatorControllerPtr controllers::StreetHero() {
    return BuiltOnce([] {
        ControllerBuilder b;
        b.Float("MovementSpeed")
            .Bool("isGrounded", true)
            .Bool("Falling")
            .Bool("JumpInProgress")
            .Bool("JumpKickActive")
            .Bool("Run")
            .Bool("Defend")
            .Bool("Death");
        // Death comes before anything else that any state may go to, and nothing leaves it.
        b.State("Locomotion",
                Blend1D("MovementSpeed", {{0, Stance()}, {HeroWalkSpeed, GuardedWalk(HeroWalkSpeed)}}))
            .To("Run")
            .If("Run")
            .IfAbove("MovementSpeed", .5f)
            .To("Guard")
            .If("Defend")
            .To("Fall")
            .If("Falling");
        b.State("Die", clips::Die()).Uninterruptible().FromAnyTo("Die").If("Death").To("Dead");
        b.State("Dead", clips::Lie()).Uninterruptible();
        b.State("Run", clips::Run())
            .To("Locomotion")
            .IfNot("Run")
            .To("Locomotion")
            .IfBelow("MovementSpeed", .5f)
            .To("Guard")
            .If("Defend")
            .To("Fall")
            .If("Falling");
        b.State("Guard", Guard()).To("Locomotion").IfNot("Defend");

        b.State("JumpRise", clips::Jump())
            .EnteredBy("JumpUp")
            .Over(.08f)
            .To("Fall")
            .If("Falling")
            .To("Land")
            .If("isGrounded")
            .IfNot("JumpInProgress");
        b.State("Fall", clips::Fall()).To("Land").If("isGrounded").IfNot("Falling").Over(.06f);
        // The landing shows itself in dust, and gives way at once to a step or a blow.
        auto land = std::make_shared<Clip>(*clips::Land());
        land->Raise(0, LandEvent);
        b.State("Land", ClipPtr(land))
            .To("Locomotion")
            .To("Locomotion")
            .IfAbove("MovementSpeed", .5f)
            .After(.3f);
        b.State("Pickup", PickUp()).EnteredBy("Pickup").To("Locomotion");

        AddFistsAndFeet(b);
        Attack(b, "Punch3", Uppercut());
        // Held in the air until the feet are down: the rules hit with it for as long as it flies.
        b.State("JumpKick", FlyingKick())
            .EnteredBy("JumpKick")
            .Over(.06f)
            .To("Land")
            .IfNot("JumpKickActive")
            .After(.3f)
            .To("Land")
            .If("isGrounded")
            .IfNot("JumpInProgress")
            .After(.3f);
        Attack(b, "GroundPunch", GroundPunch());
        Attack(b, "GroundKick", GroundKick());
        Attack(b, "RunningPunch", RunningPunch());
        Attack(b, "RunningKick", RunningKick());
        Attack(b, "BatSwing", BatSwing());
        Attack(b, "Throw", Throw());
        AddTakingBlows(b);
        return b.Build();
    });
}

AnimatorControllerPtr controllers::StreetEnemy() {
    return BuiltOnce([] {
        ControllerBuilder b;
        // Squared speeds: backing off counts below zero. The kinds walk at their own paces, so the gait has
        // three, and the feet keep to the road whichever plays.
        constexpr float Slow = 1.4f, Quick = 2.6f;
        b.Float("MovementSpeed").Bool("isDead");
        b.State("Locomotion",
                Blend1D("MovementSpeed", {{0, Stance()},
                                          {Slow * Slow, GuardedWalk(Slow)},
                                          {GangWalkSpeed * GangWalkSpeed, GuardedWalk(GangWalkSpeed)},
                                          {Quick * Quick, GuardedWalk(Quick)}}))
            .EnteredBy("Idle")
            .To("Backing")
            .IfBelow("MovementSpeed", -.1f);
        b.State("Die", clips::Die()).EnteredBy("Death").Uninterruptible().To("Dead");
        b.State("Dead", clips::Lie()).Uninterruptible();
        b.State("Backing", GuardedWalk(1.2f)).Speed(-1).To("Locomotion").IfAbove("MovementSpeed", -.1f);
        b.State("Guard", Block()).EnteredBy("Defend").To("Locomotion");

        AddFistsAndFeet(b);
        Attack(b, "BossSlam", BossSlam());
        Attack(b, "BossSwipe", BossSwipe());
        AddTakingBlows(b);
        // Struck where it lies: it stays down, for good once it is dead.
        b.State("GroundHit", HitLying()).EnteredBy("GroundHit").To("Dead").If("isDead").After(1).To("Lie");
        return b.Build();
    });
}
