// The masks and skins: which picture lands in which material, what the shop's and the hero's updaters show,
// and how closing the shop puts back what is worn.
#include "frontend/wardrobe/mask_and_skin_updater.h"

#include "core/settings/keys.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/wardrobe/face_prop_object.h"
#include "frontend/wardrobe/material_setting.h"
#include "platform/storage/settings.h"
#include "support/platform_test.h"

namespace {

using KVShop::ShopEquippedMasksAndSkins;
using KVShop::ShopItem;
using KVShop::ShopItemMainCategory;

// Indices 0 to 2 exist in each list, so the tests use 2 as the last valid skin and 3 as the first
// missing one.
constexpr int SkinsPerForm = 3;

// Each call makes a new texture, and the tests compare the pointers. Two pictures with the same
// single-pixel content therefore still count as different, which is what lets a test tell where a
// picture came from.
TexturePtr Picture() { return std::make_shared<Texture>(Bitmap({1, 1})); }

// A skin whose three pictures are all its own, so that each material tells which one it was given.
MaterialData Skin() {
    return {.bodyTexture = Picture(), .bodyTexture2 = Picture(), .bodyTexture3 = Picture()};
}

std::vector<MaterialData> Skins() {
    std::vector<MaterialData> list;
    for (int i = 0; i < SkinsPerForm; ++i) list.push_back(Skin());
    return list;
}

// The material starts with a picture that belongs to no skin, so a material that was not written
// can be told from one that was.
MaterialPtr Fresh() { return MakeMaterial({.texture = Picture()}); }

// Owned and equipped are separate flags because the updaters treat them differently: an item may
// be owned without being worn, and one that is neither can still be tried on.
ShopItem Item(std::string id, bool owned, bool equipped) {
    ShopItem item;
    item.id = std::move(id);
    item.isBought = owned;
    item.isEquipped = equipped;
    return item;
}

// Fixture with one MaterialSetting shared by the shop's preview and, when a test asks for it, the
// hero. Because the materials are shared, a skin put on through either updater is visible in the
// same place, while each updater has mask props of its own.
class Wardrobe : public PlatformTest {
protected:
    Wardrobe() {
        Object& shop = AddObject("Shop");
        setting = shop.Add<MaterialSetting>();
        setting->PlayerRobot_Body = Fresh();
        setting->PlayerRobot_Arms = Fresh();
        setting->PlayerRobot_Wings = Fresh();
        setting->Lirra_Body = Fresh();
        setting->Lirra_Legs = Fresh();
        setting->Car_m = Fresh();
        setting->Panther_m = Fresh();
        setting->Crocodile_m = Fresh();
        setting->Eagle_m = Fresh();
        // The robot alone gets a default look here. It is a skin outside RobotSkin, so falling
        // back to it cannot be mistaken for wearing index 0.
        setting->PlayerRobot_Default_Skin_Body = Skin();
        // The loop goes over pointers so that the assignment fills the lists in the setting
        // itself. Skins() runs anew for each list, so no two forms share a picture and a skin
        // taken from the wrong form's list would show up.
        for (auto* list : {&setting->RobotSkin, &setting->LirraSkin, &setting->CarSkin, &setting->PantherSkin,
                           &setting->CrocodileSkin, &setting->EagleSkin})
            *list = Skins();

        preview = WithFaces(shop.AddChild("Preview"));
        // The preview is wired by hand, with its flag and its material setting. The hero is given
        // neither, and must get its setting through the shop when it starts.
        preview->isShopUpdater = true;
        preview->materialUpdater = setting;
    }

    // Instance is static and outlives the test, so it is cleared here to keep the next test from
    // starting with this one's shop.
    ~Wardrobe() override { KavrinShop::Instance = nullptr; }

    // An updater with the masks "MSK0" and "MSK1", hidden, on a head of its own.
    static MaskAndSkinUpdater& WithFaces(Object& object) {
        auto& updater = object.Add<MaskAndSkinUpdater>();
        Object& head = object.AddChild("Head");
        // The order matters: faceProps[0] is "MSK0" and faceProps[1] is "MSK1", and the
        // expectations on Shown rely on it.
        for (const char* id : {"MSK0", "MSK1"}) {
            auto& prop = head.AddHiddenChild(id).Add<FacePropObject>();
            prop.shopID = id;
            updater.faceProps.push_back(prop);
        }
        return updater;
    }

