/*
 * Shoots the rope at boxes tagged as cars and people and checks which of them come flying to the
 * hero and which merely get hooked. The drag animation and the line play out either way; the tag
 * and the presence of Health decide the rest.
 */
#include "rope_rig.h"

namespace {

using Zorvik::RopeShootState;

class RopeDrag : public RopeRig {
protected:
    // A car-sized box 15 m ahead, resting and held still, as traffic is.
    Object& AddTarget(const char* tag, bool withHealth) {
        return AddObject(tag, [tag, withHealth](Object& thing) {
            thing.SetTag(tag).SetLayer(layers::Characters).SetPosition({0, 1, 15});
            thing.Add<BoxCollider>(Vec3(2, 2, 4));
            auto& body = thing.Add<Rigidbody>(100.f).SetGravity(false);
            // Held on all axes, such a box can move only if the yank itself frees it, as the 20
            // m/s expected of the traffic car requires.
            if (!withHealth) body.SetConstraints(Freeze::All);
            if (withHealth) thing.Add<Zorvik::Health>();
        });
    }
};

TEST_F(RopeDrag, TheRopeHooksCarsAndPeopleButYanksOnlyTrafficAndThoseWithHealth) {
    struct Case {
        const char* tag;
        bool withHealth;
        bool pulled;
        float healthLeft;
    };
    // healthLeft counts only where withHealth is set; the 0 in the other rows is not read.
    for (const Case& c : {Case{tags::Enemy, true, true, 0}, Case{tags::TrafficCar, false, true, 0},
                          Case{tags::Police, false, false, 0}, Case{tags::Enemy, true, true, 0},
                          Case{tags::NPC, true, true, 0}, Case{tags::Enemy, false, false, 0}}) {
        SCOPED_TRACE(std::string(c.tag) + (c.withHealth ? " with health" : ""));
        Object& thing = AddTarget(c.tag, c.withHealth);
        Step();
        AimAt(thing.Position());
        PressRope();
        Step(3);
        EXPECT_EQ(rope->ropeState, RopeShootState::DragStarting);
        EXPECT_TRUE(rope->actualRope->RopeEnabled());
        Step();
        EXPECT_TRUE(animator->IsIn("rope_drag"));

        Wait(1.3s);
        EXPECT_FALSE(rope->ropeIsActive);
        const Vec3 velocity = thing.Get<Rigidbody>()->Velocity();
        if (c.pulled) {
            EXPECT_NEAR(Length(velocity), 20, 1.f);
            EXPECT_LT(velocity.z, -15) << "towards the hero";
        } else {
            EXPECT_THAT(velocity, IsNear(Vec3(0), 1e-3f));
        }
        if (c.withHealth) {
            EXPECT_EQ(thing.Get<Zorvik::Health>()->currentHealth, c.healthLeft);
        }
        Wait(0.2s);
        EXPECT_FALSE(rope->actualRope->RopeEnabled()) << "the line has faded";
        EXPECT_EQ(weaponShows, (std::vector<bool>{false, true}));
        // The record is compared as a whole, so it has to be empty before the next case.
        weaponShows.clear();
        Destroy(thing);
        Step();
    }
}

}  // namespace
