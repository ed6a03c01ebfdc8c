#include "content/shop/showroom.h"

#include <algorithm>
#include <string>

#include "character/buttons/change_ik_based_on_equipped_weapon.h"
#include "combat/weapons/character_inventory.h"
#include "content/clips/animals/crocodile_clips.h"
#include "content/clips/animals/lirra_clips.h"
#include "content/clips/quadruped/beasts.h"
#include "content/clips/shop/shop_poses.h"
#include "content/clips/winged/dragon.h"
#include "content/combat/arsenal.h"
#include "content/shop/showroom_stage.h"
#include "content/wardrobe/wardrobe.h"
#include "core/layers.h"
#include "frontend/shop/character_rotator.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "frontend/wardrobe/material_setting.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/framing.h"
#include "platform/render/model.h"

using KVShop::ShopUI;
using namespace showroom;

namespace {

// How the models stand to the camera: turned a little to their right, so that both the face and the side
// read.
constexpr float ModelYaw = -25;
// An unhurried swipe across half the screen turns the model about half round; a flick, which the rotator
// reads at no more than its full speed, a sixth.
constexpr float SwipeDegrees = 50;
constexpr float SwipeEaseSeconds = .6f;

// Plays `clip` on the spot, in real time, for a model that is only on show.
Animator& ShowOff(Object& actor, const ClipPtr& clip, float speed = 1) {
    auto& animator = actor.Add<Animator>(Playing(clip));
    animator.Clock = Time::Base::Real;
    animator.ApplyRootMotion = false;
    animator.Speed = speed;
    animator.IgnoreUnboundEvents();
    return animator;
}

Ref<Object> AddRobot(Object& turntable, Object& shopObject, KavrinShop& shop) {
    Object& robot = turntable.AddChild("Robot");
    wardrobe::AddSkinnedRobot(robot);

    auto& animator = robot.Add<Animator>(controllers::ShopRobot());
    animator.Clock = Time::Base::Real;
    animator.ApplyRootMotion = false;
    animator.IgnoreUnboundEvents();

    auto& inventory = robot.Add<Zorvik::CharacterInventory>();
    inventory.isShopInventory = true;
    inventory.weapons = AddArsenal(*robot.Find(bones::RightHand));
    robot.Add<Zorvik::ChangeIKBasedOnEquippedWeapon>();

    auto& updater = robot.Add<MaskAndSkinUpdater>();
    updater.isShopUpdater = true;
    updater.materialUpdater = shopObject.Get<MaterialSetting>();
    wardrobe::AddFaceProps(*robot.Find(bones::Head), updater);

    ShopUI& ui = shop.shopUI;
    ui.player = robot;
    ui.robotAnimator = animator;
    ui.inventory = inventory;
    ui.maskAndMatUpdater = updater;
    return robot;
}

// Where the face pose looks, above the stage's floor: a little above the robot's head's joint.
float FaceHeight(const Object& stage, const Object& robot) {
    return robot.Find(bones::Head)->Position().y - stage.Position().y + FaceLookAbove;
}

// A form on show: its model, how it is turned to the camera, what it plays while it waits, and where the
// shop finds it.
struct FormOnShow {
    const char* name;
    void (*dress)(Object&);
    float yaw;
    ClipPtr idle;  // none for one that stands still
    float pace;
    Ref<Object> ShopUI::*slot;
};

// A form stands small on a floating pad, its middle at the height of the robot's face, where the camera's
// face pose frames it: the forms are shown only with their skins, and the skins only in that pose.
Object& AddForm(Object& turntable, const FormOnShow& show, float faceHeight) {
    Object& form = turntable.AddHiddenChild(show.name);
    Object& figure = form.AddChild("Figure").SetLocalEuler({0, show.yaw, 0});
    show.dress(figure);
    const Bounds box = BoundsOfTree(figure);
    const Vec3 size = box.Size();
    const float scale = FormSpan / std::max({size.x, size.y, size.z, .01f});
    const Vec3 centre = figure.PointToLocal(box.Center());
    const float bottom = box.Center().y - size.y / 2 - figure.Position().y;
    const float padHeight = faceHeight - FormPadBelowFace - size.y * scale / 2;
    figure.SetLocalScale(Vec3(scale));
    figure.SetLocalPosition({-centre.x * scale, padHeight - bottom * scale, -centre.z * scale});
    if (show.idle) ShowOff(figure, show.idle, show.pace);

    Object& pad = form.AddChild("Pad").SetLocalPosition({0, padHeight, 0});
    pad.Add<Model>(FormPad());
    pad.Add<BoxCollider>(Vec3(FormPadRadius * 2, .04f, FormPadRadius * 2), Vec3(0, -.02f, 0));
    return form;
}

void AddForms(Object& turntable, ShopUI& ui, float faceHeight) {
    const FormOnShow forms[] = {
        {"Lirra", wardrobe::AddSkinnedLirra, -60, creatures::LirraClips().idle, 1, &ShopUI::Lirra},
        // Wheels still: the car only stands and shines.
        {"Car", wardrobe::AddSkinnedCar, -40, nullptr, 1, &ShopUI::Car},
        {"Panther", wardrobe::AddSkinnedPanther, -60, creatures::PantherClips().idle, 1, &ShopUI::Panther},
        {"Crocodile", wardrobe::AddSkinnedCrocodile, -55, creatures::CrocodileClips().idle, 1,
         &ShopUI::Crocodile},
        // A slow beat of the wings, as if it had just come down.
        {"Eagle", wardrobe::AddSkinnedEagle, -35, clips::DragonHover(), .45f, &ShopUI::Eagle},
    };
    for (const FormOnShow& show : forms) ui.*show.slot = AddForm(turntable, show, faceHeight);
}

// The body pose frames the robot from its feet up, the face pose its head and mask, a little from above.
void AddCamera(Object& stage, float faceHeight, ShopUI& ui) {
    Object& body = stage.AddChild("BodyPose").SetLocalPosition(BodyEye);
    body.LookAt(stage.PointToWorld(BodyLook));
    const Vec3 faceLook{0, faceHeight, 0};
    Object& face = stage.AddChild("FacePose").SetLocalPosition(faceLook + FaceEyeOffset);
    face.LookAt(stage.PointToWorld(faceLook));

    Object& eye = stage.AddChild("ShowroomCamera").SetWorldPose(body.WorldPose());
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = FieldOfView;
    camera.NearClip = .1f;
    camera.FarClip = 40;
    camera.Mask = LayerMask{layers::Showroom};
    // Over the scene's own camera and under the shop's panels, which are drawn after every camera.
    camera.Order = 50;
    camera.CanBeMain = false;
    camera.Behind = Backdrop::Color;
    camera.Background = BackdropBase;
    camera.OwnSky = StudioSky(StudioLight(camera));

    ui.cameraTransform = eye;
    ui.camDefaultPosition = body;
    ui.camFacePosition = face;
}

}  // namespace

