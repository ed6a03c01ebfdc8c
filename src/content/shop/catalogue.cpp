/*
 * Turns the price tables here and the looks kept by the arsenal and the wardrobe into the shop's
 * items, and supplies the tab, the unlock index and the picture for each category. `Classes` makes
 * one class per category, and the class at `ValueOf(category)` is the one that the helpers fill.
 * Ids tie the parts together: a weapon's or mask's picture is found by the item's id, a skin's by
 * its place in the wardrobe's list. A new category therefore needs its tables, its switch cases
 * and its picture changed together.
 */
#include "content/shop/catalogue.h"

#include <algorithm>
#include <string_view>

#include "content/clips/humanoid/poses.h"
#include "content/combat/arsenal.h"
#include "content/models/characters/robot.h"
#include "content/models/creatures/crocodile.h"
#include "content/models/creatures/lirra.h"
#include "content/models/creatures/panther.h"
#include "content/models/creatures/robot_eagle.h"
#include "content/models/vehicles/hero_car.h"
#include "content/wardrobe/wardrobe.h"
#include "frontend/wardrobe/face_prop_object.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "platform/animation/bone_names.h"
#include "platform/render/model.h"

using KVShop::CategoryAt;
using KVShop::ItemUpgrades;
using KVShop::ShopItem;
using KVShop::ShopItemsClass;
using KVShop::ValueOf;
using enum KVShop::ShopItemMainCategory;

