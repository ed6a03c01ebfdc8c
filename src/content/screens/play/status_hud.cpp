#include "content/screens/play/status_hud.h"

#include "combat/aim/cross_hair_script.h"
#include "content/screens/theme.h"
#include "content/screens/theme/entrance.h"
#include "content/screens/theme/flourish.h"
#include "gameplay/components/deactive_delay_cash.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "gameplay/hud/hurt_fade.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/ui/canvas_group.h"

using namespace theme;

namespace {

// The mini map takes the top left corner; the bars sit to its right, under the banner that takes the middle
// of the top edge, and the sprint's bar under the charges, clear of the mini map's button with its badge.
constexpr Place HealthPlace{anchor::TopLeft, {268, -84}, {300, 0}};
constexpr Place StaminaPlace{anchor::TopLeft, {276, -184}, {220, 0}};
constexpr Place CoinsPlace{anchor::TopRight, {-112, -26}};
constexpr Place PausePlace{anchor::TopRight, {-24, -24}};
constexpr float CrossHairSize = 54;
constexpr float LockedCrossHairSize = 78;
constexpr float CrossHairKickSeconds = .12f;
constexpr float CrossHairKickScale = 1.3f;
// The engine's yellow, which the aim assist also tints a released crosshair with.
constexpr Color ReleasedYellow{1, 0.92f, 0.016f, 1};
constexpr float FlashSeconds = 2;
constexpr float HintSeconds = 6;
constexpr float CashSparkleSeconds = 1.2f;

Sprite CrossHairSprite() {
    static const Sprite sprite = Sprite::Paint(Vec2(CrossHairSize), [](Painter& painter) {
        const Vec2 c = painter.Area().Center();
        const Color shadow = palette::Ink.WithAlpha(0.45f);
        for (const auto& [width, color] : {std::pair{5.f, shadow}, std::pair{2.5f, colors::White}}) {
            painter.Ring(c, 14, width, color);
            for (Vec2 out : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)})
                painter.Line({c + out * 18.f, c + out * 25.f}, width, color);
        }
        painter.Circle(c, 2.5f, colors::White);
    });
    return sprite;
}

// White corners, for the aim assist to tint.
Sprite LockedCrossHairSprite() {
    static const Sprite sprite = Sprite::Paint(Vec2(LockedCrossHairSize), [](Painter& painter) {
        const Rect box = Margins(6).Inside(painter.Area());
        constexpr float Arm = 18;
        for (Vec2 corner : {anchor::BottomLeft, anchor::BottomRight, anchor::TopLeft, anchor::TopRight}) {
            const Vec2 at = PointOf(box, corner);
            const Vec2 in = (Vec2(0.5f) - corner) * 2.f;
            painter.Line({at + Vec2(0, in.y * Arm), at, at + Vec2(in.x * Arm, 0)}, 4, colors::White);
        }
        painter.Ring(box.Center(), 6, 2.5f, colors::White);
    });
    return sprite;
}

// The hurt overlay's picture, stretched over the screen: its bands keep about the same width all round.
constexpr Vec2 HurtSize{160, 90};
constexpr float HurtBand = 10;
constexpr float HurtEdgeAlpha = .6f;

// A red rim round the screen that fades inward over a ninth of its height, and the middle clear: it says
// "hurt" without hiding the fight.
Sprite HurtSprite() {
    static const Sprite sprite = Sprite::Paint(HurtSize, [](Painter& painter) {
        const Color edge = palette::Red.WithAlpha(HurtEdgeAlpha), clear = palette::Red.WithAlpha(0);
        const Vec2 top{0, HurtSize.y}, right{HurtSize.x, 0};
        const struct {
            Rect area;
            Vec2 from, to;
        } bands[] = {
            {{{0, 0}, {HurtSize.x, HurtBand}}, {0, 0}, {0, HurtBand}},
            {{{0, HurtSize.y - HurtBand}, HurtSize}, top, top - Vec2(0, HurtBand)},
            {{{0, 0}, {HurtBand, HurtSize.y}}, {0, 0}, {HurtBand, 0}},
            {{{HurtSize.x - HurtBand, 0}, HurtSize}, right, right - Vec2(HurtBand, 0)},
        };
        for (const auto& [area, from, to] : bands) painter.Box(area, Brush::Linear(from, to, edge, clear));
    });
    return sprite;
}

Object& AddTouchThrough(Object& parent, std::string name) {
    Object& object = AddWidget(parent, std::move(name)).Self();
    object.Add<CanvasGroup>().BlocksTouches = false;
    return object;
}

void AddHealth(Object& hud, GameManager& manager) {
    Object& health = AddBar(hud, "Health", palette::Green, HealthPlace);
    AddBadge(health, "favorite");
    manager.HealthFiller = FillOf(health);
}