Showroom AddShowroom(Object& shopObject, KVShop::KavrinShop& shop) {
    wardrobe::AddMaterialSetting(shopObject);
    Object& stage = shopObject.AddChild("Showroom").SetLayer(layers::Showroom);
    stage.SetPosition(StagePlace);
    Showroom made{.stage = stage};
    AddStudio(stage);
    made.stageAnimator = AddMoods(stage);

    Object& turntable = stage.AddChild("Turntable").SetLocalEuler({0, ModelYaw, 0});
    turntable.Add<Model>(TurntableDisc());
    turntable.Add<BoxCollider>(Vec3(TurntableRadius * 2, TurntableHeight, TurntableRadius * 2),
                               Vec3(0, TurntableHeight / 2, 0));
    auto& rotator = turntable.Add<CharacterRotator>();
    rotator.speed = SwipeDegrees;
    rotator.decelerationSpeed = SwipeEaseSeconds;
    rotator.yEulerOnEnable = ModelYaw;
    made.rotator = rotator;

    const Ref<Object> robot = AddRobot(turntable, shopObject, shop);
    ShopUI& ui = shop.shopUI;
    const float faceHeight = FaceHeight(stage, *robot);
    AddForms(turntable, ui, faceHeight);
    AddCamera(stage, faceHeight, ui);

    made.selectEffect = stage.AddHiddenChild("ItemsSelect_VFX", SelectionSparkle);
    Object& burstPoint = stage.AddChild("PurchasedParticlesPoint").SetLocalPosition(PurchaseBurstPlace);
    ui.particlesInstantiatePoint = burstPoint;
    ui.purchasedParticles = PurchaseBurst();
    ui.othershopRelatedObjects.push_back(stage);

    shop.characterRotator = rotator;
    shop.ItemsSelect_VFX = made.selectEffect;
    shop.Anim1 = made.stageAnimator;
    stage.Hide();
    return made;
}
