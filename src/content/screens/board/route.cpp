#include "content/screens/board/route.h"

#include "content/city/city_plan.h"
#include "content/effects/kit/looks.h"
#include "content/palette.h"
#include "core/layers.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/navigation/map_path_creator.h"
#include "gameplay/navigation/map_pointer.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/object.h"

namespace {

// The arrow lies on the map under the city; the probe stands this far above it, face up, so that its ray
// down meets the streets.
constexpr float ProbeLift = 120;
constexpr float RayLength = 200;
// Above the map's plane, under the arrow.
constexpr float MapLineLift = 2;
constexpr float MapLineWidth = 8;
// Just clear of the kerbs, which the route crosses, narrow and with soft edges and no white core: a wider,
// higher, glowing band read as a gold smear from the chase camera.
constexpr float RoadLineLift = city::KerbHeight + 0.04f;
constexpr float RoadLineWidth = 0.8f;
// The road's line starts clear at the robot, under the camera, and is whole by its first corner.
const Gradient RoadLineFade{{0, palette::Gold.WithAlpha(0)}, {.05f, palette::Gold.WithAlpha(.85f)}};

LineRenderer& AddLine(Object& route, std::string name, float width, Gradient color, MaterialPtr look) {
    Object& line = route.AddChild(std::move(name));
    return line.Add<LineRenderer>(
        RibbonStyle{.material = std::move(look), .width = width, .color = std::move(color), .flat = true});
}

}  // namespace

void AddRoute(GameManager& manager) {
    GameUI& map = *manager.MapUI;
    const float planeHeight = map.mapUI.mapPlane->Position().y;

    Object& root = map.Self().AddChild("Route");
    auto& route = root.Add<MapPathCreator>();
    LineRenderer& onMap =
        AddLine(root, "MapLine", MapLineWidth, palette::Gold, effects::looks::HotCore(palette::Gold));
    onMap.Self().SetLayer(layers::Map);
    route.lineRenderer = onMap;
    route.onRoadLineRenderer =
        AddLine(root, "RoadLine", RoadLineWidth, RoadLineFade, effects::looks::SoftBand());
    route.onRoadLineRenderer->Self().SetLayer(layers::PlayHints);
    // The corners lie on the streets, at about height 0.
    route.lineOffset = {0, planeHeight + MapLineLift, 0};
    route.RoadlineOffset = {0, RoadLineLift, 0};
    route.rayCastDistance = RayLength;
    route._LayerMask = layers::Ground;
    manager.MapTarget = route;

    const Template arrow = map.mapUI.playerIcon;
    map.mapUI.playerIcon = Template(arrow.Name(), [arrow](Object& icon) {
        arrow.ApplyTo(icon);
        // The arrow faces up along its -z.
        icon.AddChild("Probe").SetLocalPosition({0, 0, -ProbeLift}).Add<MapPointer>();
    });
}
