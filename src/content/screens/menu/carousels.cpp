/*
 * Builds the menu's windows for choosing a vehicle, an animal or a robot. Each has a stage far out
 * in the world, whose camera draws to a texture that the window shows as a picture. AddVehicles,
 * AddAnimals and AddRobots follow the same order: the stage, the window that needs its picture,
 * the controller on that window, the records and models, and at last Wire, which binds the buttons
 * and puts the finished stage on its layer. The functions for windows, stages and turntable models
 * stand outside the unnamed namespace, so that other screens can build on them.
 */
#include "content/screens/menu/carousels.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include <fmt/core.h>

#include "content/models/characters/bear_wolf.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/characters/robot.h"
#include "content/models/creatures/crocodile.h"
#include "content/models/creatures/panther.h"
#include "content/models/creatures/robot_eagle.h"
#include "content/models/creatures/wolf.h"
#include "content/models/kit/model_builder.h"
#include "content/models/vehicles/atv.h"
#include "content/models/vehicles/hero_car.h"
#include "content/models/vehicles/hover_bike.h"
#include "content/models/vehicles/pickable_car.h"
#include "content/screens/adverts/house_cards.h"
#include "content/screens/theme.h"
#include "core/layers.h"
#include "core/settings/keys.h"
#include "frontend/carousels/carousel_stats.h"
#include "frontend/carousels/coin_carousel.h"
#include "frontend/carousels/mouse_orbit_controller.h"
#include "frontend/carousels/turntables.h"
#include "frontend/menu/main_menu.h"
#include "platform/render/camera.h"
#include "platform/render/framing.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

// The stages stand in a row, high over a corner where no scene plays.
constexpr Vec3 FirstStage{6000, 400, -6000};
// Wider than the cameras' far clip of 60, so a neighbouring stage is out of reach even when a
// camera is turned towards it.
constexpr Vec3 NextStage{80, 0, 0};
constexpr IVec2 ViewPixels{1024, 640};
// The camera looks at the middle of a model from in front of it, a little from above.
constexpr Vec3 LookedAt{0, .9f, 0};
constexpr float ViewDistance = 7.4f;
constexpr float ViewPitch = 14;
constexpr float ViewYaw = 180;
constexpr float ViewFieldOfView = 38;
constexpr Color StageBackground = Color::Hex(0x17233A);
// The turntables start turned a little, so that a model shows its side as well as its front.
constexpr Vec3 StartTurn{0, -30, 0};
// Beasts are long: they show more of themselves side on.
constexpr Vec3 BeastsTurn{0, -70, 0};

// Of the window.
constexpr float InfoWidth = 372;
constexpr float HeaderRoom = 92;
constexpr float ArrowSize = 84;
constexpr float BadgeRoom = 40;
// Below the clock that some scenes keep in the top right corner.
constexpr float InfoTop = 140;

void SculptPlinth(ModelBuilder& m) {
    m.Cylinder(2.3f, .16f, palette::Slate, 24).On(0, -.16f, 0);
    m.Cylinder(2.05f, .04f, palette::Teal, 24).On(0, 0, 0);
    m.Cylinder(1.85f, .08f, palette::Charcoal, 24).On(0, 0, 0);
}

// The order is a contract: entry i here names bar i of an Entry, and the ties in AddEntries and
// FillDrivingBars read the same positions.
constexpr std::array<CarouselStat, 4> DrivingStats{CarouselStat{"Speed", "speed", palette::Orange},
                                                   CarouselStat{"Handling", "rotate_right", palette::Cyan},
                                                   CarouselStat{"Braking", "front_hand", palette::Red},
                                                   CarouselStat{"Fuel", "local_gas_station", palette::Lime}};
// Bound in the same way to the robots' entries and to the ties in AddEntries and AddRobots.
constexpr std::array<CarouselStat, 4> FightingStats{
    CarouselStat{"Power", "bolt", palette::Orange},
    CarouselStat{"Damage", "local_fire_department", palette::Red},
    CarouselStat{"Range", "my_location", palette::Cyan}, CarouselStat{"Reload", "autorenew", palette::Lime}};

// One thing on offer. `model` is a function, so listing an entry builds nothing; AddEntries calls
// it. `bars` holds four shares from 0 to 1, in the order of the carousel's stats. In each of the
// three lists the first entry is owned and costs 0, so there is something to select from the
// start.
struct Entry {
    const char* name;
    std::function<ModelData()> model;
    std::array<float, 4> bars;
    int price;
    bool owned;
};

