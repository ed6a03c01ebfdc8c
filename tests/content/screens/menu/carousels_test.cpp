// The menu's three carousels, played by touch: open one, step to a locked entry, buy it, go on with it; and
// the daily reward's prizes of days 6 and 7, which unlock entry 2 of the robots and of the vehicles.
#include "content/screens/menu/carousels.h"

#include "core/layers.h"
#include "core/settings/keys.h"
#include "frontend/carousels/carousel_stats.h"
#include "frontend/carousels/coin_carousel.h"
#include "frontend/menu/main_menu.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "support/widget_test.h"

namespace {

// The helpers find parts by their object names at run time, so renaming a button in a carousel
// breaks these tests when they run and not when they are built.
class MenuCarousels : public WidgetTest {
protected:
    MenuCarousels() {
        // The menu's own controller is not what is tried here: the carousels are handed one that never runs.
        MainMenu& menu = AddHiddenObject("Menu").Add<MainMenu>();
        carousels = AddCarousels(screen, menu);
        // AddCarousels takes a menu to wire up, so it gets one and the reference is emptied
        // afterwards. This has to come before the Step below, or the carousels would run a frame
        // while still holding the menu.
        for (const Ref<Object>& window : {carousels.vehicles, carousels.animals, carousels.robots})
            window->Get<CoinCarousel>()->MainMenuController = {};
        Step();
    }

    // Taps the middle of the part's place on the screen and does not call its button directly. The
    // ASSERT leaves this helper alone, so after a failure here the calling test still goes on.
    void TapOn(const Object& window, std::string_view name) {
        const Ref<Object> found = window.Find(name);
        ASSERT_TRUE(found && found->IsActive()) << name << " is not showing";
        Tap(Widget::Of(*found).ScreenRect().Center());
    }

    // A name that is not found counts as not showing. A check that something is hidden therefore
    // means little unless the same name is also seen to show somewhere, as Locked, NextButton and
    // NoCashWindow are.
    static bool Showing(const Object& window, std::string_view name) {
        const Ref<Object> found = window.Find(name);
        return found && found->IsActive();
    }

    static std::string NameOn(const Object& window) {
        return window.Find("NameText")->Get<Text>()->GetText();
    }

    Carousels carousels;
};

TEST_F(MenuCarousels, OpenStepBuyAndGoOnWithTheVehicle) {
    Object& window = *carousels.vehicles;
    EXPECT_FALSE(window.IsShown());
    window.Show();
    Step();
    EXPECT_TRUE(Showing(window, "NextButton")) << "the first vehicle is owned";
    const std::string first = NameOn(window);

    TapOn(window, "NextItem");
    EXPECT_NE(NameOn(window), first);
    EXPECT_TRUE(Showing(window, "Locked"));
    EXPECT_FALSE(Showing(window, "NextButton"));
    // One NextItem from entry 0 leads to entry 1. The price is read from the carousel's own data,
    // so the test still holds when prices change.
    const int price = window.Get<CarSelectionController>()->CarsData[1]->UnlockPrice;
    EXPECT_EQ(window.Find("Buy")->Find("Label")->Get<Text>()->GetText(), "BUY $ " + std::to_string(price));

    // One coin short is the closest case that must be refused.
    Settings::SetInt(keys::Coins, price - 1);
    TapOn(window, "Buy");
    EXPECT_TRUE(Showing(window, "NoCashWindow"));
    TapOn(window, "OnClickOk");
    EXPECT_FALSE(Showing(window, "NoCashWindow"));

    // The purchase must take the price exactly once: with a price of 1000, 1250 coins would leave
    // 250. The label is checked too, since it has to follow the setting while the window stays
    // open.
    Settings::SetInt(keys::Coins, price + 250);
    TapOn(window, "Buy");
    EXPECT_EQ(Settings::GetInt(keys::Coins), 250);
    EXPECT_EQ(window.Find("Coins")->Find("Label")->Get<Text>()->GetText(), "250");
    EXPECT_FALSE(Showing(window, "Locked"));
    TapOn(window, "NextButton");
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(Settings::GetInt(keys::SelectedCar), 1);
}

TEST_F(MenuCarousels, TheDailyPrizesUnlockTheThirdRobotAndTheThirdVehicle) {
    // Two steps from entry 0 reach entry 2, which must still be for sale, or the check after the
    // prize would prove nothing.
    for (const Ref<Object>& window : {carousels.robots, carousels.vehicles}) {
        window->Show();
        Step();
        TapOn(*window, "NextItem");
        TapOn(*window, "NextItem");
        EXPECT_TRUE(Showing(*window, "Buy")) << window->Name() << " before the prize";
        TapOn(*window, "Back");
        EXPECT_FALSE(window->IsShown());
    }
    // The daily reward's prizes of days 6 and 7, claimed while the menu is up.
    Settings::SetInt("RobotUnlocked2", 1);
    // The windows are already built when these are written, so a reopened carousel has to read the
    // unlocks again.
    Settings::SetInt("CarUnlocked2", 1);
    for (const Ref<Object>& window : {carousels.robots, carousels.vehicles}) {
        window->Show();
        Step();
        TapOn(*window, "PreviousItem");
        TapOn(*window, "PreviousItem");
        EXPECT_TRUE(Showing(*window, "NextButton")) << window->Name() << " after the prize";
        EXPECT_FALSE(Showing(*window, "Locked"));
        TapOn(*window, "Back");
    }
}

TEST_F(MenuCarousels, EachOpensWithItsOwnStageAndClosesIt) {
    for (const Ref<Object>& window : {carousels.vehicles, carousels.animals, carousels.robots}) {
        // The stage is an object apart from the window, so its showing and hiding are checked
        // separately from the window's.
        const Ref<Object> stage = window->Get<CoinCarousel>()->Showroom;
        EXPECT_FALSE(stage->IsShown());
        window->Show();
        Step();
        EXPECT_TRUE(stage->IsShown());
        EXPECT_EQ(stage->GetLayer(), layers::Showroom);
        EXPECT_GT(Distance(stage->Position(), Vec3(0)), 2000) << "far from any scene";
        TapOn(*window, "Back");
        EXPECT_FALSE(stage->IsShown());
    }
}

}  // namespace
