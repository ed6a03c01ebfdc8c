// A new player's first run, from an empty data folder to the board's guide, by touch alone and skipping
// nothing. Set ROAD_SHOTS to a folder for a picture of each stage.
#include "support/new_player.h"

namespace {

// Adds nothing to NewPlayer; it gives the test a suite name of its own.
class NewPlayerRoad : public NewPlayer {};

// The ExpectAt calls between the steps tie a failure to the stage where the road went wrong, not
// to a later one.
TEST_F(NewPlayerRoad, ByTouchAloneSkippingNothingFromTheConsentToTheBoardsGuide) {
    Start();
    ExpectAt(Stage::Consent);
    Wait(1s);
    Snap("01-consent");
    AnswerConsent();
    ExpectAt(Stage::Splash);
    EXPECT_EQ(Stored(keys::UserConsent), 1);
    Wait(1s);
    Snap("02-splash");

    SitThroughSplash();
    ExpectAt(Stage::Intro);
    Wait(10s);
    Snap("03-intro");
    WatchIntro();
    ExpectAt(Stage::Menu);
    Wait(1s);
    Snap("04-menu");

    PassMenu();
    ExpectAt(Stage::Shop);
    // Waits until no advert covers the shop, so that the picture shows the shop itself. The assert
    // ends the test if one stays.
    ASSERT_TRUE(WaitClosingAdverts([&] { return !Touchable("CloseAdvert"); }, 10s));
    Wait(0.5s);
    Snap("05-shop");
    PassShop();
    ExpectAt(Stage::Modes);
    Snap("06-modes");
    PassModes();
    ExpectAt(Stage::Yard);
    PlayYard();
    EXPECT_EQ(Stored(keys::TutorialSceneDone), 1);

    ExpectAt(Stage::Tour);
    Wait(4s);
    Snap("08-tour");
    WatchTour();
    ExpectAt(Stage::Gift);
    Wait(0.5s);
    Snap("09-gift");
    TakeGift();
    // Other events may come between these, and their order is not checked.
    EXPECT_THAT(events, testing::IsSupersetOf({"Gameplay_InteractAble_Obj", "ShopTutorialCall",
                                               "Coins_give_agentToRobot_Start", "shop_buy_gun_tut_Start"}));

    ExpectAt(Stage::GunGuide);
    Wait(1s);
    Snap("10-gun-guide");
    BuyTheGuidedGun();
    ExpectAt(Stage::FirstQuest);
    // Drops the events so far, so that the list holds only those from the first quest on.
    events.clear();
    PlayQuest(0);
    EXPECT_EQ(Stored(keys::CurrentQuest), 1);
    Snap("11-first-quest-won");

    ExpectAt(Stage::SecondQuest);
    PlayQuest(1);
    Snap("12-second-quest-won");
    ExpectAt(Stage::Panther);
    Wait(3s);
    Snap("13-panther");
    MeetPanther();
    EXPECT_EQ(Stored(keys::UnlockedCharacter), 1);
    FollowBoardGuide();
    // Quests count from 0, so with 0 and 1 won the stored number is 2.
    EXPECT_EQ(Stored(keys::CurrentQuest), 2);
}

}  // namespace
