// The city's screens, with the forms that its switcher offers.
#include "content/city/city.h"
#include "content/scenes/city/city_scene.h"
#include "content/screens/play/play_screens.h"
#include "platform/input/on_screen/touch_button.h"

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
                                          .forms = {{Players::Robot, "Robot", "smart_toy"}}});
    // The robot has nothing to fire until it carries a weapon.
    screens.robot.fire->Self().Hide();
    return screens;
}
