#include "content/screens/secret_mode/street_screens.h"

#include "content/screens/loading/loader.h"
#include "content/screens/theme.h"
#include "content/screens/theme/clicking.h"
#include "content/screens/theme/flourish.h"
#include "core/flow/global_timer.h"
#include "gameplay/secret_mode/flow/hand_pointer.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "gameplay/secret_mode/input/ui_button.h"
#include "gameplay/secret_mode/input/ui_joystick.h"
#include "gameplay/secret_mode/support/hud_health_bar.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/render/painter.h"
#include "platform/scene/spawn.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

// The top middle is the advert banner's, when there is one: the cards keep to either side of it and below
// its edge. The hero's card in the top left corner: the portrait, the name over the bar.
constexpr Place HeroCardPlace{anchor::TopLeft, {16, -16}, {340, 112}};
constexpr float PortraitSize = 88;
constexpr float HeroBarLength = 200;
// The boss's bar keeps to the right, beside the pause button and under the banner's edge, so that both bars
// fit a 4:3 screen. A 4:3 screen shows the canvas at three quarters, and even there every control stays a
// finger wide.
constexpr Place BossCardPlace{anchor::TopRight, {-124, -68}, {400, 76}};
constexpr Place PausePlace{anchor::TopRight, {-20, -16}, {88, 88}};

// The stick under the left thumb: the area that takes the finger, the base and the knob.
constexpr Vec2 StickCentre{180, 172};
constexpr Vec2 StickArea{320, 320};
constexpr float StickBaseSize = 172;
constexpr float StickKnobSize = 84;
constexpr float StickTravel = 40;

// The action buttons fan round the right thumb, low in the bottom right corner, under the fighters; the
// punch is where it rests.
// Plain words only: a table of icons would draw them before the fonts are checked.
struct ActionButton {
    const char* action;
    const char* icon;
    const char* label;
    Kind kind;
    const char* key;
    Vec2 centre;
    float size;
};
constexpr ActionButton ActionButtons[] = {
    {"Punch", "sports_mma", "Punch", Kind::Primary, "J", {-124, 110}, 124},
    {"Kick", "sports_martial_arts", "Kick", Kind::Primary, "K", {-292, 82}, 100},
    {"Jump", "keyboard_double_arrow_up", "Jump", Kind::Secondary, "Space", {-66, 238}, 92},
    {"Defend", "shield", "Defend", Kind::Secondary, "L", {-246, 224}, 92},
    {"Run", "directions_run", "Run", Kind::Secondary, "Left Shift", {-446, 68}, 88},
};
// The throw: on the outer arc, in the HUD, so that its keys work whatever the device.
constexpr Vec2 ThrowCentre{-408, 206};
constexpr float ThrowSize = 92;
// What the action buttons' presses sound like: they are pressed all the time.
constexpr float ActionClickVolume = 0.25f;

// The hand that points on: at the right edge, where the street goes on.
constexpr Vec2 HandSize{240, 120};
constexpr Place HandPlace{anchor::Right, {-36, 150}, HandSize};
constexpr float HandBob = 18;
constexpr float HandPulseSeconds = 1;

constexpr float FadeAlpha = 1;

Widget& AddCentred(Object& parent, std::string name, Vec2 corner, Vec2 centre, Vec2 size) {
    Widget& widget = AddWidget(parent, std::move(name)).Pin(corner, centre, size);
    return widget.SetPivot(anchor::Center);
}

// A finger on it presses the action through the input manager, and only a finger: its key is the input
// manager's, so the cap only shows it.
secret_mode::UIButton& AddActionButton(Object& parent, const ActionButton& button,
                                       secret_mode::InputManager& input) {
    Object& object =
        AddCentred(parent, button.action, anchor::BottomRight, button.centre, Vec2(button.size)).Self();
    DressAsDisc(object.Add<Button>(), {button.icon, button.label, button.kind});
    AddKeyCap(object, button.key, anchor::Top);
    auto& action = object.Add<secret_mode::UIButton>(button.action);
    action.inputmanager = input;
    action.OnPress.Bind(action, PlayClick, ActionClickVolume);
    return action;
}

