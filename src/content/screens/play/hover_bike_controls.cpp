/*
 * Builds the hover bike's controls for two modes, driving and flying, under one root. The stick
 * and the look pad serve both, while the stunts and the climb buttons each have a holder that can
 * be shown or hidden as a whole. It starts in driving, with the flying holder and the Drive button
 * hidden. No click is bound here, so switching modes is left to whoever holds the record.
 */
#include "content/screens/play/hover_bike_controls.h"

#include "content/clips/hero/hover_bike.h"
#include "content/screens/theme.h"
#include "platform/ui/button.h"

using namespace theme;

namespace {

constexpr Place FlyPlace{anchor::BottomRight, {-124, 124}, {112, 112}};
constexpr Place UpPlace{anchor::BottomRight, {-270, 196}, {88, 88}};
constexpr Place DownPlace{anchor::BottomRight, {-270, 84}, {88, 88}};

struct Stunt {
    const char* name;
    const char* icon;
    const char* label;
    const char* key;
};
// Matched by position with `StuntPlaces`: a fourth stunt needs a fourth place, or the loop below
// reads past the end of that array. The names are those of the clips.
const Stunt Stunts[] = {{hover_bike_clips::Wheelie, "trending_up", "Wheelie", "R"},
                        {hover_bike_clips::BarrelRoll, "autorenew", "Roll", "T"},
                        {hover_bike_clips::Spin, "rotate_right", "Spin", "G"}};

// Stunts only play on the road: they sit with the driving controls, in an arc round the fly button where up
// and down stand while flying, and clear of the forms button above.
constexpr Place StuntPlaces[] = {{anchor::BottomRight, {-270, 84}, {84, 84}},
                                 {anchor::BottomRight, {-254, 200}, {84, 84}},
                                 {anchor::BottomRight, {-166, 292}, {84, 84}}};

}  // namespace

HoverBikeControls AddHoverBikeControls(Object& parent) {
    Object& root = AddWidget(parent, "HoverBikeControls").Self();
    AddLookPad(root, {"HorizontalSwipe", "VerticalSwipe"});
    TouchStick& stick = AddStick(root);

    Object& driveControl = AddPlaced(root, "DriveControl", {});
    Object& flyControl = AddPlaced(root, "FlyControl", {});
    // Both buttons are made on "UpDown" and told apart by the last argument, 1 or -1. The renaming
    // comes afterwards, so that the two objects can be told apart by name.
    TouchButton& up =
        AddActionButton(flyControl, "UpDown", {"arrow_upward", "", Kind::Primary, "Space"}, UpPlace, 1);
    TouchButton& down =
        AddActionButton(flyControl, "UpDown", {"arrow_downward", "", Kind::Primary, "C"}, DownPlace, -1);
    up.Self().SetName("Up");
    down.Self().SetName("Down");
    flyControl.Hide();

    // Fly and Drive share one place and the key Q, so show only one of them at a time.
    Button& fly = AddRoundButton(root, "Fly", {"flight_takeoff", "Fly", Kind::Primary, "Q"}, FlyPlace);
    Button& drive = AddRoundButton(root, "Drive", {"flight_land", "Drive", Kind::Primary, "Q"}, FlyPlace);
    drive.Self().Hide();

    std::vector<Ref<Button>> stunts;
    int index = 0;
    for (const Stunt& stunt : Stunts) {
        stunts.push_back(AddRoundButton(driveControl, stunt.name,
                                        {stunt.icon, stunt.label, Kind::Secondary, stunt.key},
                                        StuntPlaces[index++]));
    }
    return {.root = root,
            .stick = stick,
            .fly = fly,
            .drive = drive,
            .driveControl = driveControl,
            .flyControl = flyControl,
            .up = up,
            .down = down,
            .stunts = stunts};
}
