/*
 * Builds the jet robot's gun window and the turntable stage that it shows, then hands the window
 * to the play manager. One table drives it all: each row gives a gun its record of figures and its
 * model on the stage. The inventory component receives both lists, the text and bars to write into
 * and the stage's root, and the window's buttons call its methods.
 */
#include "content/screens/play/gun_carousel.h"

#include <array>
#include <functional>
#include <vector>

#include "content/models/characters/robot.h"
#include "content/models/weapons/weapons.h"
#include "content/screens/menu/carousels.h"
#include "content/screens/theme.h"
#include "frontend/carousels/carousel_stats.h"
#include "frontend/carousels/gun_inventory.h"
#include "frontend/carousels/turntables.h"
#include "gameplay/manager/game_manager.h"
#include "platform/ui/button.h"

using namespace theme;

namespace {

// Beyond the menu's stages, and as far from the city.
constexpr Vec3 StageAt{6400, 400, -6000};
// Degrees a second for a swipe of one screen height a second.
constexpr float SwipeTurn = 240;
constexpr float GunSize = 2.6f;
constexpr float RobotSize = 2.4f;

// The order is shared by position with `Gun::bars` and with the bar widgets handed to the
// inventory. Moving one entry means moving the matching figure in every gun and the matching names
// in both `std::tie` calls.
constexpr std::array<CarouselStat, 4> GunBars{CarouselStat{"Power", "bolt", palette::Orange},
                                              CarouselStat{"Damage", "local_fire_department", palette::Red},
                                              CarouselStat{"Range", "my_location", palette::Cyan},
                                              CarouselStat{"Reload", "autorenew", palette::Lime}};

// `model` is a function, so making the table builds no geometry; each model is made when the
// carousel asks for it. The `bars` are shares of a full bar, from 0 to 1.
struct Gun {
    const char* name;
    std::function<ModelData()> model;
    float size;
    std::array<float, 4> bars;
};

// By the jet robot's gun numbers: 0 is none, and then the kit's pistol, sub-machine gun, shotgun and rifle.
const std::vector<Gun>& Guns() {
    // Made on the first call and kept, so the returned reference stays valid after the call.
    static const std::vector<Gun> guns{
        {"Bare hands", [] { return models::JetRobot(); }, RobotSize, {.3f, .2f, .05f, 1}},
        {"Service Pistol", [] { return models::ServicePistol().model; }, GunSize, {.4f, .35f, .4f, .8f}},
        {"Compact SMG", [] { return models::CompactSmg().model; }, GunSize, {.6f, .45f, .5f, .6f}},
        {"Pump Shotgun", [] { return models::PumpShotgun().model; }, GunSize, {.9f, .85f, .25f, .3f}},
        {"Sniper Rifle", [] { return models::SniperRifle().model; }, GunSize, {.8f, 1, 1, .2f}},
    };
    return guns;
}

}  // namespace

GunCarousel AddGunCarousel(GameManager& manager) {
    // The stage comes first because the window is built over it and the models are put on it.
    const CarouselStage stage = AddCarouselStage("GunShowroom", StageAt);
    // The turntable drifts round by itself, and faster under a swipe.
    stage.turntable->Add<RotateAroundGun>().speed = SwipeTurn;

    Object& canvas = AddCanvas("GunCarousel", Tier::Dialog);
    const CarouselWindow widgets = AddCarouselWindow(canvas,
                                                     {.name = "GunInventory",
                                                      .icon = "inventory_2",
                                                      .title = "Guns",
                                                      .stats = GunBars,
                                                      .hint = "Swipe to turn",
                                                      .goOnName = "SelectGun",
                                                      .goOnIcon = "back_hand",
                                                      .goOnLabel = "Equip",
                                                      .forCoins = false},
                                                     stage);
    auto& inventory = widgets.window->Add<GunInventory>();
    Object& records = widgets.window->AddChild("Guns");
    // Each pass adds one entry to `GunsData` and one to `Guns`, so the same index means the same
    // gun in both. Index 2 is the Compact SMG, with power .6, damage .45, range .5 and reload .6.
    // Skipping a gun in only one list would show the wrong figures beside a model.
    for (const Gun& gun : Guns()) {
        auto& stats = records.AddChild(gun.name).Add<GunStats>();
        stats.Name = gun.name;
        std::tie(stats.Power, stats.Damage, stats.Range, stats.Reload) =
            std::tuple(gun.bars[0], gun.bars[1], gun.bars[2], gun.bars[3]);
        inventory.GunsData.push_back(stats);
        inventory.Guns.push_back(AddTurntableModel(stage, gun.name, gun.model(), gun.size));
    }
    inventory.GunNameText = widgets.name;
    std::tie(inventory.PowerFiller, inventory.DamageFiller, inventory.RangeFiller, inventory.ReloadFiller) =
        std::tuple(widgets.bars[0], widgets.bars[1], widgets.bars[2], widgets.bars[3]);
    inventory.Showroom = stage.root;
    // Called after the loop, once every gun's model has been added to the stage.
    FinishStage(stage);

    widgets.previous->OnClick.Bind(inventory, &GunInventory::PreviousItem);
    widgets.forward->OnClick.Bind(inventory, &GunInventory::NextItem);
    // `nextButton` is the window's go-on button, labelled "Equip" here; stepping to the next gun
    // is `forward`, bound above.
    widgets.nextButton->OnClick.Bind(inventory, &GunInventory::SelectGun);
    widgets.back->OnClick.Bind(inventory, &GunInventory::Back);
    manager.InventoryInterface = widgets.window;
    return {.window = widgets.window, .inventory = inventory, .equip = widgets.nextButton};
}
