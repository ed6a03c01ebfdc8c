// The city's screens, with the forms that its switcher offers.
#include "content/city/city.h"
#include "content/scenes/city/city_forms.h"
#include "content/scenes/city/city_scene.h"
#include "content/screens/economy/economy_screens.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/rewards/reward_screens.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "gameplay/manager/game_manager.h"

namespace {

// Under the city, where only the map cameras look.
constexpr float MapDepth = -40;

}  // namespace

PlayScreens AddCityScreens(GameManager& manager, GameUI& map) {
    const Rect area = city::MapArea();
    PlayScreens screens = AddPlayScreens(manager, map,
                                         {.mapPicture = city::MapPicture(),
                                          .mapSize = area.Size(),
                                          .mapCentre = {area.Center().x, MapDepth, area.Center().y},
                                          .forms = FanChoices()});
    AddRewardScreens();
    // With the coin counter, so that they hide with the heads-up display.
    AddCoinOffers(*manager.hudPanelHandler->Self().Parent(),
                  {screens.formSwitcher->Find("Fan"), screens.attacks.groundFan, screens.attacks.flightFan});
    AddAbilityLocks(screens);
    return screens;
}
