// Crates that break into their pieces and sometimes leave an item, and an item dropped where a fighter falls.
#include "gameplay/secret_mode/support/breakable_object.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/find.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using StreetBreakables = PlatformTest;

// Breaks crates with direct hits and fells a fighter with a Death message, then looks among the
// root objects for what was left behind. Both ways of dropping share the Item template, whose body
// has no gravity, so the upward speed read later is the toss alone. Count tells how many copies a
// step or a run of hits has made.
const Template Item("Item", [](Object& item) { item.Add<Rigidbody>().SetGravity(false); });

// Looks at root objects only, so a copy parented to something else would not be counted.
int Count(const std::string& name) {
    int count = 0;
    for (const Object* root : RootObjects()) count += root->Name() == name;
    return count;
}

TEST_F(StreetBreakables, ACrateBreaksOnceIntoItsPiecesAndTossesItsItemUp) {
    Object& crate = AddObject("Crate");
    crate.SetPosition({2, 0, 1});
    BreakableObject& breakable = crate.Add<BreakableObject>();
    breakable.destroyedGO = Template("Pieces", [](Object&) {});
    breakable.spawnItem = Item;
    breakable.destroyOnHit = true;
    const Ref<Object> whole = crate;
    Step();
    breakable.Hit(DamageObject(3, nullptr));
    // The second blow lands before the step that removes the crate, and must not bring a second
    // set of pieces or another item.
    breakable.Hit(DamageObject(3, nullptr));
    Step();
    EXPECT_FALSE(whole);
    EXPECT_EQ(Count("Pieces"), 1);
    ASSERT_EQ(Count("Item"), 1);
    const Ref<Object> item = FindNamed("Item");
    EXPECT_THAT(item->Position(), IsNear(Vec3(2, 0, 1), 0.2f));
    EXPECT_NEAR(item->Get<Rigidbody>()->Velocity().y, 8, 1e-3f);
}

TEST_F(StreetBreakables, LeavesItsItemByItsChance) {
    for (const float chance : {0.f, 30.f, 100.f}) {
        Object& barrel = AddObject("Barrel");
        BreakableObject& breakable = barrel.Add<BreakableObject>();
        breakable.spawnItem = Item;
        breakable.spawnChance = chance;
        Step();
        for (int hit = 0; hit < 200; ++hit) breakable.Hit(DamageObject(1, nullptr));
        const int items = Count("Item");
        // destroyOnHit is not set, so the barrel takes all 200 hits and each has its own chance:
        // 30 percent gives about 60 items, with 20 either way allowed. Chances of 0 and 100 must
        // give exactly 0 and 200.
        EXPECT_NEAR(items, 2 * chance, chance == 30 ? 20 : 0) << chance;
        for (Object* root : RootObjects()) {
            if (root->Name() == "Item") Destroy(*root);
        }
        Destroy(barrel);
        Step();
    }
}

TEST_F(StreetBreakables, AFallenFighterDropsItsItemAndTossesItAfterAStep) {
    Object& fighter = AddObject("Fighter");
    fighter.SetPosition({-5, 0, 0});
    SpawnItemOnDestroy& drop = fighter.Add<SpawnItemOnDestroy>();
    drop.itemToSpawn = Item;
    drop.SpawnOffset = {0, 1, 0};
    drop.spawnUpForce = 4;
    Step();
    fighter.Send(&DeathListener::Death);
    const Ref<Object> item = FindNamed("Item");
    ASSERT_TRUE(item);
    EXPECT_THAT(item->Position(), IsNear(Vec3(-5, 1, 0)));
    // The item is there as soon as Death is sent, but the push comes later, so its speed is still
    // zero here.
    EXPECT_EQ(item->Get<Rigidbody>()->Velocity().y, 0);
    Wait(0.05s);
    EXPECT_NEAR(item->Get<Rigidbody>()->Velocity().y, 4, 1e-3f);
}

}  // namespace
