// From the last kill to free roam, on the city's own advert dialogs.
#include "core/settings/keys.h"
#include "frontend/adverts/reward_screens_fixture.h"
#include "frontend/shop/kavrin_shop.h"
#include "gameplay/quests/quest_data.h"

namespace {

// Gives the manager a story of eight quests, a mission board and the advert dialogs. Without an
// advert or a skin offer, a quest end takes about 11.3 s: the celebration starts near 4 s, the
// coins are paid 0.3 s later with time held, a 3 s countdown begins 4 s after that, and then the
// next quest is set. The waits in the tests are cut to fall between these moments, so a changed
// delay in the manager moves many of them.
class QuestEnd : public RewardScreensTest {
protected:
    static constexpr int Quests = 8;

    explicit QuestEnd(Options options = {}) {
        Begin(options);
        KeepKillCoins();
        // The skin offer is off unless a test turns it on, so that the coins are paid with no
        // dialog in between.
        Remote().GPQSkinUnlockPanelOnOff = 0;
        Object& list = AddObject("Quests");
        auto& container = list.Add<QuestContainer>();
        for (int quest = 0; quest < Quests; ++quest) {
            auto& record = list.AddChild("Quest" + std::to_string(quest)).Add<QuestData>();
            record.QuestDescriptionText = "Call " + std::to_string(quest);
            record.EnemyLocations = {list.AddChild("Spot")};
            container.QuestDataContainer.push_back(record);
        }
        GameManager& manager = Manager();
        manager.QuestDataHolder = container;
        // Set by hand because the list is attached only after Begin has started the manager.
        manager.TotalNumberOfQuests = Quests;
        manager.PowerUpText = list.AddChild("Banner").Add<Text>();
        manager.QuestInstructionText = list.AddChild("Objective").Add<Text>();
        manager.CallManagerText = list.AddChild("Caller").Add<Text>();
        manager.PassedScreen = list.AddHiddenChild("Passed");
        manager.UseQuest = true;
        // Long enough that no call comes during a test.
        manager._CallScreenTimeDefault = 600;
        Step();
    }

    // From the last kill to free roam, with no advert to show.
    void EndQuest(int index) {
        At(index);
        Manager().CompleteQuest();
        Wait(13s);
    }

    // Sets the record along with the index: they are separate fields, and moving one does not move
    // the other.
    static void At(int index) {
        Manager().CurrentQuest = index;
        Manager().CurrentQuestData = Manager().QuestDataHolder->QuestDataContainer[index];
    }

