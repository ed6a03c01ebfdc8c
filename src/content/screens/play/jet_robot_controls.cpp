/*
 * Builds the jet robot's touch controls under one root widget and returns a JetRobotControls full
 * of handles to them. AddJetRobotControls places the thumb buttons, then AddFan lays out the
 * attacks from a table and AddAmmoWindow adds the counts and their trigger, both writing into the
 * same struct. The kick, the fan and the tornado's end button start hidden; of these, only the fan
 * is opened here, by its own button. The form switcher must already be built, since AddFan looks
 * inside it for the other fan.
 */
#include "content/screens/play/jet_robot_controls.h"

#include <algorithm>
#include <array>

#include "content/screens/theme.h"
#include "platform/ui/text.h"

using namespace theme;

namespace {

// Centres from the bottom right corner, where the robot has its own, so a thumb knows them both.
constexpr Place JumpPlace{anchor::BottomRight, {-124, 124}, {124, 124}};
constexpr Place RiflePlace{anchor::BottomRight, {-284, 92}, {104, 104}};
constexpr Place MeleePlace{anchor::BottomRight, {-262, 240}, {88, 88}};
constexpr Place SprintPlace{anchor::BottomRight, {-112, 300}, {88, 88}};
// The centres of kick and rifle lie 126 apart across; their half widths, 38 and 52, take 90 of
// that, which leaves a gap of 36. Enlarging either one eats into it.
constexpr Place KickPlace{anchor::BottomRight, {-410, 66}, {76, 76}};
// Where the robot's attacks open, under the coins and the clock and above the forms' button.
constexpr Place SwitcherPlace{anchor::TopRight, {-112, -192}, {64, 64}};
// The robot's weapon switch stands here; the jet robot has one button for its guns, and the window beside it.
constexpr Place SwitchGunPlace{anchor::TopLeft, {72, -354}, {64, 64}};
constexpr Place WindowPlace{anchor::TopLeft, {236, -354}, {216, 84}};
// Beside the ammunition window, clear of the stick.
constexpr Place OpenGunsPlace{anchor::TopLeft, {476, -364}, {64, 64}};

struct Attack {
    // The name that JetRobotControls::Attack searches by, so changing it breaks lookups; the label
    // is just the caption.
    const char* button;
    const char* icon;
    const char* label;
    const char* key;
};

// The four that cost energy first, then the cinematic ones, then the tornado.
constexpr std::array Attacks{
    Attack{"GroundSmash", "landslide", "Smash", "1"},
    Attack{"BlastAttack", "flare", "Blast", "2"},
    Attack{"FireBall", "local_fire_department", "Fire ball", "3"},
    Attack{"BeamAttack", "flash_on", "Beam", "4"},
    Attack{"PlayEffectRoar", "campaign", "Roar", "5"},
    Attack{"PlayRunSmashEffect", "sports_kabaddi", "Run smash", "6"},
    Attack{"PlayMagicAttack", "blur_on", "Magic", "7"},
    Attack{"PlayTornadoEffect", "cyclone", "Tornado", "8"},
    Attack{"PlaySharkEffect", "tsunami", "Shark", "9"},
    Attack{"StartTornadoEffect", "storm", "Whirl", "0"},
};

// As the robot's fan: leftwards and down from the switcher, in rows that stop short of the crosshair.
constexpr int ButtonsPerRow = 5;
constexpr float FanButtonSize = 72;
constexpr float FirstStep = 128;
// Centre to centre, so buttons of 72 stand 24 apart across and 28 apart down.
constexpr Vec2 Spacing{96, 100};
constexpr float RowsRise = 42;

// Offset of a button's centre from the fan's centre, filling a row leftwards before starting the
// one below. Index 0 gives {-128, 42}; index 7 is row 1, column 2, which gives {-128 - 192, 42 -
// 100} = {-320, -58}.
Vec2 FanOffset(int index) {
    const int row = index / ButtonsPerRow;
    const int column = index % ButtonsPerRow;
    return {-FirstStep - column * Spacing.x, RowsRise - row * Spacing.y};
}

Ref<Object> AddFan(Object& root, Object& formSwitcher, JetRobotControls& controls) {
    Object& switcher = AddPlaced(root, "Attacks", SwitcherPlace);
    Widget::Of(switcher).SetPivot(anchor::Center);
    Object& fan = AddWidget(switcher, "Fan").Self();
    fan.Hide();
    Button& open = AddRoundButton(switcher, "Attacks", {"auto_awesome", "Attacks", Kind::Danger},
                                  {.size = SwitcherPlace.size});
    GiveKey(open.Self(), "R", anchor::Left);
    for (int i = 0; i < int(Attacks.size()); ++i) {
        const Attack& attack = Attacks[i];
        const Place place{anchor::Center, FanOffset(i), Vec2(FanButtonSize)};
        controls.attacks.push_back(AddActionButton(
            fan, attack.button, {attack.icon, attack.label, Kind::Secondary, attack.key}, place));
    }
    // Takes whichever attack was added last, so StartTornadoEffect has to stay at the end of the
    // table.
    controls.tornadoOn = controls.attacks.back();
    // In the switcher's place while the tornado lasts, on the same key.
    controls.tornadoOff =
        AddActionButton(root, "EndTornadoEffect", {"storm", "End", Kind::Danger}, SwitcherPlace);
    GiveKey(controls.tornadoOff->Self(), "0", anchor::Left);
    // A child of the root and not of the fan, so closing the fan leaves it alone. It shares key 0
    // with the button that starts the tornado.
    controls.tornadoOff->Self().Hide();

    // Looked up once, at build time. If the switcher has no such child the reference stays empty,
    // and the handler below skips it.
    const Ref<Object> forms = formSwitcher.Find("Fan");
    const Ref<Object> ours = fan;
    // A press toggles this fan but hides the forms' fan either way, so the two don't overlap.
    open.OnClick.Bind(fan, [ours, forms] {
        ours->SetActive(!ours->IsShown());
        if (forms) forms->Hide();
    });
    // The other half of the pairing: pressing the forms' button closes this fan. An object of that
    // name must carry a Button, as the result is used unchecked.
    if (const Ref<Object> button = formSwitcher.Find("Forms"))
        button->Get<Button>()->OnClick.Bind(fan, &Object::Hide);
    return fan;
}

void AddAmmoWindow(Object& root, JetRobotControls& controls) {
    Object& window = AddPanel(root, "AmmoWindow", WindowPlace);
    AddIcon(window, "inventory_2", {anchor::Left, {30, 0}, {30, 30}});
    controls.magazine = AddHeading(window, "MagCounter", "0", {anchor::Left, {62, 8}, {60, 40}});
    controls.reserve = AddCaption(window, "InventoryCounter", "0", {anchor::Left, {62, -22}, {60, 24}});
    // With the pivot on the left, x = 62 is the left edge of both counts, which keeps them lined
    // up.
    controls.magazine->Self().Get<Widget>()->SetPivot(anchor::Left);
    controls.reserve->Self().Get<Widget>()->SetPivot(anchor::Left);
    // No handle is kept for this trigger. As a child of the window it shows and hides with it.
    AddActionButton(window, "Fire1", {"my_location", "", Kind::Danger, "V"},
                    {anchor::Right, {-42, 0}, {64, 64}});
    controls.ammoWindow = window;
}

}  // namespace

