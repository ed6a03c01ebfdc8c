// The hero in the city wears the run's shared materials on every form that has skins, and carries its masks
// on its head for its own updater to show.
#include "character/forms/transformation_animation_manager.h"
#include "content/wardrobe/wardrobe.h"
#include "frontend/wardrobe/face_prop_object.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "frontend/wardrobe/material_setting.h"
#include "platform/animation/bone_names.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

using HeroWardrobe = GameTest;

// Gathers one entry per model on the form's rig, in the order GetAll gives them, with repeats
// kept. Callers compare whole lists, so a model that is added, dropped or reordered shows up as a
// difference.
std::vector<MaterialPtr> MaterialsOf(Players form) {
    std::vector<MaterialPtr> materials;
    // PlayerData is indexed by the enum's number, so its entries must stay in the order of
    // Players.
    const Object& rig =
        *TransformationAnimationManager::Instance->PlayerData[static_cast<int>(form)].PlayerModel;
    for (const Ref<Model>& model : rig.GetAll<Model>()) materials.push_back(model->GetMaterial());
    return materials;
}

TEST_F(HeroWardrobe, EachSkinnedFormWearsTheSharedMaterialsAndTheRobotCarriesItsMasks) {
    Launch({.scene = "GamePlayMain"});
    const wardrobe::Materials& shared = wardrobe::SharedMaterials();
    using V = std::vector<MaterialPtr>;
    EXPECT_EQ(MaterialsOf(Players::Robot), (V{shared.robotBody, shared.robotArms, shared.robotWings}));
    EXPECT_EQ(MaterialsOf(Players::Lirra), (V{shared.lirraBody, shared.lirraLegs}));
    // Just the first model is compared, so the car's other models may wear something else. The
    // list must not be empty, since front() is called on it directly.
    EXPECT_EQ(MaterialsOf(Players::Car).front(), shared.car);
    EXPECT_EQ(MaterialsOf(Players::Panther), V{shared.panther});
    EXPECT_EQ(MaterialsOf(Players::Crocodile), V{shared.crocodile});
    EXPECT_EQ(MaterialsOf(Players::Eagel), V{shared.eagle});

    Object& robot =
        *TransformationAnimationManager::Instance->PlayerData[static_cast<int>(Players::Robot)].PlayerModel;
    const Ref<MaskAndSkinUpdater> hero = robot.Get<MaskAndSkinUpdater>();
    ASSERT_TRUE(hero);
    EXPECT_FALSE(hero->isShopUpdater);
    // A hard stop, because the checks further down index faceProps[2] directly.
    ASSERT_EQ(hero->faceProps.size(), wardrobe::Masks().size());
    for (const Ref<FacePropObject>& prop : hero->faceProps) {
        EXPECT_TRUE(prop->Self().IsWithin(*robot.Find(bones::Head)));
        EXPECT_FALSE(prop->Self().IsShown()) << prop->shopID;
    }
    // The id made from 2 has to switch on the prop at index 2, so props must be stored in the
    // order of the mask list.
    hero->EnableMaskByID(wardrobe::MaskId(2));
    game->Step();
    EXPECT_TRUE(hero->faceProps[2]->Self().IsActive());
    EXPECT_EQ(hero->previousEnabledProp, hero->faceProps[2]) << "the hero heard its mask go on";

    // In the lava skin, as a player who bought it would see the robot in the street.
    Object& shop = AddObject("Shop");
    wardrobe::AddMaterialSetting(shop);
    shop.Get<MaterialSetting>()->UpdateMaterialByIndex(2, true);
    // The skin is applied through a separate shop object, yet it lands on the shared body
    // material. That is the same pointer the robot's first model was found to wear above, so the
    // hero changes without being touched.
    EXPECT_EQ(shared.robotBody->texture, shop.Get<MaterialSetting>()->RobotSkin[2].bodyTexture2);
    Wait(.5s);
    KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", "hero-lava-samurai");
}

}  // namespace
