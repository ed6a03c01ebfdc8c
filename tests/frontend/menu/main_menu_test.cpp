// The main menu, played by touch: Play, the modes, the adverts that pay or unlock, and the robot on the roof.
#include "frontend/menu/main_menu.h"

#include <fstream>

#include "content/screens/theme.h"
#include "frontend/menu/main_menu_robot_interaction.h"
#include "frontend/shop/kavrin_shop.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

class MenuTest : public GameTest {
protected:
    // No interstitials, so that nothing comes between a tap and what it opens.
    void LaunchMenu(AdvertProvider adverts = AdvertProvider::House) {
        // MSRewardqty is the 3 that the secret mode's "1/3" to "3/3" count towards; a change here
        // must be matched there.
        const auto record = dataFolder.Path() / "record.json";
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before Launch is given its path.
        std::ofstream(record) << R"({"MMIntersitial1": 0, "MMIntersitial2": 0, "MSRewardAdOnOff": 1,
                                     "MSRewardqty": 3})";
        Launch({.remoteConfig = record, .adverts = adverts, .scene = "MainMenu"});
        Wait(1s);
        // The week of daily rewards greets a player who may claim today.
        if (Touchable(DailyClose)) Tap(DailyClose);
    }

    // A path and not a bare name, so that the tap cannot land on the Close of some other panel.
    static constexpr const char* DailyClose = "DailyReward/Panel/Header/Close";

    // Looked up afresh at each call, so it stays right after a second LaunchMenu in the same test.
    // The menu scene must be loaded.
    static MainMenu& Menu() { return *MainMenu::Instance; }

    // Play, and the shop's Continue when the shop is in the game.
    void ReachTheModes() {
        Tap("Play");
        // The modes are reached with or without a shop, so both the shop and its button are
        // checked before use. The tap goes by the button's own name, whatever the shop has called
        // it.
        if (KavrinShop::Instance && KavrinShop::Instance->shopUI.continueButton) {
            Wait(0.5s);
            Tap(KavrinShop::Instance->shopUI.continueButton->Self().Name());
        }
        Wait(0.5s);
    }

    // Whether the button would take a tap, which is a separate matter from whether it is visible.
    static bool NextIsOn() { return Menu().NextButton->Get<Button>()->IsInteractable(); }

    // Through the house advert, to its reward and its close.
    void WatchAdvert(const std::string& button) {
        Tap(button);
        // The house advert must run for three seconds before it pays, so closing it any earlier
        // would earn nothing.
        Wait(3.5s);
        Tap("CloseAdvert");
        Wait(0.2s);
    }
};

TEST_F(MenuTest, PlayLeadsThroughTheShopAndTheModesToTheCity) {
    LaunchMenu();
    int asked = 0, opened = 0;
    MainMenu::MainmenuClickedEvent.Add(Menu(), [&] { ++asked; });
    // Adding the bool counts openings only: true adds 1, and the false of a closing adds 0.
    KavrinShop::shopEnabledEvent.Add(Menu(), [&](bool open) { opened += open; });
    ReachTheModes();
    // These counts are checked straight after the first visit, as the later calls to ReachTheModes
    // go on adding to them.
    if (KavrinShop::Instance) {
        EXPECT_EQ(opened, 1) << "the shop opens once, by its event or directly";
    } else {
        // Without a shop to hear it, the menu asks and goes on to the modes itself.
        EXPECT_EQ(asked, 1);
    }
    EXPECT_EQ(Menu().HeaderText->GetText(), "Select Mode");
    EXPECT_FALSE(Menu().MainMenuWindow->IsActive());
    ASSERT_TRUE(Touchable("NextButton")) << "the open world is chosen at once";
    EXPECT_TRUE(NextIsOn());

    // Back from the modes leads to the main window, not to the shop that was passed on the way.
    Tap("ModesBack");
    EXPECT_TRUE(Menu().MainMenuWindow->IsActive());
    EXPECT_FALSE(Menu().ModeSelectionWindow->IsActive());
    // The shop's own way back gives the menu its time again: the robot dances in game time.
    if (KavrinShop::Instance && KavrinShop::Instance->shopUI.backButton) {
        Tap("Play");
        Wait(0.5s);
        Tap(KavrinShop::Instance->shopUI.backButton->Self().Name());
        EXPECT_TRUE(Menu().MainMenuWindow->IsActive());
        EXPECT_EQ(Time::Scale(), 1);
    }
    ReachTheModes();
    Tap("OpenWorld");
    Tap("NextButton");
    // Loading takes a varying number of steps, so the test waits for the scene's name, for ten
    // seconds at most.
    EXPECT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "GamePlayMain"; }, 10s));
}