    static MapMissionManager& Board() { return *MapMissionManager::instance; }
    static std::string Says(const Ref<Text>& label) { return label->GetText(); }
};

TEST_F(QuestEnd, TheBannerHasOneBlankOnlyForTheFourthQuest) {
    Manager().PowerUpWindow = AddHiddenObject("Window");
    // The numbers count from one, unlike the indices elsewhere, so 8 is the last quest. The texts
    // differ only in the blanks after the first exclamation mark, and the comparison is exact.
    for (auto [number, banner] : std::initializer_list<std::pair<int, const char*>>{
             {1, "Congratulation!  Mission Completed Successfully."},
             {4, "Congratulation! Mission Completed Successfully."},
             {8, "Congratulation!  Mission Completed Successfully."}}) {
        Manager().FlashPowerUpText(number);
        EXPECT_EQ(Says(Manager().PowerUpText), banner) << number;
    }
    EXPECT_TRUE(Shown(Manager().PowerUpWindow));
}

TEST_F(QuestEnd, AQuestEndPaysCountsDownAndMovesTheStoryOnWithTheNextCallArmed) {
    At(3);
    Manager().QuestCollectibleItemBox = AddObject("CarriedItem");
    Manager().CompleteQuest();
    EXPECT_FALSE(Shown(Manager().QuestCollectibleItemBox)) << "the carried item's badge goes with its quest";
    EXPECT_EQ(Says(Manager().QuestInstructionText), "Quest Completed!");
    EXPECT_THAT(events, testing::Contains("Quest4Complete_LirraRobot"));
    Wait(1s);
    // A second call while the first end is still under way must change nothing: it neither pays
    // again nor skips a quest, as the final checks show with 1200 coins and index 4.
    Manager().CompleteQuest();
    Wait(3s + 0.4s);
    EXPECT_TRUE(Shown(Manager().PassedScreen));
    EXPECT_EQ(Settings::GetInt(keys::Coins), 1200);
    EXPECT_EQ(Time::Scale(), 0);
    // The countdown advances although the time scale is 0, so it cannot depend on scaled time. It
    // reads 3 at 8.5 s after the quest end and 1 at 10.5 s, and by 11.5 s free roam is back.
    Wait(4s + 0.1s);
    EXPECT_TRUE(Shown(Ads().CountDownText));
    EXPECT_EQ(Says(Ads().showingAdText), "3 Seconds");
    Wait(2s);
    EXPECT_EQ(Says(Ads().showingAdText), "1 Seconds");
    Wait(1s);
    EXPECT_FALSE(Shown(Manager().PassedScreen));
    EXPECT_EQ(Manager().CurrentQuest, 4);
    EXPECT_EQ(Settings::GetInt(keys::CurrentQuest), 4);
    EXPECT_EQ(Manager().CurrentQuestData, Manager().QuestDataHolder->QuestDataContainer[4]);
    EXPECT_EQ(Says(Manager().CallManagerText), "Call 3");
    EXPECT_TRUE(Manager().CallScreenTimeActive);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(events, testing::Contains("Comming_Quest_no5"));
    Wait(10s);
    EXPECT_EQ(Settings::GetInt(keys::Coins), 1200);
    EXPECT_EQ(Manager().CurrentQuest, 4);
}

TEST_F(QuestEnd, AfterTheLastQuestTheStoryStartsAgainFromTheFirst) {
    EndQuest(Quests - 1);
    EXPECT_EQ(Manager().CurrentQuest, 0);
    EXPECT_EQ(Settings::GetInt(keys::CurrentQuest), 0);
    EXPECT_TRUE(Manager().UseQuest);
    EXPECT_TRUE(Manager().ShowIncomingQuestTime);
}

TEST_F(QuestEnd, AQuestFromTheBoardReturnsToTheStoryQuestItInterrupted) {
    // The board's quest is index 1, from which the story would otherwise go on to 2;
    // CurrentNormalQuestNo holds the 5 to return to.
    Board().MapQuestActive = true;
    Board().CurrentNormalQuestNo = 5;
    EndQuest(1);
    EXPECT_EQ(Manager().CurrentQuest, 5);
    EXPECT_EQ(Settings::GetInt(keys::CurrentQuest), 5);
    EXPECT_FALSE(Board().MapQuestActive);
}

TEST_F(QuestEnd, AnIndexPastTheListStopsTheCalls) {
    Board().MapQuestActive = true;
    // Valid indices run from 0 to 7. The story wraps to 0 after its last quest, but an 8 handed
    // back by the board is not wrapped and switches the calls off.
    Board().CurrentNormalQuestNo = Quests;
    EndQuest(1);
    EXPECT_FALSE(Manager().UseQuest);
    EXPECT_FALSE(Manager().CallScreenTimeActive);
}

TEST_F(QuestEnd, AGivenUpQuestPaysNothingAndLeavesTheStoryWhereItWas) {
    // Marks the coming quest end as given up. The flag is cleared on the way back, so it does not
    // carry over to the next quest.
    Board().isAbortQuest = true;
    Manager().QuestAbortedMap = AddHiddenObject("AbortedMap");
    At(3);
    Manager().CompleteQuest();
    EXPECT_EQ(Says(Manager().PowerUpText), "Quest Aborted Successfully");
    EXPECT_TRUE(Shown(Manager().QuestAbortedMap));
    Wait(13s);
    EXPECT_EQ(Manager().CurrentQuest, 3);
    EXPECT_EQ(Settings::GetInt(keys::Coins), 0);
    EXPECT_FALSE(Manager().questEndPending);
    EXPECT_FALSE(Board().isAbortQuest);
}

// The rating panel's star and review both end the quest, and the advert break ends one even in free roam.
TEST_F(QuestEnd, TheWayBackToFreeRoamRunsOnceForEachQuestEnd) {
    // No quest end is pending here, so the index stays 0. After EndQuest(2) has moved it to 3, the
    // two further calls leave it there instead of going on to 4 and 5.
    Manager().DeactivateQuest();
    EXPECT_EQ(Manager().CurrentQuest, 0);
    EndQuest(2);
    EXPECT_EQ(Manager().CurrentQuest, 3);
    Manager().DeactivateQuest();
    Ads().TapToContinue();
    EXPECT_EQ(Manager().CurrentQuest, 3);
    EXPECT_EQ(Settings::GetInt(keys::CurrentQuest), 3);
}

TEST_F(QuestEnd, TheRobotSkinIsOfferedFirstThenLirrasThenNone) {
    Remote().GPQSkinUnlockPanelOnOff = 1;
    for (auto [robotWon, lirraWon, heading] :
         std::initializer_list<std::tuple<int, int, const char*>>{{0, 0, "Robot Skin available"},
                                                                  {0, 1, "Robot Skin available"},
                                                                  {1, 0, "Lirra Skin available"}}) {
        Settings::SetInt(keys::RobotSkinGiven, robotWon);
        Settings::SetInt(keys::LirraSkinGiven, lirraWon);
        // Hidden before each celebration, so that a box left open by the pass before cannot
        // satisfy the check.
        Ads().CoinsDialogBox->Hide();
        Manager().QuestComplete_Celebration();
        Wait(0.4s);
        EXPECT_TRUE(Shown(Ads().CoinsDialogBox)) << heading;
        EXPECT_EQ(Says(Ads().CoinsBoxTextHeading), heading);
        EXPECT_EQ(Settings::GetInt(keys::Coins), 0) << "paid before the offer was answered";
        Manager().NewSkinUnlocked();
        // The flag written follows the offer: the robot's while that is still 0, Lirra's once the
        // robot's is 1.
        EXPECT_EQ(Settings::GetInt(robotWon ? keys::LirraSkinGiven : keys::RobotSkinGiven), 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(QuestEnd, AWonSkinIsTheHerosAtOnceBoughtAndEquipped) {
    AddObject("Shop", [](Object& object) {
        auto& shop = object.Add<KVShop::KavrinShop>();
        for (int category = 0; category < KVShop::CategoryCount; ++category) {
            auto& row = shop.shopItems.emplace_back();
            row.itemCategory = KVShop::CategoryAt(category);
            // Two items in each category, because the skin won is the one at index 1.
            row.items = {{.id = "X0"}, {.id = "X1"}};
        }
    });
    const auto second = [](KVShop::ShopItemMainCategory category) -> KVShop::ShopItem& {
        return KVShop::KavrinShop::Instance->GetShopItemsByCategory(category)->at(1);
    };
    for (const bool robot : {true, false}) {
        // Chooses what NewSkinUnlocked hands over: the second SKIN item when true, the second
        // VEHICLES item when false.
        Manager().isRobotSkin = robot;
        Manager().NewSkinUnlocked();
        const KVShop::ShopItem& won =
            second(robot ? KVShop::ShopItemMainCategory::SKIN : KVShop::ShopItemMainCategory::VEHICLES);
        EXPECT_TRUE(won.isBought && won.isEquipped) << robot;
    }
    EXPECT_EQ(Settings::GetInt(keys::IsBought(6, 1)), 1);
    EXPECT_EQ(Settings::GetInt(keys::IsBought(7, 1)), 1);
}

// With no video to watch, the skin offer has two ways out; each leads on to the coins, once.
TEST_F(QuestEnd, LeavingTheSkinOfferGoesOnToTheCoinsWithTheGameHeld) {
    Remote().GPQSkinUnlockPanelOnOff = 1;
    // The first way declines the offer; the second asks for the video, finds none, and closes the
    // notice. Neither wins the skin, so the offer comes again in the second pass, where the coins
    // are counted from 0 once more.
    for (const std::vector<std::string>& taps : std::initializer_list<std::vector<std::string>>{
             {"WatchAdBoxBackBtn"}, {"WatchVideoBtn", "CloseBtnADNotAvaible"}}) {
        Settings::SetInt(keys::Coins, 0);
        At(2);
        Manager().CompleteQuest();
        // The offer opens about 4.3 s after the quest end and holds everything behind it. The 4 s
        // and the 3 s countdown that follow the coins start only when it is left, hence the 7.1 s
        // below.
        Wait(4.4s);
        ASSERT_TRUE(Shown(Ads().CoinsDialogBox));
        for (const std::string& name : taps) Tap(name);
        EXPECT_FALSE(Shown(Ads().CoinsDialogBox)) << taps.back();
        EXPECT_FALSE(Shown(Ads().VideoNotAvailableDialogBox));
        EXPECT_TRUE(Shown(Manager().PassedScreen));
        EXPECT_EQ(Settings::GetInt(keys::Coins), 1200);
        EXPECT_EQ(Time::Scale(), 0);
        Wait(7.1s);
        EXPECT_EQ(Manager().CurrentQuest, 3);
    }
}

TEST_F(QuestEnd, WithBothSkinsWonTheCoinsFollowTheDanceWithNoOffer) {
    Remote().GPQSkinUnlockPanelOnOff = 1;
    Settings::SetInt(keys::RobotSkinGiven, 1);
    Settings::SetInt(keys::LirraSkinGiven, 1);
    Manager().QuestComplete_Celebration();
    // The coins come about 0.3 s into the celebration: none at 0.25 s, all 1200 at 0.35 s.
    Wait(0.25s);
    EXPECT_EQ(Settings::GetInt(keys::Coins), 0);
    Wait(0.1s);
    EXPECT_EQ(Settings::GetInt(keys::Coins), 1200);
    EXPECT_FALSE(Shown(Ads().CoinsDialogBox));
}

TEST_F(QuestEnd, ReachingTheThirdQuestOpensTheBoardWithItsGuideOnce) {
    Manager().MapQuestButton = AddHiddenObject("BoardButton");
    Board().LockedButton = AddObject("Locked");
    // Ending index 1 brings the story to index 2, the third quest, and that is what opens the
    // board.
    EndQuest(1);
    EXPECT_EQ(Settings::GetInt(keys::MapQuestsOpened), 1);
    EXPECT_FALSE(Shown(Board().LockedButton)) << "the box that the guide opens offers the start";
    EXPECT_EQ(Board().CurrentMapQuest, Board().Tutorial_select_quest);
    EXPECT_TRUE(Shown(Manager().MapQuestButton));

    // Hidden so that a second showing would be noticed; with the guide stored as done, starting it
    // must leave the button alone.
    Manager().MapQuestButton->Hide();
    Settings::SetInt(keys::MapGuideDone, 1);
    Manager().MapQuest_tutorial_Start();
    EXPECT_FALSE(Shown(Manager().MapQuestButton));
}

TEST_F(QuestEnd, TheVideoForCoinsPaysAThousandThenSaysSo) {
    Manager().RewardedVideoQuestionWindow = AddObject("Question");
    Manager().RewardedVideoSuccessWindow = AddHiddenObject("Success");
    Manager().AddCoinsByVideo();
    EXPECT_EQ(Settings::GetInt(keys::Coins), 1000);
    EXPECT_FALSE(Shown(Manager().RewardedVideoQuestionWindow));
    EXPECT_TRUE(Shown(Manager().RewardedVideoSuccessWindow));
}

// The same story with an advert provider, so that the countdown leads to an advert and the quest
// end waits until it is closed.
class WithAdverts : public QuestEnd {
protected:
    WithAdverts() : QuestEnd({.adverts = AdvertProvider::House}) {
        Remote().GPQSkinUnlockRewardAdType = 1;
        Manager().RewardedInterstialAdPanel = AddHiddenObject("Notice");
        Manager().RewardedInterstialAdPanelText = AddObject("NoticeText").Add<Text>();
        Wait(5s);
    }

    // Recognises an advert by its close button, the same widget that is tapped to close it.
    static bool AdvertUp() {
        return std::ranges::any_of(Widgets::List(), [](const ListedWidget& widget) {
            return widget.path.ends_with("/CloseAdvert");
        });
    }
};

TEST_F(WithAdverts, TheQuestEndsASecondAfterTheCountdownsAdvertIsClosed) {
    At(4);
    Manager().CompleteQuest();
    // The countdown ends near 11.3 s, so the advert is up by now. It holds the story at index 4
    // for as long as it stays open, as the further 3 s show.
    Wait(11.5s);
    ASSERT_TRUE(AdvertUp());
    Wait(3s);
    EXPECT_EQ(Manager().CurrentQuest, 4);
    Tap("CloseAdvert");
    Wait(0.9s);
    EXPECT_EQ(Manager().CurrentQuest, 4);
    Wait(0.2s);
    EXPECT_EQ(Manager().CurrentQuest, 5);
}

TEST_F(WithAdverts, TheNoticeCountsDownToItsAdvertUnlessClosedFirst) {
    Manager().ShowInterstialRewardedAdForSkin({});
    Wait(1.5s);
    // At 1.5 s the count of three reads 2. Closing the notice now must cancel its advert, so the
    // next wait runs on to 3.5 s, past the moment it would have opened.
    EXPECT_EQ(Says(Manager().RewardedInterstialAdPanelText), "2");
    Manager().CloseDirectAds();
    Wait(2s);
    EXPECT_FALSE(AdvertUp());

    Manager().ShowInterstialRewardedAdForSkin({});
    Wait(3.2s);
    EXPECT_FALSE(Shown(Manager().RewardedInterstialAdPanel));
    EXPECT_TRUE(AdvertUp());
}

}  // namespace
