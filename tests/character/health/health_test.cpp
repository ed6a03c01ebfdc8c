/*
 * Writes down the events of a Health as text, so that one comparison checks their order, their
 * number and the health at each. The later tests attach the parts around it: the bar, the
 * draggable body and the invincibility sequence.
 */
#include "character/health/health.h"

#include "character/health/health_ui_updater.h"
#include "character/health/player_invincibility_sequence.h"
#include "character/health/rope_targets.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;
using Zorvik::Health;

class Hitpoints : public PlatformTest {
protected:
    Hitpoints() {
        // Reads the health while the event is being raised, which is before it is brought back
        // into range: a hit of 150 on 100 is heard as -50, though 0 is left afterwards.
        health.OnDamaged.Add(health,
                             [this] { heard.push_back(fmt::format("damaged at {}", health.currentHealth)); });
        health.OnHealed.Add(health,
                            [this] { heard.push_back(fmt::format("healed at {}", health.currentHealth)); });
        health.OnDead.Add(health, [this](bool fire) { heard.push_back(fire ? "burnt" : "dead"); });
        Step();
    }

    Health& health = AddObject("Target").Add<Health>();
    std::vector<std::string> heard;
};

TEST_F(Hitpoints, AKillingHitTellsOfTheDamageThenOfTheDeathAndNothingMore) {
    health.ApplyDamage(150, true);
    EXPECT_THAT(heard, ElementsAre("damaged at -50", "burnt"));
    EXPECT_EQ(health.currentHealth, 0);
    health.ApplyDamage(10, false);
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(Hitpoints, ANegativeHitHealsUpToTheMaximum) {
    health.ApplyDamage(20, false);
    // Still reported as damage, not as healing: 80 + 50 is heard as 130 and then capped at 100.
    health.ApplyDamage(-50, false);
    EXPECT_THAT(heard, ElementsAre("damaged at 80", "damaged at 130"));
    EXPECT_EQ(health.currentHealth, 100);
}

TEST_F(Hitpoints, OnlyAHealRevives) {
    // Lowering the maximum leaves the current 100 alone, so a hit of 100 lands on exactly 0 and
    // the heal fills up to 60. The last hit, down to 50, shows that damage counts again.
    health.maxHealth = 60;
    health.ApplyDamage(100, false);
    health.HealPlayer();
    EXPECT_THAT(heard, ElementsAre("damaged at 0", "dead", "healed at 60"));
    health.ApplyDamage(10, false);
    EXPECT_EQ(health.currentHealth, 50);
}

TEST_F(Hitpoints, ItStartsFull) {
    const Object& other = AddObject("Other", [](Object& object) { object.Add<Health>().maxHealth = 250; });
    Step();
    EXPECT_EQ(other.Get<Health>()->currentHealth, 250);
}

TEST_F(Hitpoints, TheBarShowsTheShareLeftAfterTheFrame) {
    Object& hud = AddObject("Hud");
    hud.Add<Canvas>();
    Image& bar = AddWidget(hud, "Bar").Add<Image>();
    health.Self().Add<Zorvik::HealthUIUpdater>().healthUI = bar;
    health.ApplyDamage(25, false);
    // The bar is read only after a frame has run; 75 of 100 gives 0.75.
    Step();
    EXPECT_EQ(bar.FillAmount(), 0.75f);
}

TEST_F(Hitpoints, ADraggableGetsAHeavyBody) {
    Object& crate = AddObject("Crate");
    auto& dragged = crate.Add<Zorvik::DrageableTessting>();
    Object& car = AddObject("Car");
    // A body already there is kept, as the address check shows, but its mass goes from 900 to 60.
    Rigidbody& own = car.Add<Rigidbody>(900.f);
    car.Add<Zorvik::DrageableTessting>();
    Step();
    ASSERT_TRUE(crate.Get<Rigidbody>());
    EXPECT_EQ(dragged.GetRigidBody()->Mass(), 60);
    EXPECT_EQ(car.Get<Zorvik::IRopeDragable>()->GetRigidBody().Ptr(), &own);
    EXPECT_EQ(own.Mass(), 60);
}

TEST_F(Hitpoints, ASequenceKeepsTheHeroFromHarmWhileItIsOn) {
    GameManager& manager = AddObject("Manager").Add<GameManager>();
    // Hidden at first, so that adding the component does not yet switch the protection on.
    Object& sequence = AddHiddenObject("Sequence");
    sequence.Add<PlayerInvincibilitySequence>();
    EXPECT_FALSE(manager.PlayerInvincible);
    sequence.Show();
    EXPECT_TRUE(manager.PlayerInvincible);
    sequence.Hide();
    EXPECT_FALSE(manager.PlayerInvincible);
}

}  // namespace
