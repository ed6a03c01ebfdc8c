/*
 * Sends a kinematic hero in and out of trigger spheres and checks what each kind of station does
 * to the coins, health, energy, hints and events kept by the GameManager. The constructor starts
 * the city before it adds the hero, since starting it replaces the scene. A test walks the hero
 * in, reads the result, and waits out the recharge time before it expects the station to work
 * again.
 */
#include "gameplay/interactables/station.h"

#include "core/settings/keys.h"
#include "core/tags.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/settings.h"

namespace {

class Stations : public CityTest {
protected:
    static constexpr float Recharge = 30;

    Stations() {
        Begin();
        KeepKillCoins();
        hero = AddObject("Hero", [](Object& hero) {
            hero.SetTag(tags::Player).SetPosition({0, 0, -20});
            hero.Add<Rigidbody>().MakeKinematic();
            hero.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
        });
    }

    template <class Kind>
    Kind& AddStation(const char* name, Vec3 at) {
        Object& object = AddObject(name);
        object.SetPosition(at).Add<SphereCollider>(1.5f).MakeTrigger(layers::Zone);
        auto& station = object.Add<Kind>();
        station.Particles = object.AddChild("Glow");
        return station;
    }

    // Puts the hero on the station and then back at z = -20, with steps after both moves so that
    // the entry and the exit are each noticed. Without the way back, a second call would find the
    // hero already inside and bring no new entry.
    void WalkInto(const Station& station) {
        hero->SetPosition(station.Self().Position());
        Step(2);
        hero->SetPosition({0, 0, -20});
        Step(2);
    }

    std::string Hint() const { return Manager().InteractableTutorialText->GetText(); }
    // Empties the text as well as hiding the window, so that a hint left from an earlier use
    // cannot pass for a new one.
    void ClearHint() {
        Manager().InteractableTutorialWindow->Hide();
        Manager().InteractableTutorialText->SetText("");
    }

    Ref<Object> hero;
};

TEST_F(Stations, AnAtmPaysOnceUntilItHasRechargedAndHintsOnlyTheFirstTime) {
    auto& atm = AddStation<ATMTrigger>("Atm", {10, 0, 0});
    atm.ATMRechargeTime = Recharge;
    atm.CoinShower = atm.Self().AddHiddenChild("Coins");
    WalkInto(atm);
    // This walk falls within the 30 s recharge and pays nothing: after both, the total is 100, not
    // 200.
    WalkInto(atm);
    Wait(3s);
    EXPECT_EQ(Settings::GetInt(keys::Coins), 100);
    EXPECT_EQ(Settings::GetInt(keys::ATMTutorial), 1);
    EXPECT_TRUE(Manager().InteractableTutorialWindow->IsShown());
    EXPECT_EQ(Hint(), "Use The ATMs Around The City To Collect Coins.");
    EXPECT_TRUE(atm.CoinShower->IsShown());
    EXPECT_FALSE(atm.Particles->IsShown());

    ClearHint();
    // Together with the 3 s above this passes the 30 s, so the glow is back and the next walk pays
    // again: 100 + 100 = 200.
    Wait(std::chrono::duration<double>(Recharge));
    EXPECT_TRUE(atm.Particles->IsShown());
    WalkInto(atm);
    Wait(3s);
    EXPECT_EQ(Settings::GetInt(keys::Coins), 200);
    EXPECT_FALSE(Manager().InteractableTutorialWindow->IsShown());
    EXPECT_EQ(std::count(events.begin(), events.end(), "ATMAccessed"), 2);
}

TEST_F(Stations, TheFoodStandHealsHandsOverAndCountsOnlyItsFirstUse) {
    auto& food = AddStation<FoodStallTrigger>("Food", {10, 0, 0});
    food.FoodStallRechargeTime = Recharge;
    food.HealthPoints = 50;
    // 180 + 50 would be 230; the cap leaves 200.
    Manager().Health = FullHealth - 20;
    WalkInto(food);
    EXPECT_EQ(Manager().Health, FullHealth) << "it tops up to the maximum, no further";
    EXPECT_EQ(Settings::GetInt(keys::HealthStandTutorial), 1);
    EXPECT_EQ(Hint(), "Use The Food Stand To Recharge Health.");
    Wait(std::chrono::duration<double>(Recharge));
    WalkInto(food);
    // The second walk comes after the recharge, yet the event is sent once; the ATM and the
    // charger send theirs again at a second working use.
    EXPECT_EQ(std::count(events.begin(), events.end(), "FoodStallAccessed"), 1);
}

TEST_F(Stations, TheChargerFillsTheEnergyAndWakesTheControlsEveryTime) {
    auto& charger = AddStation<EnergyChargerTrigger>("Charger", {10, 0, 0});
    charger.EnergyRechargeTime = Recharge;
    // With an empty Particles reference the charger has to work, and recharge, with no glow to
    // switch.
    charger.Particles = {};
    for (int use = 0; use < 2; ++use) {
        Manager().ConsumeEnergy(GameManager::MaximumEnergy);
        EXPECT_FALSE(Manager().EnergyLightningButton->IsInteractable());
        WalkInto(charger);
        EXPECT_EQ(Manager().Energy, GameManager::MaximumEnergy);
        EXPECT_TRUE(Manager().EnergyLightningButton->IsInteractable());
        Wait(std::chrono::duration<double>(Recharge));
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "EnergyChargerAccessed"), 2);
}

TEST_F(Stations, TheDevelopersSwitchShowsEveryHintAtEveryUseAndStoresNothing) {
    Manager().DeveloperTutorialWindowOverride = true;
    struct Case {
        Station* station;
        const char* key;
        std::string hint;
    };
    auto& atm = AddStation<ATMTrigger>("Atm", {10, 0, 0});
    auto& food = AddStation<FoodStallTrigger>("Food", {20, 0, 0});
    auto& charger = AddStation<EnergyChargerTrigger>("Charger", {30, 0, 0});
    atm.ATMRechargeTime = food.FoodStallRechargeTime = charger.EnergyRechargeTime = Recharge;
    for (const Case& c : {Case{&atm, keys::ATMTutorial, "Use The ATMs Around The City To Collect Coins."},
                          Case{&food, keys::HealthStandTutorial, "Use The Food Stand To Recharge Health."},
                          Case{&charger, keys::EnergyChargerTutorial,
                               "Use The Energy Charger To Recharge AMMO And Energy For Special Moves."}}) {
        for (int use = 0; use < 2; ++use) {
            ClearHint();
            WalkInto(*c.station);
            EXPECT_EQ(Hint(), c.hint) << c.key << " use " << use;
            // The key stays 0 although the hint was shown; without the switch, as in the ATM test,
            // the first use stores 1.
            EXPECT_EQ(Settings::GetInt(c.key), 0) << c.key;
            Wait(std::chrono::duration<double>(Recharge));
        }
    }
}

}  // namespace