// Searches the fan's attacks alone, by exact name: "GroundSmash" is found, while its label "Smash"
// or the separate "Jump" gives an empty reference, so check the result before using it.
Ref<TouchButton> JetRobotControls::Attack(std::string_view name) const {
    const auto found = std::ranges::find_if(
        attacks, [&](const Ref<TouchButton>& each) { return each->Self().Name() == name; });
    return found == attacks.end() ? Ref<TouchButton>() : *found;
}

JetRobotControls AddJetRobotControls(Object& parent, Object& formSwitcher) {
    JetRobotControls controls;
    Object& root = AddWidget(parent, "JetRobotControls").Self();
    controls.root = root;
    controls.lookPad = AddLookPad(root);
    AddStick(root);
    controls.rifle =
        AddActionButton(root, "RobotGunFire", {"gps_fixed", "Rifle", Kind::Danger, "F"}, RiflePlace);
    controls.jump = AddActionButton(root, "Jump",
                                    {"keyboard_double_arrow_up", "Leap", Kind::Primary, "Space"}, JumpPlace);
    controls.melee =
        AddActionButton(root, "MeeleButton", {"sports_mma", "Melee", Kind::Secondary, "G"}, MeleePlace);
    controls.sprint = AddActionButton(
        root, "Sprint", {"directions_run", "Sprint", Kind::Secondary, "Left Shift"}, SprintPlace);
    controls.kick =
        AddActionButton(root, "Kick", {"sports_martial_arts", "Kick", Kind::Gold, "K"}, KickPlace);
    controls.kick->Self().Hide();
    controls.switchGun =
        AddActionButton(root, "SwitchGun", {"swap_horiz", "Switch", Kind::Secondary, "Q"}, SwitchGunPlace);
    controls.openGuns =
        AddRoundButton(root, "OpenInventory", {"inventory_2", "Guns", Kind::Secondary, "I"}, OpenGunsPlace);
    controls.attacksFan = AddFan(root, formSwitcher, controls);
    // Relies on the fan being a direct child of the switcher, as AddFan makes it.
    controls.attacksSwitcher = controls.attacksFan->Parent();
    AddAmmoWindow(root, controls);
    return controls;
}
