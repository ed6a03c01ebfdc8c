#include "content/screens/board/quest_marks.h"

#include "content/screens/theme.h"
#include "gameplay/hud/indicator.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/navigation/offscreen_map_icon.h"

using namespace theme;

namespace {

constexpr float MarkSize = 56;
constexpr float ArrowSize = 40;
// The arrow stands off the mark, on the side that it points to.
constexpr float ArrowReach = 44;

void BuildMark(Object& mark) {
    Widget::Of(mark).Pin(anchor::Center, {}, Vec2(MarkSize));
    WearRound(mark, skins::Badge());
    AddPlaced(mark, "Icon", {anchor::Center, {}, Vec2(MarkSize - 20)}).Add<Image>();
    Object& arrow = AddPlaced(mark, "Arrow", {anchor::Center, {}, Vec2(ArrowSize)});
    Object& tip = AddPlaced(arrow, "Tip", {anchor::Center, {0, ArrowReach}, Vec2(ArrowSize)});
    AddIcon(tip, "navigation", {.size = Vec2(ArrowSize)}, palette::Gold);
    AddCaption(mark, "Distance", "", {anchor::Bottom, {0, -30}, {120, 28}});
}

// A disc in the thing's colour with its white icon. The drawer only grows it on the ring: with no sprite of
// the ring's own it leaves the look alone.
std::shared_ptr<const OffscreenDrawerIconInfo> IconInfo(Color colour, const Symbol& icon) {
    auto info = std::make_shared<OffscreenDrawerIconInfo>();
    info->Size = 28;
    info->OffScreenSize = 36;
    info->drawOnScreenSprite = true;
    info->GraphicPrefab = Template("MapIcon", [size = info->Size, colour, icon](Object& item) {
        Widget::Of(item).Pin(anchor::Center, {}, Vec2(size));
        WearRound(item, skins::Disc(Kind::Secondary), colour);
        AddIcon(item, icon, {anchor::Center, {}, Vec2(size * 0.62f)});
    });
    return info;
}

}  // namespace

void AddIndicators(GameManager& manager) {
    manager.IndicatorCanvas->Add<IndicatorCanvas>().Mark = Template("Mark", BuildMark);
}

void AddIndicatorTarget(Object& object, Color colour, const Symbol& icon, float height) {
    auto& target = object.Add<IndicatorTarget>();
    target.Tint = colour;
    target.Icon = icon.sprite;
    target.Height = height;
}

void AddMiniMapIcon(Object& object, Color colour, const Symbol& icon) {
    object.Add<OffScreenMapIconDrawer>().iconInfo = IconInfo(colour, icon);
}

void AddQuestMarks(Object& object, Color colour, const Symbol& icon, float height) {
    AddIndicatorTarget(object, colour, icon, height);
    AddMiniMapIcon(object, colour, icon);
}