// Entry 2 of the vehicles and of the robots is the daily reward's prize of day 7 and of day 6.
const std::vector<Entry>& Vehicles() {
    // An entry's position becomes its record's Index, so a new entry put in the middle renumbers
    // those behind it.
    static const std::vector<Entry> entries{
        {"Street Racer", [] { return models::HeroCar(); }, {.7f, .6f, .6f, .8f}, 0, true},
        {"Hover Bike", [] { return models::HoverBike(); }, {.9f, .7f, .4f, .5f}, 4000, false},
        {"Quad Bike", models::Atv, {.6f, .9f, .7f, .6f}, 6000, false},
        {"Cruiser", models::PickableCar, {.8f, .5f, .8f, .9f}, 9000, false},
    };
    return entries;
}

const std::vector<Entry>& Animals() {
    static const std::vector<Entry> entries{
        {"Panther", [] { return models::Panther(); }, {.9f, .8f, .6f, .5f}, 0, true},
        {"Crocodile", [] { return models::Crocodile(); }, {.4f, .5f, .8f, .9f}, 3000, false},
        {"Bear Wolf", [] { return models::BearWolf(); }, {.6f, .6f, .7f, .8f}, 6000, false},
        {"Grey Wolf", models::Wolf, {.8f, .9f, .6f, .6f}, 8000, false},
        {"Eagle", [] { return models::RobotEagle(); }, {1, .7f, .5f, .7f}, 10000, false},
    };
    return entries;
}

constexpr Livery GoldKnight{palette::Gold, palette::Charcoal, palette::White, palette::Brown, palette::Red};

const std::vector<Entry>& Robots() {
    static const std::vector<Entry> entries{
        {"Lirra Robot", [] { return models::Robot(); }, {.6f, .6f, .5f, .7f}, 0, true},
        {"Jet Robot", [] { return models::JetRobot(); }, {.7f, .6f, .9f, .6f}, 3000, false},
        {"Iron Raider", [] { return models::EnemyRobot(); }, {.9f, .8f, .4f, .5f}, 8000, false},
        {"Gold Knight", [] { return models::Robot(GoldKnight); }, {1, .9f, .6f, .8f}, 12000, false},
    };
    return entries;
}

// What sets one menu carousel apart from another. `entries` refers to a list that lives in a
// function's static, so a plan can be returned by value and made afresh wherever it is needed.
struct CarouselPlan {
    CarouselLook look;
    const std::vector<Entry>& entries;
    // The same for all the records of a carousel; they are told apart by their Index.
    const char* key;
    // The longest side of a model on the turntable, in metres.
    float modelSize;
};

Object& AddStatBars(Object& info, const std::array<CarouselStat, 4>& stats, CarouselWindow& widgets) {
    // Each bar's badge sticks out at its left.
    Object& column =
        AddColumn(info, "Stats", {anchor::TopLeft, {BadgeRoom, -64}, {InfoWidth - BadgeRoom, 0}}, 8);
    for (size_t i = 0; i < stats.size(); ++i) {
        AddCaption(column, fmt::format("{}Label", stats[i].label), stats[i].label);
        Object& bar = AddBar(column, fmt::format("{}Filler", stats[i].label), stats[i].color);
        AddBadge(bar, stats[i].icon);
        // Kept by position, with the name left behind: later code knows the bars by index alone.
        widgets.bars[i] = FillOf(bar);
    }
    return column;
}

Object& AddNoCashWindow(Object& window) {
    const Dialog dialog = AddDialog(window, "NoCashWindow", "savings", "Not enough coins", 560);
    AddBody(dialog.body, "Why", "Win quests and visit the city's cash machines to earn more.");
    // Hides the dialog alone, so the player is back at the carousel with the same entry in view.
    AddAnswer(dialog.body, "OnClickOk", {"check", "OK", Kind::Primary, "Return"})
        .OnClick.Bind(dialog.root, &Object::Hide);
    return dialog.root;
}