    // The hero's updater in the city, started beside the shop that `preview` belongs to.
    MaskAndSkinUpdater& Hero() {
        // The preview's fields have to be set before this method is called, because the hero
        // copies what is worn while it starts, in the Step below. The shop must also be in
        // Instance by then, since that is the hero's way to the preview.
        Object& hidden = AddHiddenObject("PersistentShop");
        auto& shop = hidden.Add<KavrinShop>();
        shop.shopUI.maskAndMatUpdater = *preview;
        KavrinShop::Instance = shop;
        MaskAndSkinUpdater& hero = WithFaces(AddObject("Robot"));
        Step();
        return hero;
    }

    // Gives one flag per prop in the order of faceProps, so {false, true} means that "MSK1" is
    // shown and "MSK0" is not.
    static std::vector<bool> Shown(const MaskAndSkinUpdater& updater) {
        std::vector<bool> shown;
        for (const Ref<FacePropObject>& prop : updater.faceProps) shown.push_back(prop->Self().IsShown());
        return shown;
    }

    // What the robot's body and arms show, to compare with a skin. Its jet pack shows the third picture of
    // whichever form's skin was put on last.
    std::vector<TexturePtr> Robot() const {
        // The jet pack is left out on purpose: putting on another form's skin changes it, and
        // comparisons of the robot's own look would then fail.
        return {setting->PlayerRobot_Body->texture, setting->PlayerRobot_Arms->texture};
    }
    // Has the same order as Robot(), body first. The body takes the second picture and the arms
    // the first, hence the apparent swap.
    static std::vector<TexturePtr> On(const MaterialData& skin) {
        return {skin.bodyTexture2, skin.bodyTexture};
    }