namespace {

// A category keeps to ten items, so that a stored key names one item only.
constexpr size_t MostItems = 10;
// The masks' unlock index, after the remote record's eleven.
constexpr int MaskUnlockIndex = 11;
// Ends up at `MaskUnlockIndex` in the list that `AdvertsToUnlock` returns.
constexpr int MaskAdverts = 2;
// A bar is never quite empty, so that every bar reads as one.
constexpr float LeastBar = .08f;

// One weapon for sale. The id does double work: its prefix picks the category, and the whole of it
// must equal a `shopId` in the arsenal for the weapon to get its bars.
struct WeaponRow {
    const char* id;
    const char* name;
    const char* description;
    int price;
    // Rows that leave this out are not owned; of the table below only the assault rifle sets it.
    bool owned = false;
};

// clang-format off
const WeaponRow Weapons[] = {
    {"ML0",  "Katana",         "A light blade that cuts three times while a bat swings once.",           2000},
    {"ML1",  "Baseball Bat",   "Not sharp, but it sends a thug across the street.",                       3000},
    {"ML2",  "Fire Axe",       "Slow and heavy: the hardest blow that a hand can deal.",                 6000},
    {"P0",   "Service Pistol", "Quick and steady, with fifteen rounds a clip.",                           2000},
    {"P1",   "Revolver",       "Six heavy rounds. Two take a soldier down.",                              5000},
    {"P2",   "Hand Cannon",    "A pistol that kicks like a rifle.",                                       8000},
    {"SMG0", "Compact SMG",    "A storm of small rounds at close range.",                                 6000},
    {"SMG1", "Tactical SMG",   "Tighter bursts that still hit across a road.",                            8000},
    {"SMG2", "Drum SMG",       "Fifty rounds before it needs a new drum.",                               10000},
    {"SG0",  "Pump Shotgun",   "Eight pellets a shot. Nothing stands up to it in a doorway.",             7000},
    {"SG1",  "Double Barrel",  "Two shells, ten pellets each, one after the other.",                      9000},
    {"SG2",  "Combat Shotgun", "Fires as fast as you pull the trigger, ten shells a load.",              12000},
    {"R0",   "Assault Rifle",  "The robot's own: fast, far and steady.",                                  4000, true},
    {"R1",   "Sniper Rifle",   "One shot, one soldier, from across the city.",                           12000},
    {"R2",   "Rocket Launcher","A rocket that blows cars, tanks and gunships out of the sky.",           15000},
};
// clang-format on

// Robot, Lirra, car, panther, crocodile and eagle: the skins' categories and their ids' letters. The digit
// after the letters is the skin's place.
struct SkinClass {
    // The shop's side of the link; `form` is the wardrobe's side, which gives both the looks and
    // the model.
    KVShop::ShopItemMainCategory category;
    wardrobe::Form form;
    const char* prefix;
    // Skin 0 of every form but the panther is owned from the start; the panther is won in play.
    bool firstOwned;
    // By the skin's place. Skins past the fourth cost as much as the fourth.
    int prices[4];
};

// The order of the rows is free, since they are looked up by category. Each category may stand
// here only once, because `SkinClassOf` stops at the first match.
const SkinClass Skins[] = {
    {SKIN, wardrobe::Form::Robot, "RS", true, {2000, 4000, 6000, 9000}},
    {VEHICLES, wardrobe::Form::Lirra, "L", true, {2000, 5000, 8000, 11000}},
    {VEHICLES2, wardrobe::Form::Car, "CS", true, {2000, 5000, 8000, 11000}},
    {PANTHER, wardrobe::Form::Panther, "PS", false, {6000, 8000, 11000, 14000}},
    {CROCODILE, wardrobe::Form::Crocodile, "CR", true, {2000, 6000, 9000, 12000}},
    {EAGLE, wardrobe::Form::Eagle, "EG", true, {2000, 6000, 9000, 12000}},
};

// By the mask's place, with the last price for all masks after the fourth.
constexpr int MaskPrices[] = {3000, 4000, 5000, 7000};

// The weapon's prefix says its category: "ML", "P", "SMG", "SG", "R".
KVShop::ShopItemMainCategory CategoryOfWeapon(std::string_view id) {
    if (id.starts_with("ML")) return MELEE;
    if (id.starts_with("SMG")) return SMG;
    if (id.starts_with("SG")) return SHOTGUN;
    if (id.starts_with("P")) return PISTOL;
    // Takes "R" and also every prefix not named above, so a mistyped id ends up among the rifles.
    return RIFLE;
}

// The share of the best, kept between `LeastBar` and 1. With a best of 60, a value of 30 gives .5,
// while 3 gives .05 and is raised to .08. A best of 0 skips the division and gives .08 too.
float Bar(float value, float most) { return std::clamp(most > 0 ? value / most : 0, LeastBar, 1.f); }

// Each against the best of its kind, blades against blades and guns against guns.
std::vector<ItemUpgrades> BarsOf(const arsenal::Stats& stats, const std::vector<arsenal::Stats>& all) {
    // A fire rate of 0 is what marks a blade, so every gun in the arsenal needs a rate above 0 to
    // be measured against guns.
    const bool blade = stats.shotsPerSecond == 0;
    arsenal::Stats best{};
    for (const arsenal::Stats& other : all) {
        // Each field below keeps its own maximum, so the best is put together from several weapons
        // and no single one need fill all its bars.
        if ((other.shotsPerSecond == 0) != blade) continue;
        best.damage = std::max(best.damage, other.damage);
        best.shotsPerSecond = std::max(best.shotsPerSecond, other.shotsPerSecond);
        best.range = std::max(best.range, other.range);
        best.magazine = std::max(best.magazine, other.magazine);
        best.knockBack = std::max(best.knockBack, other.knockBack);
    }
    // Blades get two bars and guns four. Fire rate, range and magazine aren't shown for a blade,
    // nor knock back for a gun.
    if (blade) {
        return {{.upgradeName = "Damage", .upgradeValue = Bar(stats.damage, best.damage)},
                {.upgradeName = "Knock back", .upgradeValue = Bar(stats.knockBack, best.knockBack)}};
    }
    return {{.upgradeName = "Damage", .upgradeValue = Bar(stats.damage, best.damage)},
            {.upgradeName = "Fire rate", .upgradeValue = Bar(stats.shotsPerSecond, best.shotsPerSecond)},
            {.upgradeName = "Range", .upgradeValue = Bar(stats.range, best.range)},
            {.upgradeName = "Magazine", .upgradeValue = Bar(stats.magazine, best.magazine)}};
}

void AddWeapons(std::vector<ShopItemsClass>& classes) {
    // Fetched once, as every weapon is measured against the whole list.
    const std::vector<arsenal::Stats> all = arsenal::AllStats();
    for (const WeaponRow& row : Weapons) {
        ShopItem item{.id = row.id,
                      .itemName = row.name,
                      .description = row.description,
                      .isBoughtByDefault = row.owned,
                      .price = row.price};
        // The `string_view` makes this a comparison of text and not of pointers. A weapon without
        // a match is still put on sale, but its list of bars stays empty.
        for (const arsenal::Stats& stats : all)
            if (std::string_view(stats.shopId) == row.id) item.upgradesList = BarsOf(stats, all);
        // The item is moved away here, so this has to be the last use of it. The category is read
        // from the row, which the move leaves alone.
        classes[ValueOf(CategoryOfWeapon(row.id))].items.push_back(std::move(item));
    }
}

void AddMasks(ShopItemsClass& masks) {
    const auto looks = wardrobe::Masks();
    // Stops at the end of the looks or after ten, whichever comes first; an eleventh look is left
    // out of the shop.
    for (size_t place = 0; place < looks.size() && place < MostItems; ++place) {
        // `PictureOf` later compares this id with the `shopID` of the face props to find the mask
        // to show.
        masks.items.push_back({.id = wardrobe::MaskId(int(place)),
                               .itemName = looks[place].name,
                               .description = looks[place].description,
                               .price = MaskPrices[std::min(place, std::size(MaskPrices) - 1)]});
    }
}

void AddSkins(std::vector<ShopItemsClass>& classes) {
    for (const SkinClass& skins : Skins) {
        const auto looks = wardrobe::SkinsOf(skins.form);
        // With places 0 to 9 the id keeps a single digit after its letters, as in "RS0" to "RS9".
        for (size_t place = 0; place < looks.size() && place < MostItems; ++place) {
            // The place in the id, in the class and in the wardrobe's list are all the same
            // number, and `PictureOf` relies on that to find the livery. For the robot, place 1
            // gives "RS1" at 4000, and place 5 uses the last price, 9000.
            classes[ValueOf(skins.category)].items.push_back(
                {.id = skins.prefix + std::to_string(place),
                 .itemName = looks[place].name,
                 .description = looks[place].description,
                 .isBoughtByDefault = place == 0 && skins.firstOwned,
                 .price = skins.prices[std::min<size_t>(place, std::size(skins.prices) - 1)]});
        }
    }
}

// The model as the shop sells it: the same mesh in a copy of its material with the skin's swatch.
ModelData InSkin(ModelData model, const Livery& skin) {
    // The model comes in by value, but its material is held by pointer and may be shared with
    // other models. Painting the swatch onto that one would recolour them all, so the texture is
    // set on a new copy. A model without a material comes back as it was.
    if (model.material) {
        auto material = std::make_shared<Material>(*model.material);
        material->texture = skin.Swatch();
        model.material = material;
    }
    return model;
}

ModelData FormModel(wardrobe::Form form) {
    switch (form) {
        case wardrobe::Form::Robot: return models::Robot();
        case wardrobe::Form::Lirra: return models::Lirra();
        case wardrobe::Form::Car: return models::HeroCar();
        case wardrobe::Form::Panther: return models::Panther();
        case wardrobe::Form::Crocodile: return models::Crocodile();
        case wardrobe::Form::Eagle: return models::RobotEagle();
    }
    // Reached only by a value that is none of the forms above, and gives an empty model.
    return {};
}

// Points into the static table, so the result stays good for the whole run. Weapons, masks and
// fists have no row and give null.
const SkinClass* SkinClassOf(KVShop::ShopItemMainCategory category) {
    for (const SkinClass& skins : Skins)
        if (skins.category == category) return &skins;
    return nullptr;
}

// Arms a little out, as the robot stands in the shop.
void Stand(Object& robot) {
    using namespace poses;
    (Head({.tilt = 6}) + Arm(Both, {.out = 18, .elbow = 25}) + Leg(Both, {.out = 6})).TurnBonesOf(robot);
}

}  // namespace