// Hands the window's widgets to the controller and binds the buttons to it. The window must have
// been made with `forCoins`, as MenuLook does: without it there is no Buy button to dereference
// here. `Carousel` has to derive from CoinCarousel, whose methods the buttons call.
template <class Carousel>
void BindButtons(const CarouselWindow& widgets, Carousel& carousel) {
    carousel.PriceTag = widgets.priceTag;
    carousel.NextButton = widgets.next;
    carousel.BuySingleItemButton = widgets.buy;
    carousel.Locked = widgets.locked;
    carousel.NoCashWindow = widgets.noCash;
    carousel.CoinsText = widgets.coins;
    widgets.previous->OnClick.Bind(carousel, &CoinCarousel::PreviousItem);
    widgets.forward->OnClick.Bind(carousel, &CoinCarousel::NextItem);
    widgets.buyButton->OnClick.Bind(carousel, &CoinCarousel::Buy);
    // Next goes on with the entry shown: its selection is already stored.
    widgets.nextButton->OnClick.Bind(*widgets.window, &Object::Hide);
    // Back resets the list before it closes the window, which is what sets it apart from Next.
    widgets.back->OnClick.Bind(carousel, &CoinCarousel::ResetList);
    widgets.back->OnClick.Bind(*widgets.window, &Object::Hide);
}

// The records, one object each, and the models on the stage, in the same order. The records are made with the
// scene, so that they have read their stored flags before the window first opens.
template <class Record>
void AddEntries(const CarouselPlan& plan, const CarouselStage& stage, std::vector<Ref<Record>>& records,
                std::vector<Ref<Object>>& models) {
    // Shown once filled in, since a record reads its flags when it is made.
    Object& holder = AddHiddenObject(fmt::format("{}Entries", plan.look.name));
    for (int i = 0; i < static_cast<int>(plan.entries.size()); ++i) {
        const Entry& entry = plan.entries[i];
        // The holder is still hidden here, so the record waits for Show at the end, by which time
        // its key, index, price and default are in place.
        auto& record = holder.AddChild(entry.name).Add<Record>();
        record.Index = i;
        record.Name = entry.name;
        record.Key = plan.key;
        record.UnlockPrice = entry.price;
        record.DefaultUnlockedItem = entry.owned;
        // The robots' record has other field names, and a plain `if` would have to compile both
        // branches for each type. Either way bars 0 to 3 go in the order of the stats.
        if constexpr (std::is_same_v<Record, RobotStats>) {
            std::tie(record.Power, record.Damage, record.Range, record.Reload) =
                std::tuple(entry.bars[0], entry.bars[1], entry.bars[2], entry.bars[3]);
        } else {
            std::tie(record.Speed, record.Handling, record.Braking, record.Fuel) =
                std::tuple(entry.bars[0], entry.bars[1], entry.bars[2], entry.bars[3]);
        }
        records.push_back(record);
        // Pushed in step with the record, so that one index finds both. The model is built here
        // and comes back hidden, which leaves it to the carousel to show one.
        models.push_back(AddTurntableModel(stage, entry.name, entry.model(), plan.modelSize));
    }
    holder.Show();
}

// Place 2, the robots' stage, is at x = 6000 + 2 * 80 = 6160.
Vec3 StageAt(int place) { return FirstStage + static_cast<float>(place) * NextStage; }

// The parts that the three menu carousels share. `forCoins` brings the coin count, the locked
// sign, the Buy button and the dialog for too few coins.
CarouselLook MenuLook(const char* name, const char* icon, const char* title,
                      const std::array<CarouselStat, 4>& stats, const char* hint = "Swipe to turn") {
    return {.name = name,
            .icon = icon,
            .title = title,
            .stats = stats,
            .hint = hint,
            .goOnName = "NextButton",
            .goOnIcon = "check",
            .goOnLabel = "Next",
            .forCoins = true};
}

// The last figure is the length to which the longest side of each model is scaled. At 4.2 a
// vehicle still fits on the plinth, which is 4.6 across.
CarouselPlan VehiclesPlan() {
    return {MenuLook("VehicleSelection", "directions_car", "Vehicles", DrivingStats), Vehicles(),
            keys::CarUnlocked, 4.2f};
}
CarouselPlan AnimalsPlan() {
    return {MenuLook("AnimalSelection", "pets", "Animals", DrivingStats), Animals(), keys::AnimalUnlocked,
            3.6f};
}
CarouselPlan RobotsPlan() {
    return {MenuLook("RobotSelection", "smart_toy", "Robots", FightingStats, "Swipe to look round"), Robots(),
            keys::RobotUnlocked, 2.5f};
}

