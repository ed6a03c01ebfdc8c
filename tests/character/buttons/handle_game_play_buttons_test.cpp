/*
 * Checks which of the ability, flight and rope buttons are visible for a given hero state and a
 * given object ahead. The fixture builds the hero, the widgets, the crosshair controller and a
 * target. A test then changes hub flags, the target's tag or the reach, and reads the outcome
 * through Shown. Shown runs a step first, so the buttons have reacted to the change before they
 * are read.
 */
#include "character/buttons/handle_game_play_buttons.h"

#include "character/hero_rig.h"
#include "combat/aim/aim_lock_controller.h"
#include "core/tags.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace {

using Zorvik::HandleGamePlayButtons;

// The hero with one ability button, one flight button and the rope button, and a wall 20 m ahead of the
// camera where the crosshair points.
class GamePlayButtons : public HeroRig {
protected:
    GamePlayButtons() {
        camera.Add<Camera>();
        Object& normal = AddWidget(hud, "CrossHair").Pin(anchor::Center, {}, {32, 32}).Self();
        Object& locked = AddWidget(hud, "LockedCrossHair").Pin(anchor::Center, {}, {32, 32}).Self();
        locked.Add<Image>(colors::White);
        auto& aim = hud.Add<AimLockController>();
        aim.currentPlayerCamera = camera.Get<Camera>();
        aim.normalCrossHair = normal;
        aim.lockedCrossHair = locked;
        buttons.abilitiesButtons = {attack};
        buttons.flyingButton = {climb};
        buttons.ropeButton = rope;
        buttons.ropeLayerMask = LayerMask{layers::Buildings, layers::Characters};
        hero.hub.isGrounded = true;
        Step();
    }

    // What shows, in the order ability, flight, rope.
    std::array<bool, 3> Shown() {
        Step();
        return {attack.IsShown(), climb.IsShown(), rope.IsShown()};
    }

    // Puts the box on the Buildings layer, which is part of ropeLayerMask, so a test that changes
    // only the tag shows what the tag decides.
    static Object& AddTarget(const char* tag, Vec3 at = {0, 2, 16}) {
        return AddObject(tag, [tag, at](Object& target) {
            target.SetTag(tag).SetLayer(layers::Buildings).SetPosition(at);
            target.Add<BoxCollider>(Vec3(8, 8, 1));
        });
    }

    // Members are built in this order, before the constructor's body: the buttons component is
    // added to the hero's rig, and the body then wires the widgets into it.
    Hero hero = AddHero({});
    HandleGamePlayButtons& buttons = hero.rig.Add<HandleGamePlayButtons>();
    Object& attack = AddWidget(hud, "Attacks").Self();
    Object& climb = AddWidget(hud, "Up").Self();
    Object& rope = AddWidget(hud, "Rope").Self();
    Object& wall = AddTarget(tags::Buildings);
};

TEST_F(GamePlayButtons, EachStateShowsOnlyItsOwnButtons) {
    auto& hub = hero.hub;
    const struct {
        const char* state;
        bool grounded, flying, custom, tornado, ropeOut;
        std::array<bool, 3> shown;
    } cases[] = {
        {"standing", true, false, false, false, false, {true, false, true}},
        {"in a custom action", true, false, true, false, false, {false, false, false}},
        {"flying", false, true, false, false, false, {false, true, false}},
        {"a tornado", true, false, false, true, false, {false, false, false}},
        {"with the rope out", true, false, false, false, true, {false, false, true}},
        {"in the air", false, false, false, false, false, {false, false, true}},
    };
    for (const auto& c : cases) {
        // Each row writes all five flags, so nothing carries over from the row before.
        hub.isGrounded = c.grounded;
        hub.isFlying = c.flying;
        hub.customAction = c.custom;
        hub.isTornadoActive = c.tornado;
        hub.isRopeActive = c.ropeOut;
        EXPECT_EQ(Shown(), c.shown) << c.state;
    }
}

TEST_F(GamePlayButtons, TheRopeButtonShowsOnlyAtAHoldInReach) {
    Destroy(wall);
    Step();
    EXPECT_FALSE(Shown()[2]) << "nothing ahead";

    Object& crate = AddTarget("Untagged");
    EXPECT_FALSE(Shown()[2]) << "the rope could drag it, but it is no hold";
    for (const char* tag : {tags::TrafficCar, tags::Police, tags::Enemy, tags::NPC}) {
        crate.SetTag(tag);
        EXPECT_TRUE(Shown()[2]) << tag;
    }

    // The crate stands where the wall did, about 20 m off, so a reach of 10 falls short of it and
    // 250 goes past it.
    buttons.maxDisance = 10;
    EXPECT_FALSE(Shown()[2]) << "out of reach";
    buttons.maxDisance = 250;
    AddObject("Zone", [](Object& zone) {
        zone.SetLayer(layers::Buildings).SetPosition({0, 2, 8});
        // The zone stands at z 8, between the camera and the crate at z 16, which still has the
        // last tag from the loop.
        zone.Add<BoxCollider>(Vec3(8, 8, 1)).MakeTrigger(layers::Buildings);
    });
    EXPECT_TRUE(Shown()[2]) << "a trigger in the way is looked through";
}

}  // namespace
