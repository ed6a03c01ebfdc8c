#include "content/shop/shop_object.h"

#include <string>

#include "content/screens/theme.h"
#include "content/screens/theme/clicking.h"
#include "content/screens/theme/confetti.h"
#include "content/screens/theme/scroll_mark.h"
#include "content/screens/timer/countdown_badge.h"
#include "content/shop/catalogue.h"
#include "content/shop/inventory_screen.h"
#include "content/shop/showroom.h"
#include "core/utilities/event_relays.h"
#include "frontend/shop/in_game_inventory.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/main_scroll.h"
#include "frontend/shop/shop_mission_time_on_enable.h"
#include "frontend/shop/update_gameplay_event_on_shop_enabled.h"
#include "gameplay/components/deactive_delay_cash.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/audio/audio.h"
#include "platform/render/portrait.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/toggle.h"

using namespace theme;
using namespace KVShop;

namespace {

// The screen's panels keep to its edges, so that the preview stands free in the middle.
constexpr float TopBand = 96;
constexpr float ColumnWidth = 236;
constexpr float TimerRoom = 64;
constexpr float DetailsWidth = 404;
constexpr Vec2 CardSize{124, 148};
constexpr float StripHeight = CardSize.y + 2 * Gap;
constexpr float DetailsWide = DetailsWidth - 2 * Inset;
constexpr float BarLine = 30;
// Bars enough for the longest list of upgrades: a gun's.
constexpr int BarCount = 4;
// Of real time.
constexpr float PurchaseSeconds = 3;
constexpr float HintSeconds = 2;
// A press of a scroll button moves the category list by a quarter of its length.
constexpr float ScrollStep = .25f;
// The height of the scroll buttons' row, where it stands, and a gap.
constexpr float ScrollFoot = Gap / 2 + TouchSize + 8 + Gap / 2;

// The arrow at the foot of the category list nods one way or the other.
AnimatorControllerPtr ScrollHint() {
    static const AnimatorControllerPtr hint =
        ControllerBuilder()
            .Trigger("up")
            .Trigger("Down")
            .State("Still")
            .State(
                "Up",
                Clip::Once(HintSeconds)
                    .Scale(
                        Clip::Own,
                        {{0, Vec3(1)}, {.25f, Vec3(1.4f)}, {.5f, Vec3(1)}, {.75f, Vec3(1.4f)}, {1, Vec3(1)}}))
            .EnteredBy("up")
            .To("Still")
            .State(
                "Down",
                Clip::Once(HintSeconds)
                    .Scale(
                        Clip::Own,
                        {{0, Vec3(1)}, {.25f, Vec3(.7f)}, {.5f, Vec3(1)}, {.75f, Vec3(.7f)}, {1, Vec3(1)}}))
            .EnteredBy("Down")
            .To("Still")
            .Build();
    return hint;
}

void AddTopBand(Object& screen, KavrinShop& shop) {
    ShopUI& ui = shop.shopUI;
    ui.backButton = AddRoundButton(screen, "BackButton", {.icon = "arrow_back", .key = "Escape"},
                                   {anchor::TopLeft, {Inset, -Inset}});
    Object& title =
        AddPlaced(screen, "Title", {anchor::TopLeft, {Inset + TouchSize + Gap, -Inset}, {440, TouchSize}});
    AddCallout(title, "Heading", "SHOP", {anchor::Left, {}, {130, 52}});
    ui.mainCategoryText = AddHeading(title, "mainCategoryText", "", {anchor::Left, {140, 0}, {300, 44}});

    Object& coins = AddChip(screen, "Coins", skins::Coin(), "0", {anchor::TopRight, {-Inset, -Inset - 8}});
    auto& counter = coins.Add<HudPanelHandler>();
    counter.coinTexts = LabelOf(coins);
    // The shop's counter stores prices wherever the shop is opened.
    counter.MainMenuS = true;
    ui.hudPanel = counter;

    // The secret mode's countdown, where and as the timer's own badge shows it over the menu and the city.
    const CountdownBadge secret = AddCountdownBadge(screen, "Modeselection_sm", UnderThePauseButton);
    shop.Modeselection_sm = secret.badge;
    shop.Modeselection_sm_Text = secret.time;
}

// A card for each item of the category, all of a category in one row; only the chosen category's show.
Object& AddItemStrip(Object& screen) {
    Object& strip = AddPlaced(screen, "Items", {});
    Widget::Of(strip).Dock(anchor::Bottom, StripHeight,
                           {Inset + ColumnWidth + Gap, Inset, Inset + DetailsWidth + Gap, 0});
    return strip;
}

Ref<Toggle> AddItemCard(Object& row, const ShopItem& item, ShopItemMainCategory category, int place) {
    Object& card = AddPlaced(row, "Item" + std::to_string(place), {.size = CardSize});
    Wear(card, skins::Card());
    // The chosen card's gold rim, round its picture.
    Object& lit = card.AddChild("Lit");
    Wear(lit, skins::Slab(Kind::Gold));
    Widget::Of(lit).Stretch(-4);
    Object& inside = AddWidget(lit, "Inside").Stretch(8).Self();
    Wear(inside, skins::Panel());
    Wear(AddWidget(inside, "Card").Self(), skins::Card());

    Image& picture = AddWidget(card, "ItemImage").Stretch({6, 30, 6, 6}).Add<Image>();
    picture.KeepsAspect = true;
    picture.SetSprite(Sprite(
        AddPortrait(card, catalogue::PictureOf(category, item, place), catalogue::PictureOptions(category))));

    Image& owned = AddIcon(card, "check_circle", {anchor::TopRight, {-6, -6}, {32, 32}}, palette::Lime);
    // Until it is owned: a lock and the price.
    Object& locked = AddPlaced(card, "Locked", {anchor::Bottom, {0, 6}, {CardSize.x - 12, 30}});
    Image& lockedBack = Wear(locked, skins::Pill());
    AddIcon(locked, "lock", {anchor::Left, {6, 0}, {22, 22}}, palette::Gold);
    AddText(locked, "Label", std::to_string(item.price / 1000) + " K",
            {.size = 20, .color = palette::Gold, .bold = true, .wraps = false},
            {anchor::Right, {-10, 0}, {80, 26}});

    auto& marks = card.Add<ToggleItem>();
    marks.isBoughtImage = owned;
    marks.selectedImage = lockedBack;
    marks.ItemImage = picture;
    return card.Add<Clicking<Toggle>>().SetCheckMark(lit).SetGroup(row.GetOrAdd<ToggleGroup>());
}

void AddCategories(Object& screen, Object& strip, KavrinShop& shop) {
    Object& column = AddPanel(screen, "Categories");
    Widget::Of(column).Dock(anchor::Left, ColumnWidth, {Inset, Inset, 0, TopBand + Gap});
    ScrollView& list = AddList(column, "mainScrollRect");
    // Above the row of scroll buttons at its foot, so that no tab goes under them.
    Widget::Of(list.Self()).Stretch({Gap, ScrollFoot, Gap, Gap});
    shop.mainScrollRect = list;

    for (int value = 0; value < CategoryCount; ++value) {
        const ShopItemMainCategory category = CategoryAt(value);
        const catalogue::Tab look = catalogue::TabOf(category);
        Toggle& tab = AddTab(list.Content(), "Category" + std::to_string(value), {look.icon, look.label},
                             {.size = {ColumnWidth - 2 * Gap - ScrollMark::Room, TouchSize}});
        auto& item = tab.Self().Add<MainToggleItem>();
        item.category = category;
        item.weaponImage = IconOf(tab.Self());
        item.weaponText = LabelOf(tab.Self());
        // The chosen category's tab is lit, with a gold edge. The shop lights it, not the tab's own check
        // mark, which the shop shows and hides on every tab at once for its guides.
        Object& lit = *tab.CheckMark();
        tab.SetCheckMark(AddPlaced(tab.Self(), "Mark", {anchor::Right, {-6, 0}, {0, 0}}));
        AddPlaced(lit, "Edge", {anchor::Left, {0, 0}, {6, TouchSize - 16}}).Add<Image>(palette::Gold);
        item.selectImage = lit.Get<Image>();
        lit.Hide();

        Object& row = AddRow(strip, "Row" + std::to_string(value), {anchor::Center}, 12);
        const std::vector<ShopItem>& items = shop.shopItems[value].items;
        for (int place = 0; place < int(items.size()); ++place) {
            Ref<Toggle> card = AddItemCard(row, items[place], category, place);
            card->Self().Hide();
            item.subCategoryTogglesList.push_back(card);
        }
        // A category opens on its first item, so its first card is the chosen one then, from the start and
        // at each tap of its tab; and the tab stores the category's advert unlock.
        if (!item.subCategoryTogglesList.empty()) item.subCategoryTogglesList.front()->SetOnSilently(true);
        tab.OnValueChanged.Bind(item, [&item, category](bool on) {
            if (!on) return;
            item.CurrentIndexUpdate(catalogue::UnlockIndexOf(category));
            if (!item.subCategoryTogglesList.empty())
                item.subCategoryTogglesList.front()->SetOnSilently(true);
        });
        if (category == ShopItemMainCategory::NONE) tab.Self().Hide();
        shop.shopUI.mainToggleItemsList.push_back(item);
    }

    // At the foot of the list, the arrow that hints there is more, and the buttons that move it.
    Object& foot = AddRow(column, "ScrollButtons", {anchor::Bottom, {0, Gap / 2}}, Gap);
    AddRoundButton(foot, "ScrollUp", {.icon = "expand_less"}, {.size = Vec2(TouchSize)})
        .OnClick.Bind(shop, &KavrinShop::mainScrollViewPositionChanger, ScrollStep);
    Object& hint = AddPlaced(foot, "DowteenScrool", {.size = {48, TouchSize}});
    AddIcon(hint, "swipe_vertical", {.size = {44, 44}}, palette::Gold);
    Animator& hintAnimator = hint.Add<Animator>(ScrollHint());
    hintAnimator.Clock = Time::Base::Real;
    hintAnimator.Disable();
    shop.DowteenScrool = hint;
    AddRoundButton(foot, "ScrollDown", {.icon = "expand_more"}, {.size = Vec2(TouchSize)})
        .OnClick.Bind(shop, &KavrinShop::mainScrollViewPositionChanger, -ScrollStep);
}

void AddBars(Object& details, ShopUI& ui) {
    Object& bars = AddColumn(details, "Upgrades", {.size = {DetailsWide, BarCount * BarLine}}, 6);
    for (int bar = 0; bar < BarCount; ++bar) {
        Object& line = AddPlaced(bars, "Upgrade" + std::to_string(bar), {.size = {DetailsWide, BarLine - 6}});
        auto& upgrade = line.Add<UpgradeUIItem>();
        upgrade.upgradeName =
            AddCaption(line, "upgradeName", "Damage", {anchor::Left, {}, {130, BarLine - 6}});
        Object& fill = AddBar(line, "Bar", palette::Cyan, {anchor::Right, {}, {DetailsWide - 140, 18}});
        upgrade.upgradeImageFill = FillOf(fill);
        upgrade.upgradeImage = fill.Get<Image>();
        ui.upgradesUI.allUpgradeUIItems.push_back(upgrade);
    }
}

void AddDetails(Object& screen, KavrinShop& shop) {
    ShopUI& ui = shop.shopUI;
    Object& panel = AddPanel(screen, "Details");
    // Under the secret mode's countdown, at the top right.
    Widget::Of(panel).Dock(anchor::Right, DetailsWidth, {0, Inset, Inset, TopBand + TimerRoom});
    Object& details = AddColumn(panel, "Column", {anchor::Top, {0, -Inset}, {DetailsWide, 0}}, 12);

    ui.itemNameText = AddHeading(details, "itemNameText", "", {.size = {DetailsWide, 40}});
    ui.itemDescription = AddBody(details, "itemDescription", "", {.size = {DetailsWide, 64}});
    AddBars(details, ui);

    // The price stands over the buttons that spend it; what is owned has its tick there instead.
    constexpr Place OverTheButtons{anchor::Bottom, {0, Inset + 2 * TouchSize + 3 * Gap}, {180, 48}};
    Object& price = AddChip(panel, "Price", skins::Coin(), "", OverTheButtons);
    ui.coinsText = LabelOf(price);
    Object& owned = AddChip(panel, "Owned", "check_circle", "Owned", OverTheButtons);
    IconOf(owned).SetColor(palette::Lime);
    owned.Hide();

    // Buy and watch for what is not owned, equip or take off for what is; only those that apply show. Their
    // keys are none of the city's controls, which stay under the shop.
    Object& actions = AddRow(panel, "Actions", {anchor::Bottom, {0, Inset + TouchSize + Gap}}, Gap);
    ui.buyButton_Coins = AddButton(actions, "BuyButton", {"shopping_cart", "Buy", Kind::Gold, "M"});
    ui.buyButton_WatchAds =
        AddButton(actions, "WatchAdButton", {"smart_display", "Watch", Kind::Secondary, "N"});
    // Adverts watched for this item and needed, on the button, so that it goes with it.
    Object& watched =
        AddPlaced(ui.buyButton_WatchAds->Self(), "Watched", {anchor::TopLeft, {Gap, 14}, {84, 30}});
    Wear(watched, skins::Pill());
    shop.ThisItemWatchedVideoText =
        AddText(watched, "ThisItemWatchedVideoText", "",
                {.size = 20, .color = theme::TextColor, .bold = true, .wraps = false},
                {anchor::Center, {}, {76, 26}});
    ui.equipButton = AddButton(actions, "EquipButton", {"checkroom", "Equip", Kind::Secondary, "Y"});
    ui.unquipButton =
        AddButton(actions, "UnequipButton", {"remove_circle", "Take off", Kind::Secondary, "U"});
    for (const Ref<Button>& button : {ui.equipButton, ui.unquipButton}) button->Self().Hide();
    // The shop offers Buy for just what is not owned yet.
    auto& forSale = ui.buyButton_Coins->Self().Add<OnEnableDisableGameObject>();
    forSale.onEnableGameObject.Bind(price, &Object::Show);
    forSale.onEnableGameObject.Bind(owned, &Object::Hide);
    forSale.onDisableGameObject.Bind(price, &Object::Hide);
    forSale.onDisableGameObject.Bind(owned, &Object::Show);

    ui.continueButton =
        AddButton(panel, "ContinueButton", {"play_arrow", "Continue", Kind::Primary, "Return"},
                  {anchor::Bottom, {0, Inset}, {DetailsWide, TouchSize}});
}

// "SNIPER RIFLE PURCHASED!" with its picture, in the top band between the heading and the coins, and
// confetti falling for a moment.
void AddPurchaseNews(Object& screen, KavrinShop& shop) {
    constexpr Vec2 BarSize{560, 72};
    constexpr float Picture = 60;
    ShopUI& ui = shop.shopUI;
    Object& news = AddPlaced(screen, "ItemPurchasedBar", {});
    Widget::Of(news).CoverCanvas();
    news.Hide();
    AddConfetti(news);
    // A little right of the middle, clear of the longest caption.
    Object& bar = AddPanel(news, "Bar", {anchor::Top, {70, -Inset + 4}, BarSize});
    Wear(bar, skins::Slab(Kind::Gold));
    Object& frame = AddPlaced(bar, "Picture", {anchor::Left, {Gap / 2, 2}, Vec2(Picture)});
    Wear(frame, skins::Card());
    Image& picture = AddWidget(frame, "CurrentSelectedItemImage").Stretch(4).Add<Image>();
    picture.KeepsAspect = true;
    shop.CurrentSelectedItemImage = picture;
    const float textStart = Gap / 2 + Picture + Gap;
    ui.itemPurchasedText = AddText(bar, "itemPurchasedText", "",
                                   {.size = 30, .color = InkOn(Kind::Gold), .bold = true, .wraps = false},
                                   {anchor::Left, {textStart, 0}, {BarSize.x - textStart - 40 - Gap, 48}});
    AddIcon(bar, "verified", {anchor::Right, {-Gap, 0}, {40, 40}}, InkOn(Kind::Gold));
    news.Add<DeactiveDelayCash>().LifeTime = PurchaseSeconds;
    news.Add<OnEnableDisableGameObject>().onEnableGameObject.Bind(news, [] { Audio::Play("coin"); });
    ui.ItemPurchasedBar = news;
}

// The panel that tells how many adverts are still to watch, with a button to watch the next at once.
void AddMoreAdverts(Object& screen, KavrinShop& shop) {
    const Dialog panel = AddDialog(screen, "InfoPanal", "smart_display", "Keep watching", 560);
    shop.HeadingText = AddHeading(panel.body, "HeadingText", "");
    shop.ItemInfoText = AddBody(panel.body, "ItemInfoText", "");
    Object& count = AddChip(panel.body, "CurrentAds", "smart_display", "", {.size = {200, 48}});
    shop.CurrentAdsInfoText = LabelOf(count);
    Object& answers = AddRow(panel.body, "Answers");
    AddButton(answers, "Later", {"close", "Later", Kind::Secondary, "Escape"})
        .OnClick.Bind(panel.root, &Object::Hide);
    AddButton(answers, "WatchNext", {"smart_display", "Watch next", Kind::Primary, "Return"})
        .OnClick.Bind(shop, &KavrinShop::ShopButtonClicked, ShopButtonType::BUY_WATCHAD);
    shop.InfoPanal = panel.root;
}

void ShowPlayControls(bool shown) {
    if (GameManager::Instance && GameManager::Instance->AllControls)
        GameManager::Instance->AllControls->SetActive(shown);
}

}  // namespace