// The vehicles' and the animals' bars: speed, handling, braking and fuel.
template <class Carousel>
void FillDrivingBars(Carousel& carousel, const CarouselWindow& widgets) {
    // The tuple holds the bars in the order in which AddStatBars laid out DrivingStats, so the two
    // have to change together.
    std::tie(carousel.SpeedFiller, carousel.HandlingFiller, carousel.BrakingFiller, carousel.FuelFiller) =
        std::tuple(widgets.bars[0], widgets.bars[1], widgets.bars[2], widgets.bars[3]);
}

// What every carousel ends with: the menu that it tells of coins spent, its stage, and its buttons.
template <class Carousel>
Ref<Object> Wire(Carousel& carousel, const CarouselWindow& widgets, const CarouselStage& stage,
                 MainMenu& menu) {
    carousel.MainMenuController = menu;
    carousel.Showroom = stage.root;
    BindButtons(widgets, carousel);
    // Comes after AddEntries has put the models on the turntable, because the layer is set on the
    // tree as it stands at that moment.
    FinishStage(stage);
    return widgets.window;
}

Ref<Object> AddVehicles(Object& canvas, MainMenu& menu) {
    // The stage comes first, since the window takes its picture from it. Each carousel has a place
    // of its own: 0 here, 1 for the animals and 2 for the robots.
    const CarouselStage stage = AddCarouselStage("VehicleShowroom", StageAt(0));
    // A finger turns the car on its pad, and it drifts round when left alone.
    auto& spin = stage.turntable->Add<TrackPadRotation>();
    spin.rotationSpeed = 240;
    // Given to the component that turns the table, whereas the other two carousels set the
    // turntable's angle themselves.
    spin.startRotation = StartTurn;
    const CarouselWindow widgets = AddCarouselWindow(canvas, VehiclesPlan().look, stage);
    auto& carousel = widgets.window->Add<CarSelectionController>();
    AddEntries(VehiclesPlan(), stage, carousel.CarsData, carousel.CarCharacters);
    carousel.CarNameText = widgets.name;
    FillDrivingBars(carousel, widgets);
    return Wire(carousel, widgets, stage, menu);
}

Ref<Object> AddAnimals(Object& canvas, MainMenu& menu) {
    const CarouselStage stage = AddCarouselStage("AnimalShowroom", StageAt(1));
    // More side on than the others, at 70 degrees against 30.
    stage.turntable->SetLocalEuler(BeastsTurn);
    stage.turntable->Add<RotateAroundGun>().speed = 240;
    const CarouselWindow widgets = AddCarouselWindow(canvas, AnimalsPlan().look, stage);
    auto& carousel = widgets.window->Add<AnimalSelectionController>();
    AddEntries(AnimalsPlan(), stage, carousel.AnimalsData, carousel.AnimalsCharacters);
    carousel.AnimalNameText = widgets.name;
    FillDrivingBars(carousel, widgets);
    return Wire(carousel, widgets, stage, menu);
}

// The robots stand still; a finger takes the camera round them and up and down.
Ref<Object> AddRobots(Object& canvas, MainMenu& menu) {
    const CarouselStage stage = AddCarouselStage("RobotShowroom", StageAt(2));
    stage.turntable->SetLocalEuler(StartTurn);
    // The point that the fixed camera looks at, .9 above the turntable's centre. It lies on the
    // axis, so the turn of the table doesn't move it, and with the same ViewDistance the orbit
    // keeps the models as large as on the other stages.
    Object& middle = stage.turntable->AddChild("Middle").SetLocalPosition(LookedAt);
    auto& orbit = stage.camera->Add<MouseOrbitController>();
    orbit.Target = middle;
    orbit.Distance = ViewDistance;
    orbit.XSpeed = 60;
    orbit.YSpeed = 200;
    // From level with the middle of the robot up to 45 degrees above it, so the camera can't dip
    // under the plinth. The ViewPitch of 14 lies within these limits.
    orbit.YMinLimit = 0;
    orbit.YMaxLimit = 45;
    const CarouselWindow widgets = AddCarouselWindow(canvas, RobotsPlan().look, stage);
    auto& carousel = widgets.window->Add<RobotSelection>();
    AddEntries(RobotsPlan(), stage, carousel.RobotsData, carousel.RobotCharacters);
    carousel.RobotNameText = widgets.name;
    // In the order of FightingStats: power, damage, range, reload.
    std::tie(carousel.PowerFiller, carousel.DamageFiller, carousel.RangeFiller, carousel.ReloadFiller) =
        std::tuple(widgets.bars[0], widgets.bars[1], widgets.bars[2], widgets.bars[3]);
    return Wire(carousel, widgets, stage, menu);
}

}  // namespace

