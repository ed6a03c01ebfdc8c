#include "content/screens/play/attack_fan.h"

#include <algorithm>
#include <array>

#include "content/screens/theme.h"

using namespace theme;

namespace {

struct Attack {
    const char* button;
    const char* icon;
    const char* label;
    const char* key;
    bool worksInFlight;
};

// In the order in which the player meets them; each keeps its key in both fans.
constexpr std::array Attacks{
    Attack{"SuperKick", "sports_martial_arts", "Kick", "1", false},
    Attack{"RodeSmash", "landslide", "Smash", "2", false},
    Attack{"ThunderAttack", "bolt", "Thunder", "3", false},
    Attack{"LazerEye", "visibility", "Laser", "4", true},
    Attack{"FireThrow", "local_fire_department", "Fire ball", "5", true},
    Attack{"SharkAttack", "tsunami", "Shark", "6", false},
    Attack{"Tornado", "cyclone", "Tornado", "7", false},
    Attack{"AttractionAttackInput", "hub", "Attract", "8", true},
    Attack{"RunAttack", "sports_kabaddi", "Run smash", "9", false},
    Attack{"WeatherEffectInput", "thunderstorm", "Weather", "0", true},
    Attack{"RunMizzileAttackInput", "rocket_launch", "Missiles", "T", true},
    Attack{"TornadoAttack", "storm", "Whirl", "Y", false},
    Attack{"FireTorch", "whatshot", "Torch", "U", false},
    Attack{"ChangeCloth", "checkroom", "Cloth", "I", false},
};

// Under the coins and the clock, above the forms' button, anchored to the top so that on a taller screen
// the fan stays as far from the crosshair as on a wide one.
constexpr Place SwitcherPlace{anchor::TopRight, {-112, -192}, {64, 64}};
// The clock lies just above the switcher's place, so the key caps there go to the side.
constexpr Vec2 KeyCapSide = anchor::Left;
constexpr float FanButtonSize = 72;
// The fan opens to the left of the switcher and downwards, in rows that end short of the crosshair and of
// the rope button.
constexpr int ButtonsPerRow = 5;
constexpr float FirstStep = 128;
// Wide and tall enough that no label runs into its neighbour or into the key cap of the row below.
constexpr Vec2 Spacing{96, 100};
constexpr float RowsRise = 42;

Vec2 FanOffset(int index) {
    const int row = index / ButtonsPerRow;
    const int column = index % ButtonsPerRow;
    return {-FirstStep - column * Spacing.x, RowsRise - row * Spacing.y};
}

struct Switcher {
    Ref<Object> root, fan;
    Ref<Button> open;
};

Switcher AddSwitcher(Object& parent, std::string name) {
    Object& switcher = AddPlaced(parent, std::move(name), SwitcherPlace);
    Widget::Of(switcher).SetPivot(anchor::Center);
    Object& fan = AddWidget(switcher, "Fan").Self();
    fan.Hide();
    Button& open = AddRoundButton(switcher, "Attacks", {"auto_awesome", "Attacks", Kind::Danger},
                                  {.size = SwitcherPlace.size});
    GiveKey(open.Self(), "R", KeyCapSide);
    return {switcher, fan, open};
}

// Opens or closes its own fan, and closes the other fans.
void BindOpening(Button& open, const Ref<Object>& fan, std::vector<Ref<Object>> others) {
    open.OnClick.Bind(*fan, [fan, others] {
        fan->SetActive(!fan->IsShown());
        for (const Ref<Object>& other : others) other->Hide();
    });
}

TouchButton& AddAttackButton(Object& fan, const Attack& attack, int index) {
    const Place place{anchor::Center, FanOffset(index), Vec2(FanButtonSize)};
    return AddActionButton(fan, attack.button, {attack.icon, attack.label, Kind::Secondary, attack.key},
                           place);
}

// The same button as the fan's, which toggles the form.
TouchButton& AddEndTornado(Object& parent) {
    const Attack& tornado = *std::ranges::find_if(
        Attacks, [](const Attack& each) { return each.button == std::string_view("Tornado"); });
    TouchButton& button =
        AddActionButton(parent, tornado.button, {tornado.icon, "End", Kind::Danger}, SwitcherPlace);
    GiveKey(button.Self(), tornado.key, KeyCapSide);
    button.Self().Hide();
    return button;
}

}  // namespace

Ref<TouchButton> AttackFan::Find(std::string_view button, bool inFlight) const {
    const std::vector<Ref<TouchButton>>& fan = inFlight ? flightButtons : buttons;
    const auto found = std::ranges::find_if(
        fan, [&](const Ref<TouchButton>& each) { return each->Self().Name() == button; });
    return found == fan.end() ? Ref<TouchButton>() : *found;
}

AttackFan AddAttackFan(Object& parent, Object& formSwitcher) {
    const Switcher ground = AddSwitcher(parent, "Attacks");
    const Switcher flight = AddSwitcher(parent, "FlightAttacks");
    flight.root->Hide();
    AttackFan result{.groundSwitcher = ground.root,
                     .flightSwitcher = flight.root,
                     .groundFan = ground.fan,
                     .flightFan = flight.fan};
    int inFlight = 0;
    for (int i = 0; i < int(Attacks.size()); ++i) {
        result.buttons.push_back(AddAttackButton(*ground.fan, Attacks[i], i));
        if (Attacks[i].worksInFlight)
            result.flightButtons.push_back(AddAttackButton(*flight.fan, Attacks[i], inFlight++));
    }

    result.endTornado = AddEndTornado(parent);

    const Ref<Object> formFan = formSwitcher.Find("Fan");
    BindOpening(*ground.open, ground.fan, {flight.fan, formFan});
    BindOpening(*flight.open, flight.fan, {ground.fan, formFan});
    formSwitcher.Find("Forms")->Get<Button>()->OnClick.Bind(formSwitcher, [ground, flight] {
        ground.fan->Hide();
        flight.fan->Hide();
    });
    return result;
}
