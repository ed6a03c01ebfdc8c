#include "content/screens/play/map_views.h"

#include "character/camera/map_pinch_zoom.h"
#include "content/screens/theme.h"
#include "content/screens/theme/clicking.h"
#include "core/layers.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/painter.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/mask.h"

using namespace theme;

namespace {

constexpr float MiniMapSize = 216;
constexpr float MiniMapRim = 6;
constexpr IVec2 MiniMapPixels{320, 320};
constexpr IVec2 BigMapPixels{1024, 1024};
// Metres from the middle of the mini map to its edge. Negative, so that the view ahead is at the top.
constexpr float MiniMapReach = -70;
constexpr float MiniMapCamHeight = 120;
// The big map starts showing most of the island; the zoom buttons step it within what the map allows.
constexpr float BigMapStartSize = -360;
constexpr float BigMapZoomStep = 80;
constexpr float BigMapHeight = 400;
// The panel stops short of the right edge, where the secret mode's countdown stands under the pause button.
constexpr float CountdownRoom = 212;
// The arrow is seen at the mini map's scale; its outline makes it stand out on the big map.
constexpr float ArrowSize = 14;
constexpr float OutlineSize = 60;
// Above the plane, and the outline under the arrow.
constexpr float OutlineDrop = 0.5f;
constexpr Color Sea = Lerp(palette::Blue, palette::Ink, 0.55f);

// A flat square of that size in the local x-y plane, facing -z, with its picture the right way up.
MeshPtr Square(Vec2 size, bool lying) {
    auto mesh = std::make_shared<Mesh>();
    const Vec2 half = size / 2.f;
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 at = (corner * 2.f - 1.f) * half;
        const Vec3 position = lying ? Vec3(at.x, 0, at.y) : Vec3(at.x, at.y, 0);
        mesh->vertices.push_back(
            {.position = position, .normal = lying ? axis::Up : -axis::Forward, .uv = corner});
    }
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

MaterialPtr Flat(TexturePtr texture, Blend blend = Blend::Alpha) {
    return MakeMaterial(
        {.texture = std::move(texture), .blend = blend, .lit = false, .fogged = false, .twoSided = true});
}

TexturePtr ArrowPicture() {
    static const TexturePtr texture = [] {
        Painter painter({128, 128});
        const std::vector<Vec2> arrow{{64, 120}, {112, 14}, {64, 40}, {16, 14}};
        painter.Circle({64, 64}, 62, palette::Ink.WithAlpha(0.35f))
            .Polygon(arrow, palette::Ink)
            .Polygon({{64, 106}, {100, 24}, {64, 46}, {28, 24}}, palette::Orange)
            .Line({{64, 106}, {100, 24}, {64, 46}, {28, 24}, {64, 106}}, 4, colors::White);
        return std::make_shared<Texture>(painter.Finish());
    }();
    return texture;
}

TexturePtr OutlinePicture() {
    static const TexturePtr texture = [] {
        Painter painter({128, 128});
        painter
            .Circle(
                {64, 64}, 60,
                Brush::Radial({64, 64}, 60, palette::Orange.WithAlpha(0.5f), palette::Orange.WithAlpha(0.1f)))
            .Ring({64, 64}, 60, 8, colors::White);
        return std::make_shared<Texture>(painter.Finish());
    }();
    return texture;
}

// The player's arrow, which the map controller copies and lays flat; its first child is the outline.
void BuildPlayerIcon(Object& icon) {
    icon.SetLayer(layers::Map);
    Object& outline = icon.AddHiddenChild("Outline");
    outline.SetLocalPosition({0, 0, OutlineDrop});
    outline.Add<Model>(
        ModelData{.mesh = Square(Vec2(OutlineSize), false), .material = Flat(OutlinePicture())});
    icon.Add<Model>(ModelData{.mesh = Square(Vec2(ArrowSize), false), .material = Flat(ArrowPicture())});
}

Object& AddMapPlane(Object& world, const PlayScreenParts& parts) {
    Object& plane = world.AddChild("MapPlane");
    plane.SetLayer(layers::Map).SetPosition(parts.mapCentre);
    plane.Add<Model>(
        ModelData{.mesh = Square(parts.mapSize, true), .material = Flat(parts.mapPicture, Blend::Opaque)});
    return plane;
}

Camera& AddMapCamera(Object& world, std::string name) {
    auto& camera = world.AddChild(std::move(name)).Add<Camera>();
    camera.Orthographic = true;
    camera.Mask = layers::Map;
    camera.CanBeMain = false;
    camera.Behind = Backdrop::Color;
    camera.Background = Sea;
    camera.FarClip = 2 * BigMapHeight;
    return camera;
}

Object& AddMiniMap(Object& mapCanvas, Camera& view, GameUI& map) {
    Object& frame = AddPlaced(mapCanvas, "MiniMap", {anchor::TopLeft, {22, -22}, Vec2(MiniMapSize)});
    WearRound(frame, skins::Badge());
    Object& window = AddWidget(frame, "View").Stretch(MiniMapRim).Self();
    window.Add<Mask>(Mask::Round);
    window.Add<Image>(Sprite(view.DrawToTexture(MiniMapPixels)));
    Button& open = frame.Add<Clicking<Button>>();
    open.PressedScale = 0.96f;
    open.OnClick.Bind(map, &GameUI::ShowBigMap, true);
    // A finger needs telling that the map opens.
    Object& badge = AddPlaced(frame, "Badge", {anchor::BottomRight, {4, -4}, {60, 60}});
    WearRound(badge, skins::Disc(Kind::Primary));
    AddIcon(badge, "map", {.size = {32, 32}});
    GiveKey(badge, "M", anchor::Top, {0, 2});
    return frame;
}

Object& AddBigMap(Object& screens, Camera& view, GameUI& map) {
    Object& root = AddWidget(screens, "BigMap").Self();
    root.Hide();
    // Only while the map shows, or the thumbs on the stick and the look pad would zoom it.
    root.Add<CameraZoomPinch>().mapCamera = view;
    AddBackdrop(root, "Backdrop");
    Object& panel = AddPanel(root, "Panel");
    Widget::Of(panel).Stretch({Inset, Inset, CountdownRoom, Inset});
    AddIcon(panel, "map", {anchor::TopLeft, {Inset, -Inset}, {40, 40}}, palette::Teal);
    AddHeading(panel, "Title", "City map", {anchor::TopLeft, {Inset + 52, -Inset - 2}, {300, 40}});
    AddCloseButton(panel, "ShowBigMap", {anchor::TopRight, {-Inset, -Inset}})
        .OnClick.Bind(map, &GameUI::ShowBigMap, false);

    // Square, as big as the room between the title and the foot allows, in the middle of the screen.
    constexpr float Side = Inset + TouchSize + Gap;
    Object& window = AddWidget(panel, "View").Stretch({Side, Inset, Side, Side}).Self();
    Image& picture = window.Add<Image>(Sprite(view.DrawToTexture(BigMapPixels)));
    picture.KeepsAspect = true;

    Object& zoom = AddColumn(panel, "Zoom", {anchor::Right, {-Inset, 0}, {TouchSize, 0}});
    AddRoundButton(zoom, "ZoomIn", {"add", "", Kind::Secondary, "="})
        .OnClick.Bind(map, &GameUI::MapSize, BigMapZoomStep);
    AddRoundButton(zoom, "ZoomOut", {"remove", "", Kind::Secondary, "-"})
        .OnClick.Bind(map, &GameUI::MapSize, -BigMapZoomStep);
    Object& legend = AddRow(panel, "Legend", {anchor::BottomLeft, {Inset, Inset}, {260, 40}});
    AddIcon(legend, "navigation", {.size = {32, 32}}, palette::Orange);
    AddCaption(legend, "You", "You are here", {.size = {200, 0}});
    return root;
}

}  // namespace

