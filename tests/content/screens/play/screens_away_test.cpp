#include "content/screens/play/screens_away.h"

#include "gameplay/manager/game_manager.h"
#include "support/platform_test.h"

namespace {

class ScreensAway : public PlatformTest {};

// Two cameras that take the screen in turn and overlap, as the pan's two views do: the buttons come back
// only when the second has gone, and one that was hidden before stays hidden.
TEST_F(ScreensAway, TheButtonsComeBackWithTheLastCameraOnlyAndOnlyThoseItTook) {
    Object& city = AddObject("City");
    GameManager& manager = city.Add<GameManager>();
    manager.AllControls = city.AddChild("Controls");
    manager.PlayerInterface = city.AddChild("Forms");
    manager.MapQuestButton = city.AddHiddenChild("Board");
    Object& wide = AddHiddenObject("Wide");
    wide.Add<PutsThePlayScreensAway>();
    Object& close = AddHiddenObject("Close");
    close.Add<PutsThePlayScreensAway>();

    wide.Show();
    close.Show();
    EXPECT_FALSE(manager.AllControls->IsShown());
    wide.Hide();
    EXPECT_FALSE(manager.PlayerInterface->IsShown()) << "the close view still shows";
    close.Hide();
    EXPECT_TRUE(manager.AllControls->IsShown());
    EXPECT_TRUE(manager.PlayerInterface->IsShown());
    EXPECT_FALSE(manager.MapQuestButton->IsShown());
}

}  // namespace
