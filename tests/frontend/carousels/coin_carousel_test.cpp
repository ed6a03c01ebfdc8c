// The coin carousels' rules on a bare stage: stepping round, buying, and the unlock flags that outlive a run.
#include "frontend/carousels/coin_carousel.h"

#include "core/settings/keys.h"
#include "frontend/carousels/carousel_stats.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

namespace {

// Sets up a selection window without the game's scenes and drives it by direct calls. Results are
// read from the widgets, the records in `entries` and the stored settings.
class CoinCarousels : public PlatformTest {
protected:
    // Entry 0 is owned from the start; the others cost what `prices` says.
    // Filled in while hidden, as a scene is built: records read their flags when they are made.
    CarSelectionController& Build(const std::vector<int>& prices, bool overrideKey = false) {
        Object& window = AddHiddenObject("Window");
        for (int i = 0; i < static_cast<int>(prices.size()); ++i) {
            auto& entry = window.AddChild("Entry").Add<CarStats>();
            entry.Index = i;
            entry.Name = "Car " + std::to_string(i);
            entry.Key = keys::CarUnlocked;
            entry.OverRideKeyIndexing = overrideKey;
            entry.UnlockPrice = prices[i];
            entry.DefaultUnlockedItem = i == 0;
            // Gives 0.1, 0.2, 0.3 and so on, so the speed bar tells which entry is displayed.
            entry.Speed = 0.1f * static_cast<float>(i + 1);
            entries.push_back(entry);
        }
        auto& carousel = window.Add<CarSelectionController>();
        // The two lists run in parallel: the model at an index belongs to the record at the same
        // index.
        for (int i = 0; i < static_cast<int>(prices.size()); ++i) {
            carousel.CarsData.push_back(entries[i]);
            carousel.CarCharacters.push_back(AddHiddenObject("Model"));
        }
        carousel.NextButton = AddObject("Next");
        carousel.BuySingleItemButton = AddObject("Buy");
        carousel.Locked = AddObject("Locked");
        carousel.NoCashWindow = AddHiddenObject("NoCash");
        carousel.SpeedFiller = AddWidget(window, "Speed").Self().Add<Image>();
        carousel.CarNameText = AddWidget(window, "Name").Self().Add<Text>("");
        carousel.PriceTag = AddWidget(window, "Price").Self().Add<Text>("");
        window.Show();
        Step();
        return carousel;
    }

    // Returns every index whose model is visible, so that two shown at once would be noticed as
    // well as none.
    static std::vector<int> Shown(const CarSelectionController& carousel) {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(carousel.CarCharacters.size()); ++i)
            if (carousel.CarCharacters[i]->IsShown()) shown.push_back(i);
        return shown;
    }

    // Build appends and does not clear, so a test that builds twice must empty this first, or
    // index 1 would still mean a record of the earlier run.
    std::vector<Ref<CarStats>> entries;
};

TEST_F(CoinCarousels, StepRoundBothWaysShowingOneModelAndStoringTheSelection) {
    CarSelectionController& carousel = Build({0, 500, 900});
    EXPECT_THAT(Shown(carousel), testing::ElementsAre(0));
    EXPECT_EQ(carousel.CarNameText->GetText(), "Car 0");

    // Stepping back from 0 wraps round to the last of three, index 2. The choice is stored even
    // though that car is locked; what the lock takes away is the Next button.
    carousel.PreviousItem();
    EXPECT_EQ(carousel.CurrentIndex, 2);
    EXPECT_EQ(Settings::GetInt(keys::SelectedCar), 2);
    EXPECT_THAT(Shown(carousel), testing::ElementsAre(2));
    EXPECT_EQ(carousel.PriceTag->GetText(), "BUY $ 900");
    EXPECT_FLOAT_EQ(carousel.SpeedFiller->FillAmount(), 0.3f);
    EXPECT_TRUE(carousel.BuySingleItemButton->IsShown());
    EXPECT_TRUE(carousel.Locked->IsShown());
    EXPECT_FALSE(carousel.NextButton->IsShown());

    // Wraps the other way, from 2 to 0, onto the owned entry, and the buttons swap back.
    carousel.NextItem();
    EXPECT_EQ(carousel.CurrentIndex, 0);
    EXPECT_FALSE(carousel.Locked->IsShown());
    EXPECT_TRUE(carousel.NextButton->IsShown());

    carousel.ResetList();
    EXPECT_THAT(Shown(carousel), testing::IsEmpty());
}