// Builds the whole window, hidden, and returns references to the parts a controller needs. Without
// `forCoins` the fields `coins`, `locked`, `buyButton`, `buy`, `priceTag` and `noCash` stay unset,
// so code that serves such a window must not use them.
CarouselWindow AddCarouselWindow(Object& canvas, const CarouselLook& look, const CarouselStage& stage) {
    CarouselWindow widgets;
    Object& window = AddWidget(canvas, look.name).Self();
    window.Hide();
    widgets.window = window;
    AddBackdrop(window, "Backdrop");
    Object& panel = AddPanel(window, "Panel");
    Widget::Of(panel).Stretch(Inset);

    // Back stands at the left, clear of the clock that some scenes keep in the top right corner.
    widgets.back = AddRoundButton(panel, "Back", {"arrow_back", "", Kind::Secondary, "Escape"},
                                  {anchor::TopLeft, {Inset - 8, -Inset + 8}, Vec2(TouchSize)});
    AddIcon(panel, look.icon, {anchor::TopLeft, {Inset + TouchSize + Gap, -Inset - 2}, {44, 44}},
            palette::Teal);
    // A word, which ends left of the banner.
    AddHeading(panel, "Title", look.title,
               {anchor::TopLeft, {Inset + TouchSize + Gap + 58, -Inset - 2}, {170, 44}});

    // The stage's picture, with a swipe to turn it and the arrows to step.
    Object& view = AddWidget(panel, "View").Stretch({Inset, Inset, InfoWidth + 2 * Inset, HeaderRoom}).Self();
    Image& picture = view.Add<Image>(stage.view);
    // The stage is drawn at 1024 by 640, a shape that the view takes on few screens; without this
    // the models would look stretched.
    picture.KeepsAspect = true;
    AddLookPad(view);
    widgets.previous = AddRoundButton(view, "PreviousItem", {"chevron_left", "", Kind::Secondary, "A"},
                                      {anchor::Left, {Gap, 0}, Vec2(ArrowSize)});
    widgets.forward = AddRoundButton(view, "NextItem", {"chevron_right", "", Kind::Secondary, "D"},
                                     {anchor::Right, {-Gap, 0}, Vec2(ArrowSize)});
    // Under the banner, which takes the middle of the screen's top edge.
    if (look.forCoins) {
        // The banner is measured from the top of the screen, but the chip hangs from the panel,
        // which already starts Inset lower. That is why Inset is taken off again.
        constexpr float UnderTheBanner = StripInset + StripSize.y + 8 - Inset;
        widgets.coins =
            LabelOf(AddChip(panel, "Coins", skins::Coin(), "0", {anchor::Top, {0, -UnderTheBanner}}));
    }
    if (look.forCoins) widgets.locked = AddChip(view, "Locked", "lock", "Locked", {anchor::Top, {0, -Gap}});
    // Beside the keys of the swipe, which stand at the bottom in the middle.
    AddCaption(view, "Hint", look.hint, {anchor::BottomLeft, {Gap, Gap}, {220, 0}});

    // The entry's name and bars, and under them what can be done with it.
    Object& info = AddPlaced(panel, "Info", {anchor::TopRight, {-Inset, -InfoTop}, {InfoWidth, 400}});
    widgets.name = AddHeading(info, "NameText", "", {anchor::TopLeft, {0, 0}, {InfoWidth, 48}});
    AddStatBars(info, look.stats, widgets);

    // Buy and Next both fill this one place, so just one of them can be shown at a time without
    // covering the other. The controller is handed both.
    Object& actions = AddPlaced(panel, "Actions", {anchor::BottomRight, {-Inset, Inset}, {InfoWidth, 92}});
    if (look.forCoins) {
        widgets.buyButton = AddButton(actions, "Buy", {"shopping_cart", "BUY $ 0", Kind::Gold, "B"},
                                      {.anchor = anchor::Center, .size = {InfoWidth, 92}});
        widgets.buy = widgets.buyButton->Self();
        // The whole label of the Buy button, so whoever sets the price has to write the word as
        // well as the figure.
        widgets.priceTag = LabelOf(*widgets.buy);
    }
    widgets.nextButton =
        AddButton(actions, look.goOnName, {look.goOnIcon, look.goOnLabel, Kind::Primary, "Return"},
                  {.anchor = anchor::Center, .size = {InfoWidth, 92}});
    widgets.next = widgets.nextButton->Self();
    // A child of the window and added after the panel, so it opens over everything else in the
    // carousel.
    if (look.forCoins) widgets.noCash = AddNoCashWindow(window);
    return widgets;
}

