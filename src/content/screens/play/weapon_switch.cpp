#include "content/screens/play/weapon_switch.h"

#include "content/screens/theme.h"

using namespace theme;

namespace {

// Between the mini map's button and the stick's area, where the left thumb reaches it on the way.
constexpr Place SwitchPlace{anchor::BottomLeft, {40, 330}, {228, 72}};
constexpr Vec2 ArrowSize{64, 64};
constexpr Vec2 PictureSize{72, 72};
constexpr float PictureInk = 0.8f;
constexpr Color PictureTint = palette::Slate;

}  // namespace

WeaponSwitch AddWeaponSwitch(Object& parent) {
    Object& root = AddPlaced(parent, "WeaponSwitch", SwitchPlace);
    Button& previous = AddRoundButton(root, "PreviousWeapon", {"chevron_left", "", Kind::Secondary, "Z"},
                                      {anchor::Left, {}, ArrowSize});
    Button& next = AddRoundButton(root, "NextWeapon", {"chevron_right", "", Kind::Secondary, "X"},
                                  {anchor::Right, {}, ArrowSize});
    Object& picture = AddPlaced(root, "Weapon", {anchor::Center, {}, PictureSize});
    // Light, as the weapons' pictures are dark metal; the fists are drawn in the same grey.
    WearRound(picture, skins::Knob());
    const Symbol fists = "sports_mma";
    Image& icon = AddIcon(picture, fists, {.size = Vec2(PictureSize.x * PictureInk)}, PictureTint);
    return {.root = root, .previous = previous, .next = next, .icon = icon, .fists = fists.sprite};
}