void AddJoystick(Object& controls, secret_mode::InputManager& input) {
    Widget& area = AddCentred(controls, "Joystick", anchor::BottomLeft, StickCentre, StickArea);
    Object& base = AddCentred(area.Self(), "Base", anchor::Center, {}, Vec2(StickBaseSize)).Self();
    WearRound(base, skins::StickBase());
    Widget& knob = AddCentred(base, "Knob", anchor::Center, {}, Vec2(StickKnobSize));
    WearRound(knob.Self(), skins::Knob());
    AddIcon(knob.Self(), "open_with", {.size = Vec2(36)}, QuietColor);
    AddKeyCap(base, "W", anchor::Top, {0, 6});
    AddKeyCap(base, "A", anchor::Left, {-6, 0});
    AddKeyCap(base, "S", anchor::Bottom, {0, -6});
    AddKeyCap(base, "D", anchor::Right, {6, 0});

    auto& stick = area.Add<secret_mode::UIJoystick>();
    stick.handle = knob;
    stick.radius = StickTravel;
    stick.inputmanager = input;
}

Object& AddTouchControls(Object& canvas, secret_mode::InputManager& input) {
    Object& controls = AddWidget(canvas, "TouchScreenControls").Self();
    AddJoystick(controls, input);
    for (const ActionButton& button : ActionButtons) AddActionButton(controls, button, input);
    return controls;
}

Object& AddHeroCard(Object& hud, StreetScreens& screens) {
    Object& card = AddPanel(hud, "HeroCard", HeroCardPlace);
    Object& frame = AddPlaced(card, "Portrait", {anchor::Left, {12, 0}, Vec2(PortraitSize)});
    WearRound(frame, skins::Disc(Kind::Primary));
    Image& portrait = AddIcon(frame, "smart_toy", {.size = Vec2(PortraitSize - 20)}, colors::White);
    Text& name =
        AddHeading(card, "Name", "Lirra", {anchor::TopLeft, {PortraitSize + 36, -12}, {HeroBarLength, 36}});
    Slider& bar = AddGauge(card, "Health", palette::Green,
                           {anchor::BottomLeft, {PortraitSize + 36, 22}, {HeroBarLength, 0}});

    auto& health = card.Add<secret_mode::UIHUDHealthBar>();
    health.isPlayer = true;
    health.nameField = name;
    health.playerPortrait = portrait;
    health.HpSlider = bar;
    screens.heroBar = health;
    return card;
}

Object& AddBossCard(Object& hud, StreetScreens& screens) {
    Object& card = AddPanel(hud, "BossBar", BossCardPlace);
    Text& name = AddCaption(card, "Name", "Boss", {anchor::TopLeft, {64, -8}, {320, 28}});
    Object& gauge = AddBar(card, "Health", palette::Red, {anchor::BottomLeft, {64, 14}, {316, 0}});
    AddBadge(gauge, "dangerous");

    auto& health = card.Add<secret_mode::UIHUDHealthBar>();
    health.nameField = name;
    health.HpSlider = MakeGauge(gauge);
    screens.bossBar = health;
    return card;
}

void AddThrowButton(Object& hud, StreetScreens& screens) {
    const Vec2 size(ThrowSize);
    Object& ready = AddCentred(hud, "BatRangBtn", anchor::BottomRight, ThrowCentre, size).Self();
    DressAsDisc(ready.Add<Clicking<Button>>(), {"cyclone", "Throw", Kind::Gold, "T"});
    ready.Add<Hotkey>("Joypad leftshoulder");

    // The same disc, dimmed, filling up clockwise until the throw is back.
    Object& cooling = AddCentred(hud, "FillBatRangBtn", anchor::BottomRight, ThrowCentre, size).Self();
    WearRound(cooling, skins::Disc(Kind::Secondary));
    Object& fill = AddWidget(cooling, "Fill").Stretch(6).Self();
    Image& filling = WearRound(fill, skins::Disc(Kind::Gold), colors::White.WithAlpha(0.55f));
    filling.Fill = FillFrom::Clockwise;
    filling.SetFillAmount(0);
    AddIcon(cooling, "cyclone", {.size = Vec2(std::round(ThrowSize * 0.54f))}, QuietColor);
    // The label stays where the ready button's was, so nothing jumps when they change places.
    const TextStyle quiet{.size = 17,
                          .color = QuietColor,
                          .bold = true,
                          .wraps = false,
                          .edge = TextEdge::Outline,
                          .edgeColor = palette::Ink};
    AddText(cooling, "Label", "Throw", quiet, {anchor::Bottom, {0, -15}, {ThrowSize + Inset, 0}});
    cooling.Hide();

    screens.batRangButton = ready;
    screens.fillBatRangButton = cooling;
    screens.fillBatRangImage = filling;
}

