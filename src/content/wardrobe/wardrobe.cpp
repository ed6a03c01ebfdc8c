/*
 * Holds the tables of skins and masks that the shop lists, and puts the forms' models and the
 * robot's masks on objects. A skin's livery is used in two ways: the first skin of a form makes
 * the form's starting material, and every skin makes a picture for the shop's setting. The
 * materials are kept once per run in SharedMaterials. AddMaterialSetting and the AddSkinned
 * functions take the same pointers from there, so a picture written into one of those materials
 * shows on all the models that wear it.
 */
#include "content/wardrobe/wardrobe.h"

#include "content/models/characters/robot.h"
#include "content/models/creatures/crocodile.h"
#include "content/models/creatures/lirra.h"
#include "content/models/creatures/panther.h"
#include "content/models/creatures/robot_eagle.h"
#include "content/models/vehicles/hero_car.h"
#include "content/palette.h"
#include "content/wardrobe/masks.h"
#include "frontend/wardrobe/face_prop_object.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "frontend/wardrobe/material_setting.h"
#include "platform/base/per_run.h"
#include "platform/render/model.h"

namespace wardrobe {

namespace {

using namespace palette;

// Lamps that are not in the palette, for the skins that want a light of another colour.
constexpr Color Magenta = Color::Hex(0xFF5AD2);
constexpr Color Ember = Color::Hex(0xFFE066);
// Olive, Navy and Basalt take the first or second place in a livery, whereas Magenta and Ember
// take the last.
constexpr Color Olive = Color::Hex(0x5E7A3A);
constexpr Color Navy = Color::Hex(0x23294A);
constexpr Color Basalt = Color::Hex(0x2E2326);

// Skin 0 of every form is the look it was made in.
constexpr SkinLook RobotSkins[] = {
    {"Classic", "THE ORIGINAL: WHITE PLATES, TEAL AND ORANGE.", liveries::Hero},
    {"Midnight",
     "NAVY ARMOUR WITH VIOLET PLATES AND PINK EYES. MADE FOR THE NIGHT.",
     {Navy, Violet, Silver, Ink, Magenta}},
    {"Lava", "RED HOT PLATES OVER BLACK ROCK, GLOWING LIKE A VOLCANO.", {Red, Basalt, Gold, Ink, Ember}},
    {"Jungle", "OLIVE AND BROWN CAMOUFLAGE WITH LIME LIGHTS.", {Olive, Brown, Lime, Charcoal, Lime}},
};

// A row's place is its skin index, so a new skin goes at the end: one put in the middle would
// shift the index of those after it. Nothing else here needs changing, because Pictures walks the
// whole table.
constexpr SkinLook LirraSkins[] = {
    {"Classic", "LIRRA AS SHE WAS BUILT: WHITE, TEAL AND ORANGE.", liveries::Hero},
    {"Frost", "ICE BLUE PLATES AND WHITE HORNS.", {Sky, White, Blue, Steel, colors::White}},
    {"Ember", "CHARCOAL HIDE WITH RED PLATES AND GOLDEN EYES.", {Charcoal, Red, Orange, Ink, Gold}},
};

constexpr SkinLook CarSkins[] = {
    {"Classic", "THE HERO'S OWN: WHITE WITH TEAL FLANKS.", liveries::HeroCar},
    {"Blaze", "RACING RED WITH BLACK FLANKS AND GOLD TRIM.", {Red, Ink, Gold, Charcoal, Gold}},
    {"Phantom", "MATT BLACK WITH VIOLET FLANKS AND CYAN LIGHTS.", {Charcoal, Violet, Cyan, Ink, Magenta}},
};

// The first look here is not called Classic; it is the place that makes it the default, not the
// name.
constexpr SkinLook PantherSkins[] = {
    {"Shadow", "BLACK PLATES WITH TEAL SEAMS.", liveries::Panther},
    {"Snow Leopard",
     "WHITE FUR PLATES WITH DARK SEAMS AND BLUE EYES.",
     {White, Silver, Charcoal, Slate, Blue}},
    {"Gold Rush", "GOLD PLATES OVER BROWN, WITH RED EYES.", {Gold, Brown, Ink, Charcoal, Red}},
};

constexpr SkinLook CrocodileSkins[] = {
    {"Classic", "WHITE AND TEAL WITH ORANGE RIDGES.", liveries::Hero},
    {"Swamp", "MUDDY GREEN SCALES WITH A SANDY BELLY.", {Olive, Sand, Brown, Charcoal, Gold}},
    {"Toxic", "LIME SCALES, BLACK PLATES AND VIOLET RIDGES.", {Lime, Ink, Violet, Charcoal, Lime}},
};

constexpr SkinLook EagleSkins[] = {
    {"Classic", "WHITE PLATES WITH TEAL FEATHERS.", liveries::Eagle},
    {"Storm", "GREY THUNDER WINGS WITH GOLD FEATHERS.", {Slate, Gold, Cyan, Ink, Gold}},
    {"Phoenix", "RED AND ORANGE, AS IF ON FIRE.", {Red, Orange, Gold, Brown, Ember}},
};

// The order must match models::Mask, since AddFaceProps uses a row's place both for the model and
// for the shop id. Samurai is row 2, so it goes with models::Mask(2) and "MSK2".
constexpr MaskLook MaskLooks[] = {
    {"Hunter Visor", "A GOLD-FRAMED VISOR WITH A GLOWING RED SLIT."},
    {"Respirator", "A STEEL BREATHING MASK WITH TWIN FILTERS."},
    {"Samurai", "A RED LACQUERED HALF-MASK WITH A GOLDEN CREST."},
    {"Luchador", "A VIOLET WRESTLING MASK WITH GOLD FLAMES."},
};

// The jet pack is not a form of its own, yet every skin writes its third picture there: they all write the
// same one, the pack's own look, so it never changes.
constexpr const Livery& JetPack = liveries::Hero;

// Fills every slot with a material in its form's first look, and the jet pack's slot with the
// pack's own. The robot's body and arms share a livery, yet each has its own call and its own
// slot, because the setting takes them as separate materials.
Materials MakeMaterials() {
    // Place 0 is read without a check, so every form needs at least one row in its table.
    const auto first = [](Form form) { return SkinsOf(form)[0].livery.MakeMaterial(); };
    // Designated initialisers must stay in the order in which Materials declares its fields.
    return {.robotBody = first(Form::Robot),
            .robotArms = first(Form::Robot),
            .robotWings = JetPack.MakeMaterial(),
            .lirraBody = first(Form::Lirra),
            .lirraLegs = first(Form::Lirra),
            .car = first(Form::Car),
            .panther = first(Form::Panther),
            .crocodile = first(Form::Crocodile),
            .eagle = first(Form::Eagle)};
}

// Default construction of this struct runs MakeMaterials, whereas a plain Materials would start
// with its pointers unfilled.
struct RunMaterials {
    Materials materials = MakeMaterials();
};

// Gives one entry for each skin, in the table's order, so that entry 2 of the robot's list is
// Lava. The caller passes the jet pack's texture in, so all the lists can share it.
std::vector<MaterialData> Pictures(Form form, const TexturePtr& jetPack) {
    std::vector<MaterialData> list;
    for (const SkinLook& skin : SkinsOf(form)) {
        // Made once and held, so that both body slots get the same texture instead of a swatch
        // each.
        const TexturePtr picture = skin.livery.Swatch();
        list.push_back({.bodyTexture = picture, .bodyTexture2 = picture, .bodyTexture3 = jetPack});
    }
    return list;
}

// Takes the model by value, so that its material can be replaced before it is moved into the
// component. Whatever material the model came with is dropped.
void AddWorn(Object& object, ModelData model, const MaterialPtr& material) {
    model.material = material;
    object.Add<Model>(std::move(model));
}

}  // namespace

// The spans look straight into the constant tables, so they stay valid for the whole run and
// nothing is copied.
std::span<const SkinLook> SkinsOf(Form form) {
    switch (form) {
        case Form::Robot: return RobotSkins;
        case Form::Lirra: return LirraSkins;
        case Form::Car: return CarSkins;
        case Form::Panther: return PantherSkins;
        case Form::Crocodile: return CrocodileSkins;
        case Form::Eagle: return EagleSkins;
    }
    // Reached only by a value outside the enum. There is no default case, so a compiler can warn
    // when a new form is left out of the switch.
    return {};
}

std::span<const MaskLook> Masks() { return MaskLooks; }

std::string MaskId(int place) { return "MSK" + std::to_string(place); }

const Materials& SharedMaterials() { return PerRun<RunMaterials>().materials; }

void AddMaterialSetting(Object& shop) {
    const Materials& shared = SharedMaterials();
    auto& setting = shop.Add<MaterialSetting>();
    // These are the very pointers that the models wear, not copies of the materials behind them.
    setting.PlayerRobot_Body = shared.robotBody;
    setting.PlayerRobot_Arms = shared.robotArms;
    setting.PlayerRobot_Wings = shared.robotWings;
    setting.Lirra_Body = shared.lirraBody;
    setting.Lirra_Legs = shared.lirraLegs;
    setting.Car_m = shared.car;
    setting.Panther_m = shared.panther;
    setting.Crocodile_m = shared.crocodile;
    setting.Eagle_m = shared.eagle;
    // One swatch serves all six lists, so every skin carries the same third picture.
    const TexturePtr jetPack = JetPack.Swatch();
    setting.RobotSkin = Pictures(Form::Robot, jetPack);
    setting.LirraSkin = Pictures(Form::Lirra, jetPack);
    setting.CarSkin = Pictures(Form::Car, jetPack);
    setting.PantherSkin = Pictures(Form::Panther, jetPack);
    setting.CrocodileSkin = Pictures(Form::Crocodile, jetPack);
    setting.EagleSkin = Pictures(Form::Eagle, jetPack);
    // Has to follow the filling of RobotSkin, which has no entry 0 until then.
    setting.PlayerRobot_Default_Skin_Body = setting.RobotSkin[0];
}

// Three models with a material each, so that body, arms and jet pack can be changed apart. The
// pack wears robotWings.
void AddSkinnedRobot(Object& object) {
    const Materials& shared = SharedMaterials();
    AddWorn(object, models::RobotBody(), shared.robotBody);
    AddWorn(object, models::RobotArms(), shared.robotArms);
    AddWorn(object, models::RobotJetPack(), shared.robotWings);
}

void AddSkinnedLirra(Object& object) {
    const Materials& shared = SharedMaterials();
    AddWorn(object, models::LirraBody(), shared.lirraBody);
    AddWorn(object, models::LirraLegs(), shared.lirraLegs);
}

void AddSkinnedCar(Object& object) { AddWorn(object, models::HeroCar(), SharedMaterials().car); }

void AddSkinnedPanther(Object& object) { AddWorn(object, models::Panther(), SharedMaterials().panther); }

void AddSkinnedCrocodile(Object& object) {
    AddWorn(object, models::Crocodile(), SharedMaterials().crocodile);
}

void AddSkinnedEagle(Object& object) { AddWorn(object, models::RobotEagle(), SharedMaterials().eagle); }

// Meant to run once for each head and updater: a second call would add another set of children and
// append their props after the first. With an empty list to start from, faceProps[2] is the mask
// in row 2.
void AddFaceProps(Object& head, MaskAndSkinUpdater& updater) {
    for (int place = 0; place < static_cast<int>(std::size(MaskLooks)); ++place) {
        const std::string id = MaskId(place);
        // The id already begins with "MSK", so the first child is named "MaskMSK0".
        Object& prop = head.AddHiddenChild("Mask" + id).SetLocalPosition(models::RobotFace);
        prop.Add<Model>(models::Mask(place));
        auto& face = prop.Add<FacePropObject>();
        // The same id that MaskId gives to other callers, so a prop can be matched to its mask in
        // the shop.
        face.shopID = id;
        updater.faceProps.push_back(face);
    }
}

}  // namespace wardrobe
