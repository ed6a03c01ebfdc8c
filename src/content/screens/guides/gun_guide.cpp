#include "content/screens/guides/gun_guide.h"

#include "content/screens/theme.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/open_shop_button.h"
#include "gameplay/guides/shop_tutorial_gun_buy.h"
#include "gameplay/guides/tutorial_mask.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

using namespace theme;
using KVShop::ShopItemMainCategory;

namespace {

// Where the heads-up display keeps its shop button; the guide's own stands in for it while the play
// screens are put away.
constexpr Place ShopButtonPlace{anchor::TopRight, {-300, -18}};
// The shop's panels: its top band, its column of categories on the left, its details on the right and the
// strip of cards between them at the foot.
constexpr float ShopTop = 96, ShopColumn = 236, ShopDetails = 404, ShopStrip = 180;
constexpr Vec2 CaptionSize{400, 104};
constexpr float ArrowSize = 56;
constexpr float RingWidth = 4;
// The pistol that the gift pays for, at its place in the pistols' row.
constexpr int GiftPistol = 1;

struct Words {
    const char* heading;
    const char* line;
};

// The step's words on a dark slab, with an arrow that points to what is lit.
void AddWords(Object& step, const Words& words, const Place& place, const Symbol& arrow,
              const Place& pointer) {
    Object& caption = AddPanel(step, "Caption", {place.anchor, place.offset, CaptionSize});
    Wear(caption, skins::Slab(Kind::Gold));
    Object& column = AddColumn(caption, "Words", {anchor::Center, {}, CaptionSize - Vec2(2 * Gap)}, 4);
    AddText(column, "Heading", words.heading, {.size = 28, .color = InkOn(Kind::Gold), .bold = true});
    AddText(column, "Line", words.line, {.size = 21, .color = InkOn(Kind::Gold)});
    AddIcon(step, arrow, {pointer.anchor, pointer.offset, Vec2(ArrowSize)}, palette::Gold);
}

Object& AddStep(Object& overlay, ShopTutorialGunBuy& guide, const char* name, const char* voice,
                const char* event) {
    Object& step = AddPlaced(overlay, name, {});
    Widget::Of(step).CoverCanvas();
    step.Hide();
    guide.buyGunStep.push_back(
        {.StepVoiceOver = AudioClip(voice), .Shop_Steps = step, .FireBaseEventString = event});
    return step;
}

// A gold frame round the lit control, so that it stands out of the darkness.
Widget& AddRing(Object& step) {
    Widget& ring = AddWidget(step, "Ring");
    for (const Vec2& side : {anchor::Top, anchor::Bottom, anchor::Left, anchor::Right})
        AddWidget(ring.Self(), "Edge").Dock(side, RingWidth).Add<Image>(palette::Gold);
    ring.Self().Hide();
    return ring;
}

// The board's line of words stays off: each step has its own by what it lights.
GuideLitControl& Light(Object& step, ShopTutorialGunBuy& guide, Object& control) {
    auto& lit = step.Add<GuideLitControl>();
    lit.control = Widget::Of(control);
    lit.guide = guide;
    lit.ring = AddRing(step);
    if (const Ref<TutorialMaskScript> spotlight = FindComponent<TutorialMaskScript>(); spotlight->messageText)
        lit.putAway = spotlight->messageText->Self().Parent();
    return lit;
}

}  // namespace

