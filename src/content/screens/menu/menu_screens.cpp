/*
 * Builds the main menu's top bar, the window with Play and the dialogs as widgets under one
 * canvas, and ties them to `MainMenu`. Input goes one way: a click calls a method of `MainMenu`,
 * or shows or hides a window directly. For the other way, the texts and windows made here are
 * stored in fields of `menu`, through which it can fill and show them later. The one thing kept
 * between calls is the animation controller that all breathing widgets share.
 */
#include "content/screens/menu/menu_screens.h"

#include "content/links.h"
#include "content/screens/adverts/house_cards.h"
#include "content/screens/logo.h"
#include "content/screens/theme.h"
#include "content/screens/theme/entrance.h"
#include "content/screens/theme/sunburst.h"
#include "frontend/menu/main_menu.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

constexpr float ChipWidth = 176;
constexpr float ChipHeight = 56;
constexpr float OfferWidth = 640;
constexpr float PictureSize = 150;
constexpr float BreathSeconds = 1.2f;
constexpr float BreathScale = 1.04f;

// A layer of the canvas that only holds widgets: touches pass between them to the stage.
Object& AddLayer(Object& canvas, std::string name) {
    return AddWidget(canvas, std::move(name)).Stretch().Self();
}

// A count with its + beside it, which offers an advert.
Text& AddTopUp(Object& row, std::string name, const Symbol& symbol, Color tint) {
    // The "0" stands until something writes to the returned label. The + is not made here: the
    // caller adds it to the same row, after the chip.
    Object& chip = AddChip(row, name, symbol, "0", {.size = {ChipWidth, ChipHeight}});
    IconOf(chip).SetColor(tint);
    return LabelOf(chip);
}

// The offer of a reward for a video: a picture on rays, the words, and Later or Watch.
Button& AddOffer(Object& canvas, std::string name, const Symbol& picture, Color tint, std::string_view title,
                 std::string_view words, Ref<Object>& root) {
    // Later is wired here and just hides the dialog. Watch goes back unbound, so the caller has to
    // bind its `OnClick`, and the dialog itself goes out through `root`.
    const Dialog offer = AddDialog(canvas, std::move(name), "redeem", title, OfferWidth);
    Object& content = AddRow(offer.body, "Content", {.size = {Fill, PictureSize + 20}});
    Object& stage = AddPlaced(content, "Picture", {.size = Vec2(PictureSize + 20)});
    Wear(stage, skins::Card());
    // The rays are 195 units across on a stage of 170, so they reach past its edges, while the
    // icon takes 105.
    AddSunburst(stage, palette::Gold.WithAlpha(.45f), {.size = Vec2(PictureSize * 1.3f)});
    AddIcon(stage, picture, {.size = Vec2(PictureSize * .7f)}, tint);
    AddBody(content, "Words", words, {anchor::Left, {}, {Fill, 0}});
    Object& answers = AddRow(offer.body, "Answers");
    AddButton(answers, "Later", {"close", "Later", Kind::Secondary, "Escape"})
        .OnClick.Bind(offer.root, &Object::Hide);
    root = offer.root;
    return AddButton(answers, "Watch", {"smart_display", "Watch", Kind::Gold, "Return"});
}

}  // namespace

// The animation runs without a further call. A caller that wants the widget still at first, as the
// mode cards do, switches it off through the returned animator.
Animator& AddBreathing(Object& widget) {
    // Built on the first call and shared from then on, while each widget gets an animator of its
    // own. Keys count in shares of the clip: scale 1 at the start, 1.04 at half of 1.2 s, so after
    // 0.6 s, and 1 again at the end, so that the loop closes without a jump. At its peak the Play
    // button, 360 wide, measures 374.4.
    static const AnimatorControllerPtr breathing =
        ControllerBuilder()
            .State("Breathe", Clip::Loop(BreathSeconds)
                                  .Scale(Clip::Own, {{0, Vec3(1)}, {.5f, Vec3(BreathScale)}, {1, Vec3(1)}}))
            .Build();
    auto& animator = widget.Add<Animator>(breathing);
    animator.Clock = Time::Base::Real;
    return animator;
}

// The banner takes the middle of the top edge: the coins keep left of it and the XP right of it, and the
// heading comes under it.
void AddTopBar(Object& canvas, MainMenu& menu) {
    constexpr float Edge = 20;
    // Stops the build if the coins' group could reach the banner: 20 of edge and 176 of chip, with
    // a gap and the round button, must stay under half of what the banner leaves free at the
    // reference width. The XP group mirrors it with the same sizes, so one check covers both
    // sides.
    static_assert(Edge + ChipWidth + Gap + TouchSize < (Canvas::ReferenceSize.x - StripSize.x) / 2);
    Object& bar = AddLayer(canvas, "TopBar");
    bar.Add<Entrance>();
    menu.TopBar = bar;
    // Starts 8 units below the banner's lower edge, and follows it if the strip's inset or height
    // changes.
    menu.HeaderText = AddCallout(bar, "HeaderText", "Main Menu",
                                 {anchor::Top, {0, -(StripInset + StripSize.y + 8)}, {420, 48}});

    // Stretched over the whole bar, so that the two rows in it can anchor to the top corners.
    Object& wallet = AddWidget(bar, "Wallet").Stretch().Self();
    Object& coins = AddRow(wallet, "CoinsRow", {anchor::TopLeft, {Edge, -Edge}});
    menu.CoinsText = AddTopUp(coins, "Coins", skins::Coin(), colors::White);
    AddRoundButton(coins, "AddCoinsRequest", {.icon = "add", .kind = Kind::Gold})
        .OnClick.Bind(menu, &MainMenu::AddCoinsRequest);
    Object& xp = AddRow(wallet, "XPRow", {anchor::TopRight, {-Edge, -Edge}});
    menu.XPText = AddTopUp(xp, "XP", "military_tech", palette::Cyan);
    AddRoundButton(xp, "AddXPRequest", {.icon = "add", .kind = Kind::Gold})
        .OnClick.Bind(menu, &MainMenu::AddXPRequest);
}

