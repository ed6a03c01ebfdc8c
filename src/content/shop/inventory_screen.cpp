#include "content/shop/inventory_screen.h"

#include <array>

#include "content/models/weapons/weapons.h"
#include "content/screens/theme.h"
#include "content/screens/theme/clicking.h"
#include "frontend/shop/in_game_inventory.h"
#include "frontend/shop/shop_ui.h"
#include "platform/audio/audio_source.h"
#include "platform/render/model.h"
#include "platform/render/portrait.h"
#include "platform/ui/image.h"

using namespace theme;
using KVShop::ShopItemMainCategory;

namespace {

// A category of the weapon screen, and its three weapons in the shop's order.
struct Family {
    ShopItemMainCategory category;
    const char* name;
    Symbol symbol;
    std::array<models::HeldModel (*)(), 3> models;
};

const std::array<Family, 5>& Families() {
    static const std::array<Family, 5> families = {{
        {ShopItemMainCategory::MELEE,
         "Melee",
         "gavel",
         {models::Katana, models::BaseballBat, models::FireAxe}},
        {ShopItemMainCategory::PISTOL,
         "Pistol",
         "gps_fixed",
         {models::ServicePistol, models::Revolver, models::HandCannon}},
        {ShopItemMainCategory::SMG,
         "SMG",
         "bolt",
         {models::CompactSmg, models::TacticalSmg, models::DrumSmg}},
        {ShopItemMainCategory::SHOTGUN,
         "Shotgun",
         "scatter_plot",
         {models::PumpShotgun, models::DoubleBarrel, models::CombatShotgun}},
        {ShopItemMainCategory::RIFLE,
         "Rifle",
         "my_location",
         {models::AssaultRifle, models::SniperRifle, models::RocketLauncher}},
    }};
    return families;
}

// Narrow enough to leave the top corners to the lasting badges.
constexpr float PanelWidth = 920;
constexpr Vec2 SlotSize{124, 124};
constexpr Vec2 PictureSize{108, 54};
constexpr Vec2 ItemSize{200, 112};
constexpr float ItemsHeight = ItemSize.y + 8;
constexpr Color FistsTint = palette::Silver;

// Side on, as the heads-up display shows the weapon in hand. Drawn once `owner` is shown: the slots borrow
// the items' pictures, so theirs is the screen's part that is always shown with it.
Sprite PictureOf(Object& owner, models::HeldModel (*model)()) {
    const PortraitOptions side{.size = {256, 128}, .yaw = 90, .elevation = 8};
    const ModelData data = model().model;
    return Sprite(AddPortrait(
        owner, [data](Object& subject) { subject.Add<Model>(data); }, side));
}

// A card that lights up while it is on; in its group one at most is.
Toggle& AddPictureToggle(Object& parent, std::string name, Vec2 size, ToggleGroup& group) {
    Object& card = AddPlaced(parent, std::move(name), {.size = size});
    Wear(card, skins::Card());
    Object& lit = card.AddChild("Lit");
    Wear(lit, skins::Slab(Kind::Primary));
    auto& toggle = card.Add<Clicking<Toggle>>();
    toggle.SetCheckMark(lit).SetGroup(group);
    return toggle;
}

// A slot of the top row, "RifleSlot": the picture of the weapon chosen for its category, the category's name,
// and a digit.
WeaponSlot& AddSlot(Object& row, ShopItemMainCategory category, std::string_view name, const Sprite& picture,
                    KeyCode key) {
    Toggle& toggle = AddPictureToggle(row, std::string(name) + "Slot", SlotSize, row.GetOrAdd<ToggleGroup>());
    Object& card = toggle.Self();
    auto& slot = card.Add<WeaponSlot>();
    slot.slotCategory = category;
    const bool fists = category == ShopItemMainCategory::NONE;
    Image& image =
        fists ? AddIcon(card, Symbol(picture), {anchor::Top, {0, -14}, Vec2(PictureSize.y)}, FistsTint)
              : AddIcon(card, Symbol(picture), {anchor::Top, {0, -14}, PictureSize});
    slot.weaponImage = image;
    AddCaption(card, "Label", name, {anchor::Bottom, {0, 12}});
    GiveKey(card, key, anchor::TopRight, {-14, -6});
    // The fists are always at hand; a category's slot waits for its first weapon.
    if (!fists) {
        toggle.SetInteractable(false);
        image.Self().Hide();
    }
    return slot;
}

// A category's tab, "RifleTab", hidden until something of it is owned, with its row of owned weapons under
// the tabs: "Rifle0" to "Rifle2", in the shop's order.
KVShop::MainToggleItem& AddFamily(Object& tabs, Object& items, const Family& family) {
    Toggle& tab = AddTab(tabs, std::string(family.name) + "Tab", {family.symbol, family.name});
    Object& tabObject = tab.Self();
    tabObject.Hide();
    auto& main = tabObject.Add<KVShop::MainToggleItem>();
    main.category = family.category;
    main.weaponImage = IconOf(tabObject);
    main.weaponText = LabelOf(tabObject);
    main.selectImage = tabObject.Find("Lit")->Get<Image>();

    Object& row =
        AddRow(items, std::string(family.name) + "Items", {anchor::Center, {}, {Fill, ItemsHeight}});
    auto& group = row.Add<ToggleGroup>();
    for (size_t place = 0; place < family.models.size(); ++place) {
        Toggle& item =
            AddPictureToggle(row, std::string(family.name) + std::to_string(place), ItemSize, group);
        item.Self().Hide();
        item.Self().Add<KVShop::ToggleItem>().ItemImage =
            AddIcon(item.Self(), PictureOf(items, family.models[place]), {.size = {180, 90}});
        main.subCategoryTogglesList.emplace_back(item);
    }
    return main;
}

AudioSource& AddSound(Object& screen, std::string name, const char* clip) {
    return screen.AddChild(std::move(name)).Add<AudioSource>(AudioClip(clip));
}

}  // namespace

