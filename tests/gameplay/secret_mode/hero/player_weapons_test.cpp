// The weapons in the hero's hand: picked up from the road, worn by swings or by hits until they break, and
// the special weapon that the throw button brings, with or without something already in hand.
#include "platform/scene/find.h"
#include "street_hero_fixture.h"

namespace street_hero {
namespace {

using StreetHeroWeapons = StreetHeroTest;

Weapon Bat(DEGENERATETYPE wear, int uses) {
    Weapon bat;
    bat.weaponName = "Bat";
    bat.playerHandPrefab = Template("BatInHand", [](Object&) {});
    bat.WeaponEndState = Template("Splinters", [](Object&) {});
    bat.timesToUse = uses;
    bat.degenerateType = wear;
    bat.damageObject = Move("BatSwing", .4f);
    bat.breakSound = "BatBreak";
    return bat;
}

struct Wear {
    const char* name;
    Weapon weapon;
    // Whether each swing meets the foe.
    std::vector<bool> lands;
    // Whether the bat is still in hand after each.
    std::vector<bool> held;
};

TEST_F(StreetHeroWeapons, AWeaponWearsOutBySwingsOrByHitsAndBreaksInTheHand) {
    const Wear cases[] = {
        {"by swings", Bat(DEGENERATETYPE::DEGENERATEONUSE, 2), {false, true}, {true, false}},
        // Misses leave it whole; the swing after its last hit but one breaks it, landing or not.
        {"by hits",
         Bat(DEGENERATETYPE::DEGENERATEONHIT, 2),
         {false, false, true, false},
         {true, true, true, false}},
    };
    Dummy& foe = AddDummy(.9f);
    for (const Wear& wear : cases) {
        SCOPED_TRACE(wear.name);
        combat->equipWeapon(wear.weapon);
        std::vector<bool> held;
        std::vector<std::string> sounds;
        for (const bool lands : wear.lands) {
            foe.Self().SetPosition(hero->Position() + Vec3(lands ? -.9f : .9f, 0, 0));
            Step();
            Press("Punch");
            EXPECT_EQ(State(), UNITSTATE::USEWEAPON);
            sounds.push_back(combat->lastAttack.hitSFX);
            combat->CheckForHit();
            Wait(.45s);
            held.push_back(!combat->GetCurrentWeapon().weaponName.empty());
        }
        EXPECT_EQ(held, wear.held);
        EXPECT_FALSE(hero->Find("BatInHand"));
        EXPECT_TRUE(FindNamed("Splinters"));
        if (wear.weapon.degenerateType == DEGENERATETYPE::DEGENERATEONHIT) {
            // The last swing sounds as the break.
            EXPECT_EQ(sounds.back(), "BatBreak");
        }
        Destroy(*FindNamed("Splinters"));
        Wait(.5s);
    }
}

TEST_F(StreetHeroWeapons, APunchNextToAWeaponOnTheRoadPicksItUp) {
    Object& lying = AddObject("Bat", [this](Object& bat) {
        auto& pickup = bat.Add<LyingWeapon>();
        pickup.weapon = Bat(DEGENERATETYPE::DEGENERATEONHIT, 3);
        pickup.taker = combat;
    });
    Step();
    hero->Send(&PickupListener::ItemInRange, lying);
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::PICKUPITEM);
    Wait(.25s);
    EXPECT_EQ(combat->GetCurrentWeapon().weaponName, "Bat");
    EXPECT_EQ(hero->Find("BatInHand")->Parent().Ptr(), combat->weaponBone.Ptr());
    Wait(.1s);
    EXPECT_EQ(State(), UNITSTATE::IDLE);

    // The next punch swings it.
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::USEWEAPON);
    EXPECT_EQ(combat->lastAttack.animTrigger, "BatSwing");
}

TEST_F(StreetHeroWeapons, TheThrowButtonTakesTheSpecialWeaponInHandAndThrowsIt) {
    combat->weapon1.weaponName = "Blade";
    combat->weapon1.playerHandPrefab = Template("BladeInHand", [](Object&) {});
    combat->weapon1.damageObject = Move("Throw", .5f);
    for (const bool holdingBat : {false, true}) {
        SCOPED_TRACE(holdingBat ? "with a bat in hand" : "with empty hands");
        if (holdingBat) combat->equipWeapon(Bat(DEGENERATETYPE::DEGENERATEONHIT, 3));
        Step();
        const int objects = ObjectCount();
        combat->BatRangEquip();
        Step();
        EXPECT_EQ(State(), UNITSTATE::USEWEAPON);
        EXPECT_EQ(combat->lastAttack.animTrigger, "Throw");
        EXPECT_EQ(combat->GetCurrentWeapon().weaponName, "Blade");
        EXPECT_EQ(hero->Find("BladeInHand")->Parent().Ptr(), combat->weaponBone.Ptr());
        // Only the bat goes from the hand; nothing else of the hero or the street does.
        EXPECT_FALSE(hero->Find("BatInHand"));
        EXPECT_EQ(ObjectCount(), objects + 1 - (holdingBat ? 1 : 0));
        Wait(.6s);
        EXPECT_TRUE(combat->GetCurrentWeapon().weaponName.empty());
        EXPECT_FALSE(hero->Find("BladeInHand"));
        EXPECT_EQ(State(), UNITSTATE::IDLE);
    }
}

TEST_F(StreetHeroWeapons, AHeroThatIsDownOrDeadThrowsNothing) {
    combat->weapon1.weaponName = "Blade";
    DamageObject blow = BlowFrom(-1);
    blow.knockDown = true;
    combat->Hit(blow);
    Wait(.3s);
    combat->BatRangEquip();
    EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
    EXPECT_TRUE(combat->GetCurrentWeapon().weaponName.empty());

    Wait(5s);
    combat->Death();
    combat->BatRangEquip();
    EXPECT_EQ(State(), UNITSTATE::DEATH);
    EXPECT_TRUE(combat->GetCurrentWeapon().weaponName.empty());
}

}  // namespace
}  // namespace street_hero