void BuildShop(Object& shopObject) {
    auto& shop = shopObject.Add<KavrinShop>();
    shopObject.Add<UpdateGameplayEventOnShopEnabled>();
    shop.shopItems = catalogue::Classes();
    shop.equippedMasksAndSkinsList = catalogue::WornLook();
    shop.NumberOfVideosToUnlockItem = catalogue::AdvertsToUnlock();
    ShopUI& ui = shop.shopUI;

    const Showroom showroom = AddShowroom(shopObject, shop);
    shop.ItemsSelect_VFX = showroom.selectEffect;
    shop.characterRotator = showroom.rotator;
    shop.Anim1 = showroom.stageAnimator;
    if (showroom.stage) ui.othershopRelatedObjects.push_back(showroom.stage);

    // Over the screens of the menu and of the city, and their dialogs, which it stands in for while open.
    Object& screen = AddCanvas(shopObject, "ShopScreen", Tier::Dialog);
    screen.Add<MainScroll>();
    // In the city the play's own controls go while the shop shows, so that only the preview is between the
    // panels; the rest of the play's screens the city puts away itself.
    auto& playAside = screen.Add<ShopMIssionTimeOnEnable>();
    playAside.WhenEnable.Bind(playAside, [] { ShowPlayControls(false); });
    playAside.WhenDisable.Bind(playAside, [] { ShowPlayControls(true); });
    ui.shopUIParent = screen;
    // The shop's own panels go on and off with it; the weapon screen of play shares the root without them.
    Object& panels = AddPlaced(screen, "Panels", {});
    Widget::Of(panels).CoverCanvas();
    ui.othershopRelatedObjects.push_back(panels);
    AddTopBand(panels, shop);
    Object& strip = AddItemStrip(panels);
    AddCategories(panels, strip, shop);
    AddDetails(panels, shop);
    AddPurchaseNews(panels, shop);
    AddMoreAdverts(panels, shop);
    panels.Hide();
    screen.Hide();

    auto& inventory = shopObject.Add<InGameInventory>();
    inventory.m_Shop = shop;
    AddInventoryScreen(screen, inventory);
    shop.shopInventory = inventory;
    ui.inGameInventory = inventory;
    ui.inventoryPanel = inventory.m_InventoryUI.inventoryUIObject;
}