    Ref<MaterialSetting> setting;
    Ref<MaskAndSkinUpdater> preview;
};

TEST_F(Wardrobe, EachFormsSkinGoesIntoItsOwnMaterialsAndItsThirdPictureIntoTheJetPack) {
    // One row per form, made of pointers to members so that the same checks run on all six. The
    // field first names the material that takes bodyTexture2, second the one that takes
    // bodyTexture, and recorded the index that remembers the worn skin.
    struct Case {
        const char* form;
        void (MaterialSetting::*apply)(int, bool);
        std::vector<MaterialData> MaterialSetting::*list;
        MaterialPtr MaterialSetting::*first;
        MaterialPtr MaterialSetting::*second;
        int MaterialSetting::*recorded;
    };
    const Case cases[] = {
        {"robot", &MaterialSetting::UpdateMaterialByIndex, &MaterialSetting::RobotSkin,
         &MaterialSetting::PlayerRobot_Body, &MaterialSetting::PlayerRobot_Arms,
         &MaterialSetting::Robot_equippedSkinIndex},
        {"Lirra", &MaterialSetting::UpdateBikeMaterialByIndex, &MaterialSetting::LirraSkin,
         &MaterialSetting::Lirra_Body, &MaterialSetting::Lirra_Legs,
         &MaterialSetting::Lirra_equippedSkinIndex},
        {"car", &MaterialSetting::UpdateTruckMaterialByIndex, &MaterialSetting::CarSkin,
         &MaterialSetting::Car_m, &MaterialSetting::Car_m, &MaterialSetting::Car_equippedSkinIndex},
        {"panther", &MaterialSetting::UpdatePantherMaterialByIndex, &MaterialSetting::PantherSkin,
         &MaterialSetting::Panther_m, &MaterialSetting::Panther_m,
         &MaterialSetting::Panther_equippedSkinIndex},
        {"crocodile", &MaterialSetting::UpdateCrocodileMaterialByIndex, &MaterialSetting::CrocodileSkin,
         &MaterialSetting::Crocodile_m, &MaterialSetting::Crocodile_m,
         &MaterialSetting::Crocodile_equippedSkinIndex},
        {"eagle", &MaterialSetting::UpdateEagleMaterialByIndex, &MaterialSetting::EagleSkin,
         &MaterialSetting::Eagle_m, &MaterialSetting::Eagle_m, &MaterialSetting::Eagle_equippedSkinIndex},
    };
    MaterialSetting& s = *setting;
    for (const Case& form : cases) {
        SCOPED_TRACE(form.form);
        // Skin 2 is shown first and skin 1 worn afterwards, so the recorded index going from -1 to
        // 1 can come only from the call that passes true.
        const MaterialData& skin = (s.*form.list)[2];
        (s.*form.apply)(2, false);
        EXPECT_EQ(s.*form.recorded, -1) << "shown, not worn";
        // Where one material is both, the second write is the one that stays.
        if (form.first != form.second) {
            EXPECT_EQ((s.*form.first)->texture, skin.bodyTexture2);
        }
        EXPECT_EQ((s.*form.second)->texture, skin.bodyTexture);
        EXPECT_EQ(s.PlayerRobot_Wings->texture, skin.bodyTexture3);
        (s.*form.apply)(1, true);
        EXPECT_EQ(s.*form.recorded, 1);
    }
}

TEST_F(Wardrobe, OnlyTheRobotHasALookToGoBackToAndLirraWithoutASkinLeavesTheRobotAlone) {
    MaterialSetting& s = *setting;
    // The starting pictures are kept to prove two things at the end: that the eagle was never
    // touched, and that Lirra and the car really did change before they were seen to keep their
    // look.
    const TexturePtr lirra = s.Lirra_Body->texture, car = s.Car_m->texture, eagle = s.Eagle_m->texture;

    s.SetPreviousEquippedSkin();
    // No skin has been recorded yet, so the index is -1, and for the robot that means the default
    // look.
    EXPECT_EQ(Robot(), On(s.PlayerRobot_Default_Skin_Body));

    s.UpdateMaterialByIndex(1, true);
    s.UpdateBikeMaterialByIndex(2, true);
    s.UpdateTruckMaterialByIndex(2, true);
    // Taken after Lirra's and the car's skins went on, which leaves the robot in skin 1. Taking
    // off Lirra's skin must not turn that into the default look.
    const std::vector<TexturePtr> worn = Robot();
    preview->UnEquipBikeSkin();
    EXPECT_EQ(Robot(), worn) << "the robot keeps its skin";
    EXPECT_EQ(s.Lirra_Body->texture, s.LirraSkin[2].bodyTexture2) << "Lirra keeps what it wore";
    // Only the record is cleared. The picture stays, so for this form what is shown and what is
    // recorded may differ.
    EXPECT_EQ(s.Lirra_equippedSkinIndex, -1);

    preview->UnEquipTruckSkin();
    EXPECT_EQ(s.Car_m->texture, s.CarSkin[2].bodyTexture) << "the car keeps its paint";
    EXPECT_EQ(s.Car_equippedSkinIndex, -1);
    s.SetTruckPreviousEquippedSkin();
    s.SetEaglePreviousEquippedSkin();
    // With -1 recorded there is nothing to go back to for these forms: the car stays in skin 2 and
    // the eagle in the picture it was made with.
    EXPECT_EQ(s.Car_m->texture, s.CarSkin[2].bodyTexture);
    EXPECT_EQ(s.Eagle_m->texture, eagle);

    s.SetBikePreviousEquippedSkin();
    EXPECT_EQ(s.Lirra_Body->texture, s.LirraSkin[2].bodyTexture2);
    EXPECT_NE(lirra, s.Lirra_Body->texture);
    EXPECT_NE(car, s.Car_m->texture);
}

TEST_F(Wardrobe, ASkinThatTheListLacksIsAnErrorAndChangesNothing) {
    const std::vector<TexturePtr> before = Robot();
    // The index equals the size of the list, one past the last skin. Even though the call passes
    // true, neither the materials nor the recorded index may change.
    setting->UpdateMaterialByIndex(SkinsPerForm, true);
    ExpectOneError("no skin 3");
    EXPECT_EQ(Robot(), before);
    EXPECT_EQ(setting->Robot_equippedSkinIndex, -1);
}

TEST_F(Wardrobe, TheStoredSkinsAreReadWithMinusOneForNone) {
    setting->LoadData();
    // Nothing is stored at this point, and the load gives the robot its default look.
    EXPECT_EQ(Robot(), On(setting->PlayerRobot_Default_Skin_Body));

    Settings::SetInt(keys::CarSkin, 1);
    // Skin 2 is shown without being worn, so the next load finds a robot that has no stored skin
    // but does not show its default look either. With the car's skin stored, that load leaves the
    // robot as it is.
    setting->UpdateMaterialByIndex(2, false);
    setting->LoadData();
    EXPECT_EQ(setting->Car_m->texture, setting->CarSkin[1].bodyTexture);
    EXPECT_EQ(Robot(), On(setting->RobotSkin[2])) << "a robot without a stored skin keeps what it shows";
    EXPECT_EQ(setting->Robot_equippedSkinIndex, -1);
}

TEST_F(Wardrobe, TheWornLookIsReadFromTheItemsIdsAndPutOn) {
    std::vector<ShopEquippedMasksAndSkins> worn;
    const auto wear = [&](ShopItemMainCategory category, const char* id) {
        worn.push_back({category, Item(id, true, true)});
    };
    wear(ShopItemMainCategory::MASK, "MSK1");
    // For skins the number at the end of the id is the index: "RS1" gives 1, "V2" gives 2 and
    // "EA2" gives 2. A mask keeps its whole id. VEHICLES stands for Lirra's skins and VEHICLES2
    // for the car's.
    wear(ShopItemMainCategory::SKIN, "RS1");
    wear(ShopItemMainCategory::VEHICLES, "V2");
    wear(ShopItemMainCategory::VEHICLES2, "VV1");
    wear(ShopItemMainCategory::EAGLE, "EA2");
    // A category without an item and an item with an empty id must come to the same result, -1 for
    // no skin.
    worn.push_back({ShopItemMainCategory::PANTHER, std::nullopt});
    worn.push_back({ShopItemMainCategory::CROCODILE, Item("", true, true)});
    preview->InitMasksAndSkins(worn);

    EXPECT_EQ(preview->equippedMaskID, "MSK1");
    EXPECT_EQ(Shown(*preview), (std::vector{false, true}));
    EXPECT_EQ(preview->equippedSkinID, 1);
    EXPECT_EQ(preview->equippedBikeSkinID, 2);
    EXPECT_EQ(preview->equippedTruckSkinID, 1);
    EXPECT_EQ(preview->equippedEagleSkinID, 2);
    EXPECT_EQ(preview->equippedPantherSkinID, -1);
    EXPECT_EQ(preview->equippedCrocodileSkinID, -1);

    const MaterialSetting& s = *setting;
    EXPECT_EQ(s.PlayerRobot_Body->texture, s.RobotSkin[1].bodyTexture2);
    EXPECT_EQ(s.Lirra_Legs->texture, s.LirraSkin[2].bodyTexture);
    EXPECT_EQ(s.Car_m->texture, s.CarSkin[1].bodyTexture);
    EXPECT_EQ(s.Eagle_m->texture, s.EagleSkin[2].bodyTexture);
    EXPECT_EQ(s.PlayerRobot_Wings->texture, s.EagleSkin[2].bodyTexture3) << "the last skin put on writes it";
    // The setting's own record has to agree with the ids held by the updater, which shows that the
    // skins were put on as worn and not just shown.
    EXPECT_EQ(
        (std::vector{s.Robot_equippedSkinIndex, s.Lirra_equippedSkinIndex, s.Car_equippedSkinIndex,
                     s.Panther_equippedSkinIndex, s.Crocodile_equippedSkinIndex, s.Eagle_equippedSkinIndex}),
        (std::vector{1, 2, 1, -1, -1, 2}));
}

TEST_F(Wardrobe, AMaskIdShowsThatMaskAloneAndAnUnknownOrEmptyOneNone) {
    preview->EnableMaskByID("MSK1");
    EXPECT_EQ(Shown(*preview), (std::vector{false, true}));
    preview->EnableMaskByID("MSK0");
    EXPECT_EQ(Shown(*preview), (std::vector{true, false}));
    preview->EnableMaskByID("MSK9");
    EXPECT_EQ(Shown(*preview), (std::vector{false, false}));

    preview->EnableMaskByID("MSK1");
    // "MSK1" is still on show while the remembered id is emptied. The reset goes by the id, which
    // matches no prop, so it hides the mask instead of leaving it on.
    preview->equippedMaskID.clear();
    preview->ResetRobotMask();
    EXPECT_EQ(Shown(*preview), (std::vector{false, false}));
}

TEST_F(Wardrobe, TheShopShowsAnyMaskButRemembersOnlyAnOwnedAndEquippedOne) {
    // Two of the items share the id "MSK0" and differ in the equipped flag alone.
    ShopItem unowned = Item("MSK1", false, false), owned = Item("MSK0", true, false),
             worn = Item("MSK0", true, true);
    preview->EnableMaskByID(worn);
    preview->EnableMaskByID(unowned);
    EXPECT_EQ(Shown(*preview), (std::vector{false, true}));
    // The prop shown last is tracked even for a mask that is not owned, while equippedMaskID stays
    // with the worn one.
    EXPECT_EQ(preview->previousEnabledProp, preview->faceProps[1]);
    EXPECT_EQ(preview->equippedMaskID, "MSK0");
    preview->EnableMaskByID(owned);
    EXPECT_EQ(preview->equippedMaskID, "MSK0");

    // Closing the shop puts the worn one back.
    preview->EnableMaskByID(unowned);
    preview->ResetSkinsAndMasks();
    EXPECT_EQ(Shown(*preview), (std::vector{true, false}));
}

TEST_F(Wardrobe, TheHeroWearsWhatTheShopWoreWhenItStarts) {
    // Set before Hero() is called, since these are the values the hero reads as it starts.
    preview->equippedMaskID = "MSK1";
    preview->equippedSkinID = 2;
    preview->equippedPantherSkinID = 1;
    MaskAndSkinUpdater& hero = Hero();

    // The hero enters itself in the shop as it starts; the test does not set this link.
    EXPECT_EQ(KavrinShop::Instance->GPMaskAndMatUpdater.Ptr(), &hero);
    EXPECT_EQ(hero.materialUpdater, setting);
    EXPECT_EQ(Shown(hero), (std::vector{false, true}));
    EXPECT_EQ(Robot(), On(setting->RobotSkin[2]));
    EXPECT_EQ(setting->Panther_m->texture, setting->PantherSkin[1].bodyTexture);
    EXPECT_EQ(hero.previousEnabledProp, hero.faceProps[1]) << "its own prop told it that it was shown";
}

TEST_F(Wardrobe, TheHeroTriesOnOnlyOwnedMasksAndTakesOffTheLastOneShownAnywhere) {
    MaskAndSkinUpdater& hero = Hero();
    ShopItem unowned = Item("MSK1", false, false), owned = Item("MSK0", true, false);

    // With no mask shown so far there is no previous prop to take off, and the event must cope
    // with that.
    KavrinShop::unequipMaskEvent.Raise();
    EXPECT_EQ(Shown(hero), (std::vector{false, false})) << "nothing was ever shown";

    KavrinShop::changeMaskEvent.Raise(owned);
    EXPECT_EQ(Shown(hero), (std::vector{true, false}));
    KavrinShop::changeMaskEvent.Raise(unowned);
    EXPECT_EQ(Shown(hero), (std::vector{false, false})) << "an unowned mask hides the hero's";

    KavrinShop::changeMaskEvent.Raise(owned);
    preview->EnableMaskByID(owned);
    // The news that a prop was shown reaches the hero from the preview's head as well, so
    // previousEnabledProp may point to a prop that is not its own. The unequip event must still
    // hide the mask on the hero's head.
    EXPECT_EQ(hero.previousEnabledProp, preview->faceProps[0]) << "the preview's prop was shown last";
    KavrinShop::unequipMaskEvent.Raise();
    EXPECT_EQ(Shown(hero), (std::vector{false, false}));
    EXPECT_EQ(Shown(*preview), (std::vector{true, false})) << "the preview keeps showing it";

    // A disabled hero no longer follows the shop's events, so an owned mask that would have been
    // shown above now changes nothing.
    hero.Disable();
    KavrinShop::changeMaskEvent.Raise(owned);
    EXPECT_EQ(Shown(hero), (std::vector{false, false}));
}

// Lirra wears no skin here, and its missing skin must not undress the robot as the shop closes.
TEST_F(Wardrobe, ARobotSkinTriedOnDuringPlayComesOffWhenTheShopCloses) {
    // The robot wears skin 1 and the car skin 2. The other forms stay at -1.
    preview->equippedSkinID = 1;
    preview->equippedTruckSkinID = 2;
    MaskAndSkinUpdater& hero = Hero();
    ShopItem unowned = Item("RS2", false, false);

    KavrinShop::shopEnabledEvent.Raise(true);
    KavrinShop::updateMaterialEvent.Raise(unowned, 2);
    // The hero hears of the skin through the event, while the preview is called directly. Both
    // write to the same materials.
    preview->UpdateMaterialByID(unowned, 2);
    EXPECT_EQ(Robot(), On(setting->RobotSkin[2]));
    // The current id follows what is tried on, and the equipped id stays at 1 because the item is
    // neither owned nor equipped. That difference is what makes going back possible.
    EXPECT_EQ(hero.currentSkinID, 2);
    EXPECT_EQ(hero.equippedSkinID, 1);
    preview->UpdateTruckMaterialByID(unowned, 0);
    EXPECT_EQ(setting->Car_m->texture, setting->CarSkin[0].bodyTexture);

    KavrinShop::shopEnabledEvent.Raise(false);
    EXPECT_EQ(Robot(), On(setting->RobotSkin[1]));
    EXPECT_EQ(setting->Car_m->texture, setting->CarSkin[2].bodyTexture);
    // A second reset, this time by the preview, has to end in the same look as the hero's.
    preview->ResetSkinsAndMasks();
    EXPECT_EQ(Robot(), On(setting->RobotSkin[1]));
    EXPECT_EQ(setting->Car_equippedSkinIndex, 2);

    // Taking the robot's skin off in the shop takes it off the hero too.
    KavrinShop::unequipSkin.Raise();
    // Unlike the other forms, the robot does not keep its last picture here but returns to its
    // default look.
    EXPECT_EQ(hero.equippedSkinID, -1);
    EXPECT_EQ(Robot(), On(setting->PlayerRobot_Default_Skin_Body));
}

TEST_F(Wardrobe, AFormSkinShownByTheShopTellsTheHeroLirrasSkin) {
    MaskAndSkinUpdater& hero = Hero();
    std::vector<std::pair<int, int>> told;
    // The component only serves as the owner of the subscription; nothing about its being a face
    // prop matters.
    auto& listener = AddObject("Listener").Add<FacePropObject>();
    MaskAndSkinUpdater::bikeMatChangedEvent.Add(listener, [&](const EquippedSkinIds& ids) {
        told.emplace_back(ids.currentBikeSkinID, ids.equippedBikeSkinID);
    });

    ShopItem worn = Item("V1", true, true), tried = Item("PN2", false, false);
    preview->UpdateBikeMaterialByID(worn, 1);
    preview->UpdatePantherMaterialByID(tried, 2);
    // The panther's update is announced too, but with Lirra's ids, so the same pair {1, 1} arrives
    // twice and the panther's index 2 is not in it.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}}));
    // The hero was not called, so it can have these ids only from the event.
    EXPECT_EQ(hero.currentBikeSkinID, 1);
    EXPECT_EQ(hero.equippedBikeSkinID, 1);
    EXPECT_EQ(preview->equippedPantherSkinID, -1);
    EXPECT_EQ(preview->currentPantherSkinID, 2);

    // The hero's own does not announce anything.
    hero.UpdateTruckMaterialByID(tried, 1);
    EXPECT_EQ(told.size(), 2u);
}

}  // namespace