// Makes a hidden stage with a plinth, a turntable and a camera that draws to a texture. Nothing
// here shows it: the carousel gets the root as its Showroom. Models are still to be added with
// AddTurntableModel, and FinishStage has to follow them.
CarouselStage AddCarouselStage(const std::string& name, Vec3 where) {
    CarouselStage stage;
    Object& root = AddHiddenObject(name).SetPosition(where);
    stage.root = root;
    // Built once and shared by all the stages. It hangs on the root and not on the turntable, so
    // it stays still while the model turns.
    root.AddChild("Plinth").Add<Model>(BuiltOnce([] {
        ModelBuilder m;
        SculptPlinth(m);
        return m.Finish();
    }));
    stage.turntable = root.AddChild("Turntable");

    const Quat facing = Euler({ViewPitch, ViewYaw, 0});
    Object& eye = root.AddChild("Camera");
    // Steps back from the looked-at point along the view itself, so the camera faces that point
    // whatever the angles. With a pitch of 14 and a yaw of 180 it stands about 7.4 * cos 14 = 7.2
    // in front and .9 + 7.4 * sin 14 = 2.7 up.
    eye.SetLocalPose({LookedAt + facing * Vec3(0, 0, -ViewDistance), facing});
    auto& camera = eye.Add<Camera>();
    // The camera sees the showroom layer alone, so until FinishStage has moved the stage there,
    // its picture stays empty.
    camera.Mask = LayerMask{layers::Showroom};
    // It draws for a picture in a window, and must not be taken for the scene's own camera.
    camera.CanBeMain = false;
    camera.FieldOfView = ViewFieldOfView;
    camera.NearClip = .1f;
    camera.FarClip = 60;
    camera.Behind = Backdrop::Color;
    camera.Background = StageBackground;
    camera.OwnSky = StudioLight(camera);
    stage.camera = eye;
    stage.view = Sprite(camera.DrawToTexture(ViewPixels));
    return stage;
}

// Fits a model of any size to the turntable and returns its hidden holder. The holder keeps a
// plain pose, while the child inside it carries the scale and the offset. The model must have a
// mesh with some extent, because the size is divided by its longest side.
Object& AddTurntableModel(const CarouselStage& stage, const std::string& name, const ModelData& model,
                          float size) {
    Object& holder = stage.turntable->AddHiddenChild(name);
    const Bounds extent = model.mesh->Extent();
    const Vec3 sides = extent.Size();
    // A model of 2 by 1.5 by 4, asked to be 4.2 long, gets 4.2 / 4 = 1.05 on all three axes and so
    // keeps its proportions.
    const float scale = size / std::max({sides.x, sides.y, sides.z});
    const Vec3 centre = extent.Center();
    Object& body = holder.AddChild("Model");
    // Brings the middle of the model over the axis and its lowest point to the height of the
    // turntable. The offset is multiplied by the scale because the position is applied after it:
    // at 1.05, a lowest point of -.2 lifts the body by .21.
    body.SetLocalScale(Vec3(scale)).SetLocalPosition(-scale * Vec3(centre.x, extent.min.y, centre.z));
    body.Add<Model>(model);
    return holder;
}

// Sets the layer on whatever hangs on the stage at the time of the call. A model added later would
// keep its own layer, and the camera would miss it.
void FinishStage(const CarouselStage& stage) { stage.root->SetLayerOfTree(layers::Showroom); }

Carousels AddCarousels(Object& canvas, MainMenu& menu) {
    // Braces evaluate their members from left to right, so the windows join the canvas in this
    // order.
    return {.vehicles = AddVehicles(canvas, menu),
            .animals = AddAnimals(canvas, menu),
            .robots = AddRobots(canvas, menu)};
}
