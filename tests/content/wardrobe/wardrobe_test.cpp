// The skins and masks as the player sees them: a skin repaints the robot where its livery says and leaves
// its jet pack be, and a mask sits on its face. Set LIRRA_PICTURES to a folder to keep the pictures.
#include "content/wardrobe/wardrobe.h"

#include "content/clips/humanoid/locomotion.h"
#include "content/models/characters/robot.h"
#include "content/models/creatures/crocodile.h"
#include "content/models/creatures/lirra.h"
#include "content/models/creatures/panther.h"
#include "content/models/creatures/robot_eagle.h"
#include "content/models/vehicles/hero_car.h"
#include "content/skies.h"
#include "frontend/wardrobe/face_prop_object.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "frontend/wardrobe/material_setting.h"
#include "platform/animation/bone_names.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

using wardrobe::Form;

TEST(WardrobeLooks, EveryFormHasItsSkinsWithSkinZeroItsOwnLookAndFourMasks) {
    const struct {
        Form form;
        size_t count;
    } forms[] = {{Form::Robot, 4},   {Form::Lirra, 3},     {Form::Car, 3},
                 {Form::Panther, 3}, {Form::Crocodile, 3}, {Form::Eagle, 3}};
    for (const auto& [form, count] : forms) {
        SCOPED_TRACE(static_cast<int>(form));
        const auto skins = wardrobe::SkinsOf(form);
        // Stops at the first form with a wrong count; the trace above reports that form's number.
        ASSERT_EQ(skins.size(), count);
        // Bold schemes: no two skins of a form share their main colour.
        for (size_t a = 0; a < skins.size(); ++a)
            for (size_t b = a + 1; b < skins.size(); ++b)
                EXPECT_NE(skins[a].livery.main, skins[b].livery.main);
    }
    // Skin zero has to keep the main colour of the hero's own livery, so choosing it gives back
    // the usual look.
    EXPECT_EQ(wardrobe::SkinsOf(Form::Robot)[0].livery.main, liveries::Hero.main);
    ASSERT_EQ(wardrobe::Masks().size(), 4u);
    EXPECT_EQ(wardrobe::MaskId(3), "MSK3");
}

// One robot in a frozen pose before a fixed camera. Because nothing moves between pictures, the
// same point in the world can be compared from one picture to the next, and a difference comes
// from the skin or mask.
class WardrobePictures : public PictureTest {
protected:
    WardrobePictures() {
        Restart({.screenSize = {400, 600}});
        AddObject("Sky").Add<Atmosphere>().Sky = skies::Day;
        camera = AddObject("Camera").SetPosition({0, 1.5f, 3.2f}).LookAt({0, 1.3f, 0}).Add<Camera>();
        camera->FieldOfView = 40;
        robot = AddObject("Robot").SetLocalEuler({0, 0, 0});
        wardrobe::AddSkinnedRobot(*robot);
        // Held at time 0 of the idle clip; a playing clip would carry the chest and thigh away
        // from the fixed points that the test samples.
        FreezeAt(*robot, clips::Idle(), 0);
        Object& shop = AddObject("Shop");
        wardrobe::AddMaterialSetting(shop);
        setting = shop.Get<MaterialSetting>();
        updater = robot->Add<MaskAndSkinUpdater>();
        updater->isShopUpdater = true;
        // Joins the masks' updater to the same setting that the test uses to change skins.
        updater->materialUpdater = setting;
        wardrobe::AddFaceProps(*robot->Find(bones::Head), *updater);
        Step(2);
    }

    // Projects a point in the world to the screen and reads the pixel there. It gives the colour
    // of whatever is drawn in front at that pixel, so points should lie at or just before the
    // surface meant.
    Color At(Vec3 point) { return PixelAt(Vec2(camera->WorldToScreen(point))); }
    // Worked out from the head bone at each call, then pushed .1 along z towards the camera, which
    // stands at z 3.2.
    Vec3 Face() const { return robot->Find(bones::Head)->Position() + models::RobotFace + Vec3(0, 0, .1f); }

    Ref<Camera> camera;
    Ref<Object> robot;
    Ref<MaterialSetting> setting;
    Ref<MaskAndSkinUpdater> updater;
};

// How far red stands above the mean of green and blue. Any grey or white gives 0, (.8, .2, .2)
// gives .6 and pure blue gives -.5, which is why the checks for white plates take the absolute
// value.
float Redness(Color c) { return c.r - (c.g + c.b) / 2; }

// The steps build on each other: the classic look, then the lava skin, then a mask over that skin.
// Each change is followed by a step and a new picture before any pixel is read.
TEST_F(WardrobePictures, ASkinRepaintsTheRobotsPlatesAndAMaskCoversItsFace) {
    const Vec3 chest{.21f, 1.42f, .25f}, thigh{.15f, .7f, .2f};
    TakePicture();
    // Kept as values now, since later pictures replace this one and the checks below still need
    // the colours from before the change.
    const Color classicChest = At(chest), classicThigh = At(thigh), bareFace = At(Face());
    KeepIfAsked(picture, "LIRRA_PICTURES", "robot-classic");
    EXPECT_LT(std::abs(Redness(classicChest)), .1f) << "white plates";

    setting->UpdateMaterialByIndex(2, false);  // lava: red plates
    Step();
    TakePicture();
    KeepIfAsked(picture, "LIRRA_PICTURES", "robot-lava");
    EXPECT_GT(Redness(At(chest)), .3f);
    EXPECT_GT(Redness(At(thigh)), .3f);
    // This is the colour saved from the first picture: the thigh was not red before, so the red
    // found above came from the skin.
    EXPECT_LT(std::abs(Redness(classicThigh)), .1f);

    updater->EnableMaskByID(wardrobe::MaskId(3));  // the violet wrestler's mask
    Step();
    TakePicture();
    KeepIfAsked(picture, "LIRRA_PICTURES", "robot-masked");
    const Color masked = At(Face());
    EXPECT_GT(masked.b - masked.g, .15f) << "violet";
    // Violet alone could have been the face's own colour, so the pixel must also differ clearly
    // from the bare face.
    EXPECT_GT(glm::distance(masked.Channels(), bareFace.Channels()), .2f);
    EXPECT_GT(Redness(At(chest)), .3f) << "the skin stays";
}

