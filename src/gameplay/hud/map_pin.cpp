/*
 * Each late update turns a world place into the widget's offset, through the big map camera's
 * viewport.
 */
#include "gameplay/hud/map_pin.h"

#include "gameplay/hud/game_ui.h"
#include "platform/render/camera.h"
#include "platform/ui/widget.h"

void MapPin::OnLateUpdate() {
    if (!GameUI::Instance || !GameUI::Instance->mapUI.bigMapView || !Self().Parent()) return;
    const Camera& view = *GameUI::Instance->mapUI.bigMapView;
    // The picture keeps its square shape inside its widget.
    const Vec2 room = Widget::Of(*Self().Parent()).Size();
    const float side = std::min(room.x, room.y);
    const Vec3 seen = view.WorldToViewport(Place);
    // Viewport 0.5 is the middle and gives no offset; 0.75 on a side of 400 gives 100.
    Widget::Of(Self()).SetOffset((Vec2(seen) - 0.5f) * side);
}
