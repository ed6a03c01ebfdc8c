// The city as a returning player comes into it from the main menu.
#include "core/flow/global_timer.h"
#include "support/game_test.h"

namespace {

class CityStart : public GameTest {
protected:
    bool ReadsTheCountdown() const {
        return std::ranges::any_of(game->SeenWidgets(), [](const Driver::SeenWidget& widget) {
            return widget.path.ends_with("/TimerImage/TimerText");
        });
    }
};

// The choice of mode puts the countdown out of sight; the city brings it back.
TEST_F(CityStart, AReturningPlayerWhoComesThroughTheModesSeesTheSecretModesCountdown) {
    Launch({.adverts = AdvertProvider::None, .scene = "MainMenu"});
    TapPast("Play");
    TapPast(KavrinShop::Instance->shopUI.continueButton->Self().Name());
    TapPast("OpenWorld");
    EXPECT_FALSE(ReadsTheCountdown());
    TapPast("NextButton");
    ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "GamePlayMain"; }, 30s));
    Wait(2s);
    EXPECT_TRUE(ReadsTheCountdown());
}

}  // namespace