void AddStamina(Object& hud, Object& screens, PlayScreens& result) {
    Object& bar = AddBar(hud, "StaminaBar", palette::Orange, StaminaPlace);
    AddBadge(bar, "directions_run");
    bar.Hide();
    result.staminaBar = bar;
    result.staminaFill = FillOf(bar);

    const Dialog tired = AddDialog(screens, "StaminaPanel", "directions_run", "Out of breath");
    AddBody(tired.body, "Words",
            "Sprinting has worn you out. Watch a short advert to get your breath back now.");
    Object& answers = AddRow(tired.body, "Answers");
    result.staminaLater = AddButton(answers, "PanelOff", {"close", "Later", Kind::Secondary, "Escape"});
    result.staminaWatchAdvert =
        AddButton(answers, "Watch_RewardedAd", {"smart_display", "Refill", Kind::Gold, "Return"});
    result.staminaPanel = tired.root;
}

void AddCoins(Object& hud, GameManager& manager) {
    Object& chip = AddChip(hud, "Coins", skins::Coin(), "0", CoinsPlace);
    Object& sparkle = AddPlaced(chip, "CashAdditionAnimation", {anchor::Left, {-6, 0}, {56, 56}});
    sparkle.Hide();
    AddIcon(sparkle, skins::Coin(), {.size = {56, 56}});
    sparkle.Add<DeactiveDelayCash>().LifeTime = CashSparkleSeconds;
    sparkle.Add<Entrance>();
    sparkle.Add<Flourish>([](float seconds) {
        return Look{.shift = {0, 40 * seconds}, .scale = Vec2(1.2f)};
    });

    auto& counter = chip.Add<HudPanelHandler>();
    counter.coinTexts = LabelOf(chip);
    counter.CashAdditionAnimation = sparkle;
    manager.hudPanelHandler = counter;
}

// A shot swells the crosshair for a moment.
AnimatorControllerPtr CrossHairKick() {
    static const AnimatorControllerPtr kick =
        ControllerBuilder()
            .State("Still")
            .State("Shooting",
                   Clip::Once(CrossHairKickSeconds)
                       .Scale(Clip::Own, {{0, Vec3(1)}, {.3f, Vec3(CrossHairKickScale)}, {1, Vec3(1)}}))
            .To("Still")
            .Build();
    return kick;
}

void AddFlashes(Object& hud, GameManager& manager) {
    // Beside the health bar.
    const Place flashPlace{anchor::TopLeft, {600, -72}, {250, 52}};
    Object& health = AddToast(hud, "HealthUpTextFlash", "favorite", "Health up", FlashSeconds, flashPlace);
    Object& energy = AddToast(hud, "EnergyUpTextFlash", "bolt", "Energy full", FlashSeconds, flashPlace);
    manager.HealthUpTextFlash = health;
    manager.EnergyUpTextFlash = energy;

    // Under the offers of coins and XP, left of the secret mode's badge and of the attacks, each on its own
    // line, since a kill can bring all three at once.
    const auto reward = [&](std::string name, const Symbol& symbol, std::string_view words, float line) {
        return Ref<Object>(AddToast(hud, std::move(name), symbol, words, FlashSeconds,
                                    {anchor::TopRight, {-212, -188 - line * 54}, {230, 48}}));
    };
    manager.CoinsFlashText = reward("CoinsFlashText", skins::Coin(), "Cash earned", 0);
    manager.XPFlashText = reward("XPFlashText", "star", "XP earned", 1);
    manager.RespectFlashText = reward("RespectFlashText", "military_tech", "Respect earned", 2);

    Object& hint = AddToast(hud, "InteractableTutorialWindow", "lightbulb", "", HintSeconds,
                            {anchor::Top, {0, -124}, {720, 84}});
    manager.InteractableTutorialWindow = hint;
    manager.InteractableTutorialText = LabelOf(hint);
}

void AddHurtScreen(Object& hud, GameManager& manager) {
    Object& hurt = AddTouchThrough(hud, "HurtScreen");
    Widget::Of(hurt).CoverCanvas();
    hurt.Add<Image>(HurtSprite());
    hurt.Add<HurtFade>();
    hurt.Hide();
    manager.HurtScreen = hurt;
}

}  // namespace

void AddCrossHairs(Object& hud, PlayScreens& result) {
    Object& aim = AddTouchThrough(hud, "CrossHairs");
    Object& normal = AddPlaced(aim, "NormalCrossHair", {anchor::Center, {}, Vec2(CrossHairSize)});
    normal.Add<Image>(CrossHairSprite());
    normal.Add<CrossHairScript>().crossHairAnim = normal.Add<Animator>(CrossHairKick());
    Object& locked = AddPlaced(aim, "LockedCrossHair", {anchor::Center, {}, Vec2(LockedCrossHairSize)});
    locked.Add<Image>(LockedCrossHairSprite(), ReleasedYellow);
    result.normalCrossHair = normal;
    result.lockedCrossHair = locked;
}

void AddStatusHud(Object& hud, Object& screens, GameManager& manager, PlayScreens& result) {
    AddHurtScreen(hud, manager);
    // They belong to the form, and go with its controls: in a cut scene, at death, under the big map.
    AddCrossHairs(*result.robot.root, result);
    AddHealth(hud, manager);
    AddStamina(hud, screens, result);
    AddCoins(hud, manager);
    AddFlashes(hud, manager);
    AddRoundButton(hud, "Pause", {.icon = "pause", .key = "Escape"}, PausePlace)
        .OnClick.Bind(manager, &GameManager::Pause);
}