// Contact sheets of every skin on its form and every mask, for the eye (see support/sheets.h); they go to the
// folder that WARDROBE_SHEETS names.
class WardrobeSheets : public SheetTest {
protected:
    WardrobeSheets() : SheetTest("WARDROBE_SHEETS", "wardrobe-sheets") {}
};

// Each form's skins in a row, as `dress` puts them on: the shop's order from the left.
template <class Dress>
void LayRow(Form form, float spacing, float yaw, Dress&& dress) {
    const auto skins = wardrobe::SkinsOf(form);
    for (size_t i = 0; i < skins.size(); ++i) {
        // The camera looks from the front, so the first is on the player's left.
        const float x = ((skins.size() - 1) / 2.f - i) * spacing;
        Object& actor = AddObject(skins[i].name).SetPosition({x, 0, 0}).SetLocalEuler({0, yaw, 0});
        dress(actor, skins[i].livery);
    }
}

// Each call adds one more model to the actor, so a form built from several parts calls it once for
// each.
void Worn(Object& actor, ModelData model) { actor.Add<Model>(std::move(model)); }

// The DISABLED_ prefix makes GoogleTest skip this unless disabled tests are asked for, so an
// ordinary run does not make the sheets.
TEST_F(WardrobeSheets, DISABLED_EverySkinOnItsForm) {
    Look({0, 1.6f, 8.5f}, {0, 1, 0}, 30);
    LayRow(Form::Robot, 1.5f, 25, [](Object& robot, const Livery& skin) {
        Worn(robot, models::RobotBody(skin));
        Worn(robot, models::RobotArms(skin));
        // The jet pack takes no livery, so it looks the same on every robot in the row.
        Worn(robot, models::RobotJetPack());
        FreezeAt(robot, clips::Idle(), 0);
    });
    Step(2);
    Save("robot-skins");

    const struct {
        const char* name;
        Form form;
        float spacing, yaw;
        Vec3 eye, at;
        // Builds the whole form from a livery as a single model. The robot needs three models and
        // a pose, so it is laid out separately above.
        ModelData (*model)(const Livery&);
    } forms[] = {
        {"lirra-skins", Form::Lirra, 2.2f, 60, {0, 2.2f, 9.5f}, {0, .6f, 0}, models::Lirra},
        {"car-skins", Form::Car, 2.8f, 35, {0, 4, 15}, {0, .5f, 0}, models::HeroCar},
        {"panther-skins", Form::Panther, 1.3f, 60, {0, 1.6f, 6}, {0, .5f, 0}, models::Panther},
        {"crocodile-skins", Form::Crocodile, 1.5f, 70, {0, 2.2f, 7}, {0, .3f, 0}, models::Crocodile},
        {"eagle-skins", Form::Eagle, 4.3f, 15, {0, 8.5f, 14.5f}, {0, .9f, 0}, models::RobotEagle},
    };
    for (const auto& form : forms) {
        Look(form.eye, form.at, 30);
        LayRow(form.form, form.spacing, form.yaw,
               [&](Object& actor, const Livery& skin) { Worn(actor, form.model(skin)); });
        Step(2);
        Save(form.name);
    }
}

TEST_F(WardrobeSheets, DISABLED_EveryMaskOnTheRobotsFace) {
    // Face on, and turned to show how far each stands out.
    for (const float yaw : {0.f, 55.f}) {
        Look({0, 1.8f, 4.6f}, {0, 1.7f, 0}, 30);
        // Signed, so that the subtraction in the position below can go negative for the places
        // right of the middle. Four masks stand at 1.425, .475, -.475 and -1.425.
        const int count = static_cast<int>(wardrobe::Masks().size());
        for (int place = 0; place < count; ++place) {
            Object& robot = AddObject(wardrobe::Masks()[place].name)
                                .SetPosition({((count - 1) / 2.f - place) * .95f, 0, 0})
                                .SetLocalEuler({0, yaw, 0});
            wardrobe::AddSkinnedRobot(robot);
            FreezeAt(robot, clips::Idle(), 0);
            auto& updater = robot.Add<MaskAndSkinUpdater>();
            // No material setting is attached here, as this sheet changes masks and leaves the
            // skin alone.
            updater.isShopUpdater = true;
            wardrobe::AddFaceProps(*robot.Find(bones::Head), updater);
            updater.EnableMaskByID(wardrobe::MaskId(place));
        }
        Step(2);
        // The exact comparison holds because yaw comes straight from the list above; each angle
        // needs its own name to get its own picture.
        Save(yaw == 0 ? "masks" : "masks-turned");
    }
}

}  // namespace
