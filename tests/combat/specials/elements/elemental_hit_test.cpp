/*
 * Strikes hidden-until-shown elements against bodies standing around the origin and counts the
 * blows that arrive. The fixture builds the bodies first, then an element that a test configures
 * while it is still hidden; Show starts it, and physics steps carry contacts to the health
 * components. Two kinds of health count separately, because one is reached through ApplyDamage and
 * the other through OnHit. Repeat blows and a flying ball that ends on contact are checked by
 * waiting just past the moments when they fall due.
 */
#include "combat/specials/elements/elemental_hit.h"

#include "character/health/hitable.h"
#include "core/layers.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

using Zorvik::ElementalHit;

// Counts its blows.
class Target : public Component, public Zorvik::IHitable {
public:
    int damaged = 0;
    void ApplyDamage(float, bool) override { ++damaged; }
};

// A health outside the game's contract, which only bullets reach.
class Shootable : public Component, public ShotReceiver {
public:
    int shot = 0;
    void OnHit(const RaycastHit&) override { ++shot; }
};

class ElementalHits : public PlatformTest {
protected:
    // A body standing where the element will be shown; its health on itself or on its parent.
    template <class Health = Target>
    Health& AddBody(Vec3 at, bool onParent = false) {
        // With onParent the collider and rigidbody sit on the limb while the health stays on the
        // root, so the element has to look upwards from the collider it touches.
        Object& root = AddObject("Body").SetPosition(at);
        Object& body = onParent ? root.AddChild("Limb") : root;
        // Kinematic, so gravity does not pull the body out of the element; these tests lay no
        // ground.
        body.Add<Rigidbody>().MakeKinematic();
        body.Add<CapsuleCollider>(.4f, 1.8f, Vec3(0, .9f, 0));
        return root.Add<Health>();
    }

    ElementalHit& AddElement(float rehit = 0) {
        Object& element = AddHiddenObject("Element");
        // Two metres reach every body below: the farthest, at (1, 0, 1), stands about 1.41 m from
        // the centre.
        element.Add<SphereCollider>(2.f).MakeTrigger();
        auto& hit = element.Add<ElementalHit>();
        hit.rehitSeconds = rehit;
        return hit;
    }
};

TEST_F(ElementalHits, EachBodyTakesOneBlowEachShowingByItsOwnKindOfHealth) {
    Target& hitable = AddBody({1, 0, 0});
    Shootable& shootable = AddBody<Shootable>({-1, 0, 0});
    Target& limbed = AddBody({0, 0, 1}, true);
    Target& hero = AddBody({0, 0, -1});
    hero.Self().SetTag("Player");
    Target& sensed = AddBody({1, 0, 1});
    sensed.Self().Get<Collider>()->SetLayer(layers::Zone);

    ElementalHit& element = AddElement();
    element.Show();
    Wait(1s);
    EXPECT_EQ(hitable.damaged, 1);
    EXPECT_EQ(shootable.shot, 1);
    EXPECT_EQ(limbed.damaged, 1) << "through its limb";
    EXPECT_EQ(hero.damaged, 0) << "never the hero";
    EXPECT_EQ(sensed.damaged, 0) << "a range sphere is no body";

    element.Hide();
    Step();
    element.Show();
    Step(2);
    EXPECT_EQ(hitable.damaged, 2) << "shown again";
}

TEST_F(ElementalHits, ABodyThatStaysInsideIsStruckAgainAfterTheInterval) {
    Target& body = AddBody({1, 0, 0});
    ElementalHit& element = AddElement(.5f);
    element.Show();
    // Blows fall at about 0, .5 and 1 s; the fourth would be due at 1.5 s.
    Wait(1.1s);
    EXPECT_EQ(body.damaged, 3);
}

TEST_F(ElementalHits, ABallBurstsAtTheFirstSolidThingButFliesThroughSensors) {
    Object& wall = AddObject("Wall").SetPosition({0, 0, 10});
    wall.Add<BoxCollider>(Vec3(10, 10, 1));
    Object& sensor = AddObject("Sensor").SetPosition({0, 0, 5});
    sensor.Add<SphereCollider>(1.f).MakeTrigger();
    ElementalHit& ball = AddElement();
    ball.Self().Get<SphereCollider>()->SetRadius(.3f);
    // Without gravity the ball keeps to a straight line, so distance is simply speed times time.
    ball.Self().Add<Rigidbody>().SetGravity(false);
    ball.endsOnContact = true;
    int bursts = 0;
    ball.burst = [&](Object&) { ++bursts; };
    ball.Show();
    ball.Self().Get<Rigidbody>()->SetVelocity({0, 0, 10});
    // At 10 m/s the ball is at z = 7 here, past the sensor, which spans 4 to 6. The wall's face is
    // at 9.5, so a ball of radius .3 touches it after about .92 s, inside the next wait.
    Wait(.7s);
    EXPECT_TRUE(ball.Self().IsActive());
    Wait(.4s);
    EXPECT_FALSE(ball.Self().IsActive());
    EXPECT_EQ(bursts, 1);
}

}  // namespace
