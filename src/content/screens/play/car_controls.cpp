/*
 * Lays out a car's pedals, steering, weapons and lamp switch under one new root, then adds the
 * radio panel if the form wants one. The record of references is filled as the buttons are made
 * and returned by value. Nothing is bound to the car here: the pedals and weapons carry names
 * taken from the car's own classes.
 */
#include "content/screens/play/car_controls.h"

#include "character/vehicles/car/car_weapon_system.h"
#include "content/screens/theme.h"
#include "platform/kits/car/car_pedals.h"

using namespace theme;

namespace {

// Centres from the bottom corners. Gas is the big one under the right thumb, with the brake inside it and the
// boost above; the guns sit further in, where the thumb reaches between pedalling.
constexpr Place LeftPlace{anchor::BottomLeft, {110, 130}, {116, 116}};
// Left spans 52 to 168 from the screen's edge and right spans 192 to 308, so the thumb crosses a
// gap of 24 to steer the other way.
constexpr Place RightPlace{anchor::BottomLeft, {250, 130}, {116, 116}};
constexpr Place GasPlace{anchor::BottomRight, {-120, 130}, {128, 128}};
constexpr Place BrakePlace{anchor::BottomRight, {-262, 96}, {104, 104}};
constexpr Place BoostPlace{anchor::BottomRight, {-112, 290}, {92, 92}};
constexpr Place GunPlace{anchor::BottomRight, {-392, 96}, {96, 96}};
constexpr Place MissilePlace{anchor::BottomRight, {-270, 230}, {88, 88}};
constexpr Place LightsPlace{anchor::BottomLeft, {180, 280}, {76, 76}};
// Below the banner and the health bar, with its key caps clear of them.
constexpr Place RadioPlace{anchor::Top, {0, -124}, {360, 76}};

// Fills in the radio's part of `controls`, which the caller has already begun. The station's name
// is only a starting text; `controls.station` is kept so that it can be changed later.
void AddRadio(Object& root, CarControls& controls) {
    Object& radio = AddPanel(root, "Radio", RadioPlace);
    controls.radio = radio;
    Object& row = AddRow(radio, "Stations", {anchor::Center, {}, {Fill, Fill}}, 8);
    controls.previousStation = AddRoundButton(row, "PreviousStation", {.icon = "skip_previous", .key = "Z"});
    Object& middle = AddRow(row, "Station", {.size = {176, TouchSize}}, 6);
    AddIcon(middle, "radio", {.size = {32, 32}}, colors::White);
    controls.station = AddCaption(middle, "StationName", "Radio");
    controls.nextStation = AddRoundButton(row, "NextStation", {.icon = "skip_next", .key = "X"});
}

}  // namespace

CarControls AddCarControls(Object& parent, std::string name, bool withRadio) {
    Object& root = AddWidget(parent, std::move(name)).Self();
    CarControls controls{.root = root};
    // Names come from constants shared with the pedals and, below, the weapon system, so a rename
    // there carries through to these buttons. A literal here could drift apart from them.
    controls.left =
        AddActionButton(root, car_pedals::Left, {"chevron_left", "", Kind::Secondary, "A"}, LeftPlace);
    controls.right =
        AddActionButton(root, car_pedals::Right, {"chevron_right", "", Kind::Secondary, "D"}, RightPlace);
    controls.gas =
        AddActionButton(root, car_pedals::Gas, {"arrow_upward", "Gas", Kind::Primary, "W"}, GasPlace);
    // The gas and the brake stand only 26 apart (-184 against -210), so the caps of the arrow keys
    // go to their outer sides: right for the gas, left for the brake.
    GiveKey(controls.gas->Self(), "Up", anchor::Right);
    controls.brake = AddActionButton(root, car_pedals::Brake,
                                     {"arrow_downward", "Brake", Kind::Secondary, "S"}, BrakePlace);
    GiveKey(controls.brake->Self(), "Down", anchor::Left);
    controls.boost = AddActionButton(
        root, car_pedals::Boost, {"local_fire_department", "Boost", Kind::Primary, "Left Shift"}, BoostPlace);
    controls.machineGun = AddActionButton(root, CarWeaponSystem::MachineGunButton,
                                          {"gps_fixed", "Guns", Kind::Danger, "F"}, GunPlace);
    controls.missile = AddActionButton(root, CarWeaponSystem::MissileButton,
                                       {"rocket_launch", "Missiles", Kind::Danger, "R"}, MissilePlace);
    controls.lights = AddRoundButton(root, "CarLights", {.icon = "highlight", .key = "L"}, LightsPlace);
    // Without a radio its panel, both station buttons and the station text all stay empty
    // references, so test them before use.
    if (withRadio) AddRadio(root, controls);
    return controls;
}