TEST_F(MenuTest, TheSecretModeOpensOnTheThirdAdvertAndTheBossStaysLocked) {
    LaunchMenu();
    ReachTheModes();
    // A locked card can still be chosen: it shows its lock and switches Next off.
    Tap("BossFight");
    EXPECT_TRUE(Menu().BossModeLock->IsActive());
    EXPECT_FALSE(NextIsOn());

    Tap("SecretMode");
    EXPECT_TRUE(Menu().SecretModeLock->IsActive());
    EXPECT_FALSE(NextIsOn());
    // The lock is checked before each advert, so it must hold through 1/3 and 2/3 and fall only
    // after 3/3.
    for (const char* counted : {"1/3", "2/3", "3/3"}) {
        EXPECT_TRUE(Menu().SecretModeLock->IsActive());
        WatchAdvert("Adwatch");
        EXPECT_EQ(Menu().ModeUnlockNoText->GetText(), counted);
    }
    EXPECT_FALSE(Menu().SecretModeLock->IsActive());
    EXPECT_EQ(Stored(keys::SecretModeUnlock), 1);
    // The last advert also chooses the mode, so Next comes on without another tap on the card.
    EXPECT_EQ(Menu().currentModNumber, 1);
    EXPECT_FALSE(Menu().Modeselection_sm->IsActive());
    EXPECT_TRUE(NextIsOn());

    // Opening the secret mode must not open the boss fight, and Next has to follow the card chosen
    // last.
    Tap("BossFight");
    EXPECT_TRUE(Menu().BossModeLock->IsActive());
    EXPECT_FALSE(NextIsOn());

    // The boss card was chosen last, so the secret mode is chosen again before Next can lead
    // there.
    Tap("SecretMode");
    Tap("NextButton");
    EXPECT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "secretMode"; }, 15s));
}

// The boss fight has no scene in this game: even a store that says it is open leads nowhere.
TEST_F(MenuTest, AnOpenedBossCardStillCannotLoadAMissingScene) {
    // Stored before the launch, so that the menu finds the card open when it first reads the
    // store.
    Settings::SetInt(keys::BossMode, 1);
    LaunchMenu();
    ReachTheModes();
    Tap("BossFight");
    EXPECT_FALSE(Menu().BossModeLock->IsActive());
    EXPECT_FALSE(NextIsOn());
    // Called directly because Next is switched off and a tap would not get through. NextScene must
    // refuse by itself, without leaving the loading screen up.
    Menu().NextScene();
    Wait(2s);
    EXPECT_EQ(Scenes::CurrentName(), "MainMenu");
    EXPECT_FALSE(Menu().Loading->IsActive());
}