void AddMapViews(Object& mapCanvas, Object& screens, Object& world, GameUI& map, GameManager& manager,
                 const PlayScreenParts& parts) {
    Object& plane = AddMapPlane(world, parts);

    Camera& mini = AddMapCamera(world, "MiniMapCamera");
    mini.OrthographicSize = MiniMapReach;
    mini.Self().SetPosition(parts.mapCentre + Vec3(0, MiniMapCamHeight, 0)).SetWorldEuler({90, 180, 0});

    Camera& big = AddMapCamera(world, "BigMapCamera");
    big.OrthographicSize = BigMapStartSize;
    // Turned about, since the negative size turns the picture back: north at the top.
    big.Self().SetPosition(parts.mapCentre + Vec3(0, BigMapHeight, 0)).SetWorldEuler({90, 180, 0});

    map.mapUI.playerIcon = Template("PlayerIcon", BuildPlayerIcon);
    map.mapUI.miniMapView = mini;
    map.mapUI.bigMapView = big;
    map.mapUI.mapPlane = plane;
    map.miniMapCamHeight = MiniMapCamHeight;
    map.panels.miniMap = AddMiniMap(mapCanvas, mini, map);
    map.panels.bigMap = AddBigMap(screens, big, map);
    manager.MapUI = map;
    manager.BigMap = map.panels.bigMap;
    manager.MiniMapSmallCanvas = map.panels.miniMap;
}