void AddPauseButton(Object& hud, StreetScreens& screens) {
    Button& pause = AddRoundButton(hud, "Pause", {"pause", "", Kind::Secondary, "Escape"}, PausePlace);
    pause.Self().Add<Hotkey>("Joypad start");
    screens.pause = pause;
}

// "GO" and a fat arrow to the right, in gold outlined in ink: one picture, since the hand pointer shows and
// hides only its image.
Sprite HandSprite() {
    static const Sprite sprite = Sprite::Paint(HandSize, [](Painter& painter) {
        const Vec2 g{40, 60}, o{106, 60};
        const std::vector<Vec2> arrow{{146, 48}, {184, 48}, {184, 22}, {232, 60},
                                      {184, 98}, {184, 72}, {146, 72}, {146, 48}};
        for (const auto& [width, color] : {std::pair{22.f, palette::Ink}, std::pair{13.f, palette::Gold}}) {
            const float grow = (width - 13) / 2;
            // A ring open at the right with its bar, then a whole ring.
            painter.Ring(g, 30 + grow, width, color, 110, 360);
            painter.Ring(g, 30 + grow, width, color, 0, 40);
            painter.Line({{g.x + 4, g.y - 3}, {g.x + 25, g.y - 3}, {g.x + 25, g.y - 18}}, width - 2, color);
            painter.Ring(o, 30 + grow, width, color);
        }
        painter.Line(arrow, 9, palette::Ink);
        painter.Polygon(arrow, palette::Gold);
    });
    return sprite;
}

secret_mode::HandPointer& AddHandPointer(Object& hud) {
    Object& hand = AddPlaced(hud, "HandPointer", HandPlace);
    Image& image = hand.Add<Image>(HandSprite());
    image.Disable();
    hand.Add<Flourish>([](float seconds) {
        return Look{.shift = {HandBob * Wave(seconds, HandPulseSeconds), 0}};
    });

    auto& pointer = hand.Add<secret_mode::HandPointer>();
    pointer.sprite = image;
    pointer.speed = 1 / HandPulseSeconds;
    pointer.delayBeforeStart = 0.5f;
    pointer.alphaCurve = Curve{{0, 0}, {0.25f, 1}, {0.7f, 1}, {1, 0}};
    return pointer;
}

secret_mode::UIFader& AddFader(Object& root) {
    Object& canvas = AddCanvas(root, "Fader", Tier::Screen);
    Object& shade = AddWidget(canvas, "Shade").CoverCanvas().Self();
    auto& fader = shade.Add<secret_mode::UIFader>();
    fader.img = shade.Add<Image>(palette::Ink.WithAlpha(FadeAlpha));
    shade.Hide();
    return fader;
}

}  // namespace

// The tree:
//   StreetUi                   the UIManager
//     Play                     what the boss's cut scene hides
//       Controls (canvas)      "TouchScreenControls": the stick and the action buttons
//       Hud (canvas)           "HUD": the bars, the throw, the pause button and the hand
//     Fader (canvas)           over both, under the timer's pause, failed and complete screens
//     IndexLoader              leaves by build index
StreetScreens AddStreetScreens(secret_mode::InputManager& input) {
    StreetScreens screens;
    Object& root = AddObject("StreetUi");
    Object& play = root.AddChild("Play");
    Object& controls = AddCanvas(play, "Controls", Tier::Controls);
    Object& hud = AddCanvas(play, "Hud", Tier::Hud);

    screens.canvas = play;
    screens.touchControls = AddTouchControls(controls, input);
    Object& status = AddWidget(hud, "HUD").Self();
    screens.hud = status;
    AddHeroCard(status, screens);
    AddBossCard(status, screens);
    AddThrowButton(status, screens);
    AddPauseButton(status, screens);
    screens.handPointer = AddHandPointer(status);
    screens.fader = AddFader(root);
    screens.loader = AddIndexLoader(root);

    auto& manager = root.Add<secret_mode::UIManager>();
    manager.UI_fader = screens.fader;
    manager.UIMenus = {{"HUD", status, true}, {"TouchScreenControls", *screens.touchControls, false}};
    manager.Loader = screens.loader;
    if (GlobalTimer::Instance) manager.PauseScreen = GlobalTimer::Instance->pauseScreen;
    screens.pause->OnClick.Bind(manager, &secret_mode::UIManager::Pause);
    return screens;
}