TEST_F(MenuTest, AnAdvertPaysCoinsOrXPAndNoVideoSaysSo) {
    LaunchMenu();
    Settings::SetInt(keys::Coins, 8000);
    // The store was changed behind the menu's back, so its labels have to be refreshed by hand.
    Menu().UpdateEconomy();
    struct Case {
        const char* plus;
        const char* key;
        const char* words;
    };
    for (const Case each : {Case{"AddCoinsRequest", keys::Coins, "You have been awarded 1000 Coins!"},
                            {"AddXPRequest", keys::XP, "You have been awarded 1000 XP!"}}) {
        // Each case measures the rise from its own starting balance, so the two do not depend on
        // each other's totals.
        const int before = Stored(each.key);
        Tap(each.plus);
        WatchAdvert("Watch");
        EXPECT_EQ(Stored(each.key), before + 1000) << each.key;
        EXPECT_EQ(Menu().RewardBoxText->GetText(), each.words);
        EXPECT_EQ(theme::LabelOf(*Menu().TopBar->Find(each.key == keys::Coins ? "Coins" : "XP")).GetText(),
                  std::to_string(before + 1000));
        Tap("Collect");
    }

    // A second launch in the same test, now with no provider. The balance is read again after it,
    // so that the last check compares with what this launch began with.
    LaunchMenu(AdvertProvider::None);
    const int coins = Stored(keys::Coins);
    Tap("AddCoinsRequest");
    Tap("Watch");
    EXPECT_TRUE(Menu().VideoNotAvailableDialogBox->IsActive());
    EXPECT_FALSE(Menu().CoinsDialogBox->IsActive());
    EXPECT_EQ(Stored(keys::Coins), coins);
}

TEST_F(MenuTest, TheEconomyNeverGoesBelowNothing) {
    LaunchMenu();
    struct Case {
        int stored, change;
        bool add;
        int result;
    };
    // Taking 50 from 40 would leave -10, so the whole change is refused and 40 stays. Taking 50
    // from 50 reaches 0, which is allowed, and adding has no such check to pass: 40 becomes 90.
    for (const Case each : {Case{40, 50, false, 40}, {50, 50, false, 0}, {40, 50, true, 90}}) {
        Settings::SetInt(keys::Coins, each.stored);
        Menu().UpdateEconomy();
        Menu().ChangeEconomy(keys::Coins, each.change, each.add);
        EXPECT_EQ(Stored(keys::Coins), each.result);
        EXPECT_EQ(Menu().CoinsText->GetText(), std::to_string(each.result));
        // Only the refused change leaves the stored amount as it was, so the error is expected in
        // that case alone.
        if (each.result == each.stored) ExpectOneError("ECONOMY CANNOT GO INTO NEGATIVE NUMBERS");
    }
}

TEST_F(MenuTest, TheRobotDancesWhenTappedAndGoesBackToItsStance) {
    LaunchMenu();
    const Ref<Object> robot = FindNamed("MenuRobot");
    ASSERT_TRUE(robot);
    const Animator& animator = *robot->Get<Animator>();
    const auto& interaction = *robot->Get<MainMenuRobotInteraction>();
    EXPECT_TRUE((animator.CurrentState().name == "Idle"));

    // A point 1.2 above the robot's position, put through the camera, so that the touch still
    // lands on the body if the robot or the view is moved.
    const Vec3 chest = Camera::Main()->WorldToScreen(robot->Position() + Vec3(0, 1.2f, 0));
    const Vec2 point{chest.x, chest.y};
    game->Touch(0, TouchPhase::Down, point);
    // The step between Down and Up puts them in separate frames, so the game sees a press and then
    // a release.
    game->Step();
    game->Touch(0, TouchPhase::Up, point);
    Wait(0.2s);
    EXPECT_FALSE(interaction.isIdle);
    EXPECT_FALSE((animator.CurrentState().name == "Idle"));
    Wait(0.5s);
    // Any one burst will do, as the test does not fix which of them the dance sets off.
    EXPECT_TRUE(std::ranges::any_of(interaction.particles,
                                    [](const Ref<Object>& burst) { return burst->IsActive(); }));
    // About 3.2 seconds after the tap the dance must be over, with the flag and the animator both
    // back at idle.
    Wait(2.5s);
    EXPECT_TRUE(interaction.isIdle);
    EXPECT_TRUE((animator.CurrentState().name == "Idle"));
}

}  // namespace