// The slots and the tabs are in the categories' order, so that place p of the tabs holds category p.
void AddInventoryScreen(Object& shopScreen, InGameInventory& inventory) {
    const Dialog dialog = AddDialog(shopScreen, "WeaponInventory", "backpack", "Weapons", PanelWidth);
    InventoryUI& ui = inventory.m_InventoryUI;
    ui.inventoryUIObject = dialog.root;
    ui.closeInventoryButton = AddCloseButton(dialog.header, "CloseInventory");
    ui.handSprite = Sprite::Icon("sports_mma");

    AddCaption(dialog.body, "SlotsHint", "In hand");
    Object& slots = AddRow(dialog.body, "Slots", {anchor::Center, {}, {Fill, SlotSize.y}});
    const char* digits[] = {"1", "2", "3", "4", "5", "6"};
    size_t place = 0;
    for (const Family& family : Families()) {
        const Sprite first = PictureOf(slots, family.models[0]);
        ui.weaponSlotsList.emplace_back(AddSlot(slots, family.category, family.name, first, digits[place++]));
        inventory.InventoryEquipedWeaponsList.push_back({.weaponCategory = family.category});
    }
    ui.weaponSlotsList.emplace_back(
        AddSlot(slots, ShopItemMainCategory::NONE, "Fists", ui.handSprite, digits[place]));

    AddCaption(dialog.body, "OwnedHint", "Owned");
    Object& tabs = AddRow(dialog.body, "Categories", {anchor::Center});
    Object& items = AddPlaced(dialog.body, "Items", {.size = {Fill, ItemsHeight}});
    for (const Family& family : Families())
        ui.mainToggleItemsList.emplace_back(AddFamily(tabs, items, family));

    // On the shop's object, which stays active: they sound as the screen closes.
    inventory.rangedWeaponEquipped = AddSound(inventory.Self(), "GunReady", "gun_ready");
    inventory.meleeWeaponEquipped = AddSound(inventory.Self(), "BladeReady", "blade_ready");
}