TEST_F(CoinCarousels, ALoneEntryStaysPut) {
    CarSelectionController& carousel = Build({0});
    // With one entry both steps wrap onto itself, and its model must not be left hidden.
    carousel.NextItem();
    carousel.PreviousItem();
    EXPECT_EQ(carousel.CurrentIndex, 0);
    EXPECT_THAT(Shown(carousel), testing::ElementsAre(0));
}

TEST_F(CoinCarousels, BuyingWithExactlyThePriceLeavesNoCoinsAndUnlocksForGood) {
    CarSelectionController& carousel = Build({0, 500});
    carousel.NextItem();
    // Exactly the price: 500 - 500 leaves 0, so the check has to accept equality.
    Settings::SetInt(keys::Coins, 500);
    carousel.Buy();
    EXPECT_EQ(Settings::GetInt(keys::Coins), 0);
    EXPECT_TRUE(entries[1]->IsUnlocked);
    // The stored name is the key followed by the entry's index.
    EXPECT_EQ(Settings::GetInt("CarUnlocked1"), 1);
    EXPECT_EQ(Settings::GetInt(keys::SelectedCar), 1);
    EXPECT_TRUE(carousel.NextButton->IsShown());
    EXPECT_FALSE(carousel.Locked->IsShown());
    EXPECT_FALSE(carousel.BuySingleItemButton->IsShown());

    // A second tap does not charge again.
    Settings::SetInt(keys::Coins, 500);
    // The entry is already unlocked, so the coins must stay at 500 although they would cover the
    // price.
    carousel.Buy();
    EXPECT_EQ(Settings::GetInt(keys::Coins), 500);
}

TEST_F(CoinCarousels, TooFewCoinsOpenTheNoCashWindowAndChangeNothing) {
    CarSelectionController& carousel = Build({0, 500});
    carousel.NextItem();
    // One coin short of the price, the nearest amount that must be refused.
    Settings::SetInt(keys::Coins, 499);
    carousel.Buy();
    EXPECT_TRUE(carousel.NoCashWindow->IsShown());
    EXPECT_EQ(Settings::GetInt(keys::Coins), 499);
    EXPECT_FALSE(entries[1]->IsUnlocked);
    // Stricter than reading 0: a refused purchase must not write the flag at all.
    EXPECT_FALSE(Settings::Has("CarUnlocked1"));
    EXPECT_TRUE(carousel.BuySingleItemButton->IsShown());
}

// An entry that reads its key without the index is still stored with it when bought: both must count, or
// what was paid for is locked again in the next run.
TEST_F(CoinCarousels, AnEntryThatOverridesItsKeyIsUnlockedByEitherFlag) {
    struct Case {
        const char* stored;
        bool unlocked;
    };
    // Entry 1 accepts the bare key and the key with its own index. "CarUnlocked2" carries another
    // entry's index and must not open it.
    for (const Case& each :
         {Case{"CarUnlocked", true}, Case{"CarUnlocked1", true}, Case{"CarUnlocked2", false}}) {
        SCOPED_TRACE(each.stored);
        Restart();
        // The references belong to the run that Restart has just ended.
        entries.clear();
        Settings::SetInt(each.stored, 1);
        Build({0, 500}, true);
        EXPECT_EQ(entries[1]->IsUnlocked, each.unlocked);
        // Settings outlive Restart, so a flag left here would unlock the entry in the next case
        // too.
        Settings::Delete(each.stored);
        Step();
    }
}

TEST_F(CoinCarousels, AnOverriddenEntryBoughtInOneRunIsOwnedInTheNext) {
    CarSelectionController& carousel = Build({0, 500}, true);
    carousel.NextItem();
    Settings::SetInt(keys::Coins, 800);
    carousel.Buy();
    // Gives the purchase a frame to finish before the run ends.
    Step();
    Restart();
    entries.clear();
    Build({0, 500}, true);
    EXPECT_TRUE(entries[1]->IsUnlocked);
    // 800 - 500 = 300: the coins spent stay spent in the next run, just as the car stays owned.
    EXPECT_EQ(Settings::GetInt(keys::Coins), 300);
}

}  // namespace