// Call it after the windows in `windows` have been built: the references are read once, here, and
// a window made later is not picked up by its button.
void AddMenuWindow(Object& canvas, MainMenu& menu, const MenuWindows& windows) {
    Object& window = AddLayer(canvas, "MainMenuWindow");
    menu.MainMenuWindow = window;
    AddLogo(window, {anchor::Left, {56, 150}, {520, 0}});

    Button& play = AddButton(window, "Play", {"play_arrow", "Play", Kind::Primary, "Return"},
                             {anchor::Left, {56, -40}, {360, 96}});
    play.OnClick.Bind(menu, &MainMenu::SwitchToRobotSelection);
    AddBreathing(play.Self());

    // The older showrooms, each a window of its own.
    Object& showrooms = AddRow(window, "Showrooms", {anchor::Left, {56, -150}});
    const std::tuple<const char*, Face, Ref<Object>> rooms[] = {
        {"Vehicles", {"directions_car", "Vehicles"}, windows.vehicles},
        {"Animals", {"pets", "Animals"}, windows.animals},
        {"Robots", {"smart_toy", "Robots"}, windows.robots}};
    for (const auto& [name, face, room] : rooms) {
        Button& button = AddButton(showrooms, name, face);
        // With an empty reference the button is still shown, but its click opens nothing. The
        // check has to stay, since the binding dereferences `room`.
        if (room) button.OnClick.Bind(*room, &Object::Show);
    }

    Object& side = AddRow(window, "SideButtons", {anchor::BottomRight, {-24, 40}}, 20);
    Button& daily = AddRoundButton(side, "DailyReward", {"calendar_month", "Daily", Kind::Gold});
    if (windows.dailyReward) daily.OnClick.Bind(*windows.dailyReward, &Object::Show);
    AddRoundButton(side, "RateUs", {"star", "Rate us"}).OnClick.Bind(menu, &MainMenu::RateUs);
    AddRoundButton(side, "MoreGames", {"apps", "More games"}).OnClick.Bind(menu, &MainMenu::MoreGames);
    AddRoundButton(side, "PrivacyPolicy", {"shield", "Privacy"}).OnClick.Bind(menu, &MainMenu::PrivacyPolicy);
    // The handlers bound above are given no argument, so the links reach the menu as fields.
    menu.RateUsLink = links::RateUs;
    menu.MoreGamesLink = links::MoreGames;
    menu.PrivacyPolicyLink = links::PrivacyPolicy;
}

void AddMenuDialogs(Object& canvas, MainMenu& menu) {
    // The 1000 is only wording: no amount is handed to `AddCoins`, so the text must be kept in
    // step with what the menu really gives. The same holds for the XP offer below.
    AddOffer(canvas, "CoinsDialogBox", skins::Coin(), colors::White, "Free coins",
             "Watch a short video and get 1000 coins for the shop.", menu.CoinsDialogBox)
        .OnClick.Bind(menu, &MainMenu::AddCoins);
    AddOffer(canvas, "XPDialogBox", "military_tech", palette::Cyan, "Free XP",
             "Watch a short video and get 1000 XP.", menu.XPDialogBox)
        .OnClick.Bind(menu, &MainMenu::AddXP);

    const Dialog noVideo =
        AddDialog(canvas, "VideoNotAvailableDialogBox", "videocam_off", "No video right now");
    AddBody(noVideo.body, "Words",
            "There is no video to watch at the moment. Please try again in a little while.");
    AddAnswer(noVideo.body, "OK", {"check", "OK", Kind::Primary, "Return"})
        .OnClick.Bind(noVideo.root, &Object::Hide);
    menu.VideoNotAvailableDialogBox = noVideo.root;

    const Dialog reward = AddDialog(canvas, "RewardBox", "celebration", "Reward");
    Object& row = AddRow(reward.body, "Content", {.size = {Fill, 96}});
    AddIcon(row, "redeem", {.size = Vec2(80)}, palette::Gold);
    // Empty at first; the words of each reward are to be set through `RewardBoxText` before the
    // box is shown.
    menu.RewardBoxText = AddHeading(row, "RewardBoxText", "", {anchor::Left, {}, {Fill, 0}});
    AddAnswer(reward.body, "Collect", {"check", "Great!", Kind::Primary, "Return"})
        .OnClick.Bind(reward.root, &Object::Hide);
    menu.RewardBox = reward.root;

    const Dialog shop = AddDialog(canvas, "ShopDialogBox", "storefront", "Shop");
    AddBody(shop.body, "Words", "Press Play to choose your hero, its weapons, masks and skins.");
    AddAnswer(shop.body, "OK", {"check", "OK", Kind::Primary, "Return"})
        .OnClick.Bind(shop.root, &Object::Hide);
    menu.ShopDialogBox = shop.root;

    // Behind an interstitial, so that nothing of the menu flashes between.
    Object& blank = AddWidget(canvas, "adsDummy_").Stretch().Self();
    // An image with no picture of its own, just the plain Ink colour, stretched over the canvas.
    // It starts hidden and is reached through `adsDummy_`.
    blank.Add<Image>(Sprite(), palette::Ink);
    blank.Hide();
    menu.adsDummy_ = blank;
}