namespace catalogue {

std::vector<ShopItemsClass> Classes() {
    // One class for every category, even if nothing goes into it. `CategoryAt` and `ValueOf` must
    // undo each other, or the helpers would put items into classes labelled for something else.
    std::vector<ShopItemsClass> classes(KVShop::CategoryCount);
    for (int place = 0; place < KVShop::CategoryCount; ++place)
        classes[place].itemCategory = CategoryAt(place);
    AddWeapons(classes);
    AddMasks(classes[ValueOf(MASK)]);
    AddSkins(classes);
    // The fists are the only item of `NONE`: free, and owned from the start.
    classes[ValueOf(NONE)].items.push_back({.id = "FIST0",
                                            .itemName = "Fists",
                                            .description = "Bare metal hands. Always with you.",
                                            .isBoughtByDefault = true,
                                            .price = 0});
    return classes;
}

// One entry for each category that changes the look. Only the category is set, and the rest stays
// as the type starts it.
std::vector<KVShop::ShopEquippedMasksAndSkins> WornLook() {
    std::vector<KVShop::ShopEquippedMasksAndSkins> worn;
    // Counts through the enum's values, so masks, skins and the forms must stay together between
    // `MASK` and `EAGLE`. A category placed among them gets an entry as well.
    for (int value = ValueOf(MASK); value <= ValueOf(EAGLE); ++value) {
        KVShop::ShopEquippedMasksAndSkins entry;
        entry.weaponCategory = CategoryAt(value);
        worn.push_back(entry);
    }
    return worn;
}

// The category's place in the list from `AdvertsToUnlock`. These numbers have an order of their
// own and not the enum's, so they can't be replaced by `ValueOf`: the car, for one, comes after
// the eagle.
int UnlockIndexOf(ShopItemMainCategory category) {
    switch (category) {
        case SKIN: return 0;
        case VEHICLES: return 1;
        case PANTHER: return 2;
        case CROCODILE: return 3;
        case EAGLE: return 4;
        case VEHICLES2: return 5;
        case MELEE: return 6;
        case PISTOL: return 7;
        case SMG: return 8;
        case SHOTGUN: return 9;
        case RIFLE: return 10;
        case MASK: return MaskUnlockIndex;
        // Shares 0 with the robot's skins, but the fists are owned from the start and have nothing
        // to unlock.
        case NONE: return 0;
    }
    return 0;
}

std::vector<int> AdvertsToUnlock() {
    // The first eleven stand until the remote record's come in.
    std::vector<int> needed(MaskUnlockIndex, 3);
    // The eleven entries before it take 0 to 10, so this one lands at 11, the masks' index.
    // Anything pushed ahead of it would shift the masks off their number.
    needed.push_back(MaskAdverts);
    return needed;
}

// The icon's name, then the label under which the shop lists the category.
Tab TabOf(ShopItemMainCategory category) {
    switch (category) {
        case MELEE: return {"hardware", "Melee"};
        case PISTOL: return {"my_location", "Pistols"};
        case SMG: return {"local_fire_department", "SMGs"};
        case SHOTGUN: return {"flare", "Shotguns"};
        case RIFLE: return {"gps_fixed", "Rifles"};
        case MASK: return {"theater_comedy", "Masks"};
        case SKIN: return {"smart_toy", "Robot"};
        case VEHICLES: return {"bolt", "Lirra"};
        case VEHICLES2: return {"directions_car", "Car"};
        case PANTHER: return {"pets", "Panther"};
        case CROCODILE: return {"water", "Crocodile"};
        case EAGLE: return {"flight", "Eagle"};
        case NONE: return {"back_hand", "Fists"};
    }
    // Only for a value outside the enum: a question icon with no label.
    return {"help", ""};
}

PortraitOptions PictureOptions(ShopItemMainCategory category) {
    // Asked before `IsWeapon`, here and in `PictureOf`, because the fists are pictured as a whole
    // robot and have no weapon model.
    if (category == NONE) return {.size = {256, 256}, .yaw = 30, .elevation = 12};
    // A quarter turn, where the other pictures turn by 25 to 35 degrees.
    if (IsWeapon(category)) return {.size = {256, 256}, .yaw = 90, .elevation = 8};
    // The head, 1.5 to 1.95 m up.
    if (category == MASK)
        return {.size = {256, 256},
                .yaw = 25,
                .elevation = 10,
                .part = Bounds::Around({0, 1.72f, .05f}, Vec3(.55f))};
    // The robot from its knees up, so that its colours read on a small card.
    if (category == SKIN)
        return {.size = {256, 256},
                .yaw = 30,
                .elevation = 10,
                .part = Bounds::Around({0, 1.3f, 0}, {.9f, 1.3f, .6f})};
    // The Lirra, the car and the creatures set no `part`, unlike the masks and robot skins above.
    return {.size = {256, 256}, .yaw = 35, .elevation = 14};
}

// Returns a function that dresses an empty subject when the picture is taken. That may be after
// `item` has gone, so each function keeps copies of what it needs and no references. `place`
// matters for skins only, and must then be a valid place in the wardrobe's list.
Template PictureOf(ShopItemMainCategory category, const ShopItem& item, int place) {
    if (category == NONE) {
        return [](Object& subject) {
            subject.Add<Model>(models::Robot());
            Stand(subject);
        };
    }
    if (IsWeapon(category)) {
        // Looked up now and kept in the function, so the id is not needed again later.
        const ModelData model = arsenal::ModelOf(item.id);
        return [model](Object& subject) { subject.Add<Model>(model); };
    }
    if (category == MASK) {
        return [id = item.id](Object& subject) {
            subject.Add<Model>(models::Robot());
            Ref<Object> head = subject.Find(bones::Head);
            // Without a head bone there is nothing to hang a mask on, and the picture shows the
            // bare robot.
            if (!head) return;
            // A sitter for the picture, which must not pass for the hero's updater and follow the shop.
            auto& updater = subject.Add<MaskAndSkinUpdater>();
            updater.isShopUpdater = true;
            // Fills `updater.faceProps`, which the loop below goes through. The loop doesn't stop
            // at the first match, so a mask made of several props is shown whole.
            wardrobe::AddFaceProps(*head, updater);
            for (const Ref<FacePropObject>& prop : updater.faceProps)
                if (prop && prop->shopID == id) prop->Self().Show();
        };
    }
    // Fists, weapons and masks have returned by now, and every category that is left has a row in
    // `Skins`, so the pointer is used without a check. A new category must get its row before it
    // can come this far.
    const SkinClass* skins = SkinClassOf(category);
    const Livery livery = wardrobe::SkinsOf(skins->form)[place].livery;
    // The skin is put on here, once, and each picture made by the function uses that same finished
    // model.
    const ModelData model = InSkin(FormModel(skins->form), livery);
    // `Stand` turns the robot's bones, so it is kept for the robot; the other forms stay in the
    // pose that their model comes in.
    const bool robot = category == SKIN;
    return [model, robot](Object& subject) {
        subject.Add<Model>(model);
        if (robot) Stand(subject);
    };
}

}  // namespace catalogue