void AddGunGuide() {
    const Ref<TutorialMaskScript> spotlight = FindComponent<TutorialMaskScript>();
    KavrinShop* shop = KavrinShop::Instance.Ptr();
    if (!spotlight || !spotlight->maskingUIParent || !shop) return;
    const KVShop::ShopUI& ui = shop->shopUI;
    const int pistols = ValueOf(ShopItemMainCategory::PISTOL);
    if (pistols >= static_cast<int>(ui.mainToggleItemsList.size()) || !ui.buyButton_Coins || !ui.backButton)
        return;
    const KVShop::MainToggleItem& tab = *ui.mainToggleItemsList[pistols];
    if (GiftPistol >= static_cast<int>(tab.subCategoryTogglesList.size())) return;

    Object& root = AddObject("GunGuide");
    auto& guide = root.Add<ShopTutorialGunBuy>();
    auto& canvases = root.Add<ShopTutorialManager>();
    Object& blocker = AddCanvas(root, "BlockInput", Tier::Guide);
    AddWidget(blocker, "Cover").CoverCanvas().Add<Image>(Color{0, 0, 0, 0}).BlocksTouches = true;
    blocker.Hide();
    guide.BlockInputObj = blocker;
    Object& overlay = *spotlight->maskingUIParent;
    canvases.TutorialCanvasBg = overlay;

    // The play screens are away: the guide's own shop button, where theirs stands.
    Object& open = AddStep(overlay, guide, "GunGuideShop", "guide_shop", "shop_buy_gun_tut_Shop");
    Button& shopButton = AddRoundButton(open, "ShopBtn", {.icon = "storefront", .key = "B"}, ShopButtonPlace);
    shopButton.Self().Add<OpenShopButton>();
    shopButton.OnClick.Bind(guide, &ShopTutorialGunBuy::NextStep, 1);
    Light(open, guide, shopButton.Self());
    AddWords(open, {"Open the shop", "The coins are yours. Let us find you a gun."},
             {anchor::TopRight, {-200, -18 - TouchSize - ArrowSize}}, "north",
             {anchor::TopRight, {-300 - (TouchSize - ArrowSize) / 2, -18 - TouchSize}});
    canvases.Step1Object = open;

    Object& category =
        AddStep(overlay, guide, "GunGuidePistols", "guide_pistols", "shop_buy_gun_tut_Pistols");
    Light(category, guide, tab.Self()).OnPressed.Bind(guide, [&guide] {
        guide.mainToogle();
        guide.NextStep(2);
    });
    AddWords(category, {"Tap Pistols", "Light and quick: a good first gun."},
             {anchor::TopLeft, {Inset + ShopColumn + Gap + ArrowSize, -(ShopTop + Gap + TouchSize)}}, "west",
             {anchor::TopLeft, {Inset + ShopColumn + Gap / 2, -(ShopTop + Gap + TouchSize + 24)}});

    Object& pistol = AddStep(overlay, guide, "GunGuidePistol", "guide_pistol", "shop_buy_gun_tut_Pistol");
    Light(pistol, guide, tab.subCategoryTogglesList[GiftPistol]->Self()).OnPressed.Bind(guide, [&guide] {
        guide.SubToggle();
        guide.HideNext();
        guide.NextStep(3);
    });
    const float stripMiddle = (Inset + ShopColumn - Inset - ShopDetails) / 2;
    AddWords(pistol, {"Tap this pistol", "It costs 5000 coins: just what I gave you."},
             {anchor::Bottom, {stripMiddle, Inset + ShopStrip + ArrowSize}}, "south",
             {anchor::Bottom, {stripMiddle, Inset + ShopStrip}});

    Object& buy = AddStep(overlay, guide, "GunGuideBuy", "guide_buy", "shop_buy_gun_tut_Buy");
    Light(buy, guide, ui.buyButton_Coins->Self()).OnPressed.Bind(guide, [&guide] {
        guide.BuyGun_tutorial();
        guide.NextStep(4);
    });
    // Over the preview, clear of the cards, with the arrow at its corner down to the button.
    const float overStrip = Inset + ShopStrip + Gap;
    AddWords(buy, {"Buy it", "Pay with your coins."},
             {anchor::BottomRight, {-(Inset + ShopDetails + Gap + ArrowSize), overStrip}}, "south_east",
             {anchor::BottomRight, {-(Inset + ShopDetails + Gap), overStrip - ArrowSize}});

    // Its control comes once the purchase has been seen.
    Object& back = AddStep(overlay, guide, "GunGuideBack", "guide_back", "shop_buy_gun_tut_Back");
    Light(back, guide, ui.backButton->Self()).OnPressed.Bind(guide, [&guide] {
        guide.Shop_back();
        guide.NextStep(5);
    });
    AddWords(back, {"It's yours!", "Now back to the city."},
             {anchor::TopLeft, {Inset, -(Inset + TouchSize + ArrowSize)}}, "north",
             {anchor::TopLeft, {Inset + (TouchSize - ArrowSize) / 2, -(Inset + TouchSize)}});

    // Only words: the guide ends with their button.
    Object& done = AddStep(overlay, guide, "GunGuideDone", "guide_done", "shop_buy_gun_tut_Done");
    Object& card = AddPanel(done, "Caption", {anchor::Center, {0, -40}, {560, 230}});
    Wear(card, skins::Slab(Kind::Gold));
    Object& column = AddColumn(card, "Words", {anchor::Top, {0, -Gap}, {560 - 2 * Gap, 0}}, 6);
    AddText(column, "Heading", "Your pistol is in hand",
            {.size = 30, .color = InkOn(Kind::Gold), .bold = true});
    AddText(column, "Line", "Tap fire to shoot. I will call you soon with your first job.",
            {.size = 22, .color = InkOn(Kind::Gold)});
    Button& next = AddButton(card, "GuideNext", {"check", "Got it", Kind::Primary, "Return"},
                             {anchor::Bottom, {0, Gap}, {240, TouchSize}});
    next.OnClick.Bind(guide, &ShopTutorialGunBuy::NextStep, 6);
    Light(done, guide, next.Self());
}
