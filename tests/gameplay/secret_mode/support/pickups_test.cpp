// What the hero finds on the street: health taken by walking over it, a weapon picked up with a punch.
#include "gameplay/secret_mode/support/pickups.h"

#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using StreetPickups = PlatformTest;

// Sets a hero at chosen distances from a pickup at the origin and checks what passes between them.
// Health is taken by being near, while a weapon only announces itself and waits for OnPickup. The
// hero has no ground under it, so its gravity is off and the distance stays as set.
Object& AddHero(Vec3 at) {
    Object& hero = AddObject("Hero");
    hero.SetTag("Player").SetPosition(at);
    hero.Add<Rigidbody>().SetGravity(false);
    hero.Add<HealthSystem>();
    return hero;
}

// Keeps the messages in the order they came, so that a repeated or missing one shows up in the
// list.
struct Reach : Component, PickupListener {
    std::vector<std::string> heard;
    void ItemInRange(Object& item) override { heard.push_back("in " + item.Name()); }
    void ItemOutOfRange(Object& item) override { heard.push_back("out " + item.Name()); }
};

TEST_F(StreetPickups, HealthIsTakenWithinReachAndGoesEvenAtFullHealth) {
    struct Case {
        int hp;
        float distance;
        int hpAfter;
        bool taken;
    };
    // With 3 to restore, 15 becomes 18, 19 stops at the full 20, and 20 stays as it is though the
    // pack is still used up. At 1.5 away nothing is taken.
    for (const Case& c : {Case{15, 0.5f, 18, true}, Case{20, 0.5f, 20, true}, Case{19, 0.5f, 20, true},
                          Case{15, 1.5f, 15, false}}) {
        Object& hero = AddHero({c.distance, 0, 0});
        HealthSystem& health = *hero.Get<HealthSystem>();
        health.CurrentHp = c.hp;
        Object& pack = AddObject("Health");
        Object& sparkle = pack.AddHiddenChild("Sparkle");
        // The sparkle starts as a hidden child of the pack, so it has to leave its parent before
        // the pack is destroyed, or it would go with it.
        const Ref<Object> shown = sparkle;
        HealthPickup& pickup = pack.Add<HealthPickup>();
        pickup.RestoreHP = 3;
        pickup.pickupEffect = sparkle;
        const Ref<Object> left = pack;
        Step(2);
        EXPECT_EQ(health.CurrentHp, c.hpAfter);
        EXPECT_EQ(!left, c.taken) << c.hp << " at " << c.distance;
        ASSERT_TRUE(shown) << "outlives the pickup that it was part of";
        EXPECT_EQ(shown->IsActive(), c.taken);
        Wait(2.1s);
        EXPECT_EQ(!shown, c.taken) << "and ends";
        Destroy(hero);
        // Only the pack out of reach is still there; it must not stay behind for the next case.
        if (left) Destroy(*left);
        Step();
    }
}

TEST_F(StreetPickups, AWeaponTellsTheHeroAsItComesAndGoesAndIsEquippedWhenPickedUp) {
    Object& hero = AddHero({4, 0, 0});
    Reach& reach = hero.Add<Reach>();
    PlayerCombat& combat = hero.Add<PlayerCombat>();
    combat.weaponBone = hero.AddChild("Hand");
    Object& bat = AddObject("Bat");
    WeaponPickup& pickup = bat.Add<WeaponPickup>();
    pickup.weapon.weaponName = "Bat";
    pickup.weapon.playerHandPrefab = Template("BatInHand", [](Object&) {});
    const Ref<Object> lying = bat;

    Step(2);
    hero.SetPosition({0.8f, 0, 0});
    Step(3);
    // About 0.67 from the bat, so still in reach: moving about inside must not send a second "in
    // Bat".
    hero.SetPosition({0.6f, 0, 0.3f});
    Step(3);
    hero.SetPosition({1.5f, 0, 0});
    Step(2);
    EXPECT_THAT(reach.heard, testing::ElementsAre("in Bat", "out Bat"));
    EXPECT_FALSE(combat.itemInRange);

    hero.SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(combat.itemInRange.Ptr(), &bat);
    // The message goes to the bat, which must hand its weapon to the hero now in range and then
    // remove itself.
    bat.Send(&Pickable::OnPickup);
    Step();
    EXPECT_FALSE(lying);
    EXPECT_EQ(combat.GetCurrentWeapon().weaponName, "Bat");
    // The pickup's weapon was given no inflictor, so equipping it has to fill in the hero.
    EXPECT_EQ(combat.GetCurrentWeapon().damageObject.inflictor.Ptr(), &hero);
    EXPECT_TRUE(hero.Find("Hand")->Find("BatInHand")) << "in the hand";
}

}  // namespace
