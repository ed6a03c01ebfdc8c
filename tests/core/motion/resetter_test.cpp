#include "core/motion/resetter.h"

#include "content/palette.h"
#include "content/population/traffic.h"
#include "core/tags.h"
#include "platform/scene/spawn.h"
#include "support/platform_test.h"
#include "world/traffic/traffic_car_health.h"

namespace {

using ResetterTest = PlatformTest;

// A zone brings a wrecked car back whole; anything that is not a passer-by or a car it leaves alone.
TEST_F(ResetterTest, PutsBackAWreckedCarButNotAnEnemy) {
    for (const char* tag : {tags::TrafficCar, tags::Enemy}) {
        SCOPED_TRACE(tag);
        Object& car = Spawn(population::TrafficCar(palette::Blue), Vec3(0));
        car.SetTag(tag);
        Step();
        auto health = car.Get<TrafficCarHealth>();
        health->DealDamage(1000);
        ASSERT_TRUE(health->IsDead);
        car.Get<Resetter>()->ResetToOriginalState();
        EXPECT_EQ(health->IsDead, tag == tags::Enemy);
        EXPECT_EQ(health->Health, tag == tags::Enemy ? 100 - 1000 : 100);
    }
}

}  // namespace
