#include "content/screens/play/weapon_switch.h"

#include "content/screens/theme.h"
#include "content/screens/theme/clicking.h"
#include "frontend/shop/in_game_inventory.h"
#include "frontend/shop/open_inventory_button.h"

using namespace theme;

namespace {

// Over the stick, beside the quests' button and its pointer, where the left thumb reaches it on the way.
constexpr Place SwitchPlace{anchor::BottomLeft, {112, 330}, {88, 88}};
constexpr float PictureInk = 0.8f;
constexpr Color PictureTint = palette::Slate;

}  // namespace

WeaponSwitch AddWeaponSwitch(Object& parent) {
    Object& root = AddPlaced(parent, "OpenInventory", SwitchPlace);
    auto& open = root.Add<Clicking<Button>>();
    open.PressedScale = 0.9f;
    open.PressedTint = palette::Cyan;
    root.Add<OpenInventoryButton>();
    // Light, as the weapons' pictures are dark metal; the fists are drawn in the same grey.
    WearRound(root, skins::Knob());
    const Symbol fists = "sports_mma";
    Image& icon = AddIcon(root, fists, {.size = Vec2(SwitchPlace.size.x * PictureInk)}, PictureTint);
    icon.Self().Add<InGameInventoryImage>();
    // Named as the round buttons are.
    const TextStyle label{.size = 17,
                          .color = TextColor,
                          .bold = true,
                          .wraps = false,
                          .edge = TextEdge::Outline,
                          .edgeColor = palette::Ink};
    AddText(root, "Label", "Weapons", label, {anchor::Bottom, {0, -15}, {SwitchPlace.size.x + Inset, 0}});
    GiveKey(root, "X");
    return {.root = root, .open = open, .icon = icon, .fists = fists.sprite};
}
