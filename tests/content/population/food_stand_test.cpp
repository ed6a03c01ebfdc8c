// The food stand as the city builds it: walking up to it has its saleswoman hand over a bowl, once until the
// stand has recharged.
#include "content/population/stations.h"
#include "core/tags.h"
#include "gameplay/interactables/station.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace {

// A hero and a stand on one line, 20 units apart at the start. The one step at the end of the
// constructor lets both come to life before a test looks at them.
class FoodStand : public CityTest {
protected:
    FoodStand() {
        Begin();
        hero = AddObject("Hero", [](Object& hero) {
            hero.SetTag(tags::Player).SetPosition({0, 0, -20});
            // Kinematic, so the hero is where SetPosition puts it and does not fall or get pushed
            // between visits.
            hero.Add<Rigidbody>().MakeKinematic();
            hero.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
        });
        stand = AddObject("Food", population::FoodStand).SetPosition({0, 0, 0}).Get<FoodStallTrigger>();
        Step();
    }

    // Up to the counter and away again.
    void WalkUp() {
        // The steps at each end let physics see the hero arrive and then leave. Without the way
        // back, a second call would find it still at the counter and there would be no new
        // arrival.
        hero->SetPosition({0, 0, 1.6f});
        Step(2);
        hero->SetPosition({0, 0, -20});
        Step(2);
    }

    Animator& SalesWoman() const { return *stand->SalesWoman; }

    Ref<Object> hero;
    Ref<FoodStallTrigger> stand;
};

TEST_F(FoodStand, TheSaleswomanHandsOverABowlOncePerServing) {
    ASSERT_TRUE(stand->SalesWoman);
    EXPECT_TRUE(SalesWoman().IsIn("Hold"));
    WalkUp();
    EXPECT_TRUE(stand->Once);
    // Straight after the visit the animator may still be blending out of Hold, so a pending next
    // state counts as well.
    EXPECT_TRUE(SalesWoman().IsIn("HandOver") || SalesWoman().NextState().has_value());
    Wait(.5s);
    EXPECT_TRUE(SalesWoman().IsIn("HandOver"));
    Wait(1.5s);
    EXPECT_TRUE(SalesWoman().IsIn("Hold")) << "she draws back and holds the next bowl";

    WalkUp();
    Wait(.5s);
    EXPECT_TRUE(SalesWoman().IsIn("Hold")) << "nothing more until the stand has recharged";
    // A full recharge is waited out on top of the time since the first bowl, so the margin is
    // generous.
    Wait(std::chrono::duration<double>(stand->FoodStallRechargeTime));
    WalkUp();
    Wait(.5s);
    EXPECT_TRUE(SalesWoman().IsIn("HandOver"));
}

}  // namespace
