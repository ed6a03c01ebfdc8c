// The robot form: its body, model and clips, the hub with every ability it has so far, the rope at its hand,
// the wall sensors, the camera that follows it and the phone's cameras for a call.
#include "character/buttons/handle_game_play_buttons.h"
#include "character/buttons/inventory_game_play_ui_updater.h"
#include "character/camera/camera_values.h"
#include "character/camera/robot_camera_controller.h"
#include "character/forms/players.h"
#include "character/health/health.h"
#include "character/hub/robot_controller.h"
#include "character/input/character_input.h"
#include "character/movement/airborne_ability.h"
#include "character/movement/check_grounded.h"
#include "character/movement/flying_ability.h"
#include "character/movement/free_movement_ability.h"
#include "character/movement/jump_ability.h"
#include "character/movement/player_is_grounded_check.h"
#include "character/movement/strafe_movement_ability.h"
#include "character/rope/climbing_sensors.h"
#include "character/rope/flying_rope_animation.h"
#include "character/rope/rope.h"
#include "character/rope/rope_climbing_ability.h"
#include "combat/specials/beams/attraction_attack.h"
#include "combat/specials/elements/charge_sliders.h"
#include "combat/specials/elements/run_mizzile_attack.h"
#include "combat/specials/elements/tornado_ability.h"
#include "combat/specials/elements/weather_change_effect.h"
#include "content/city/city_plan.h"
#include "content/clips/hero/robot_controller.h"
#include "content/effects/energy.h"
#include "content/effects/impacts.h"
#include "content/effects/scan_light.h"
#include "content/models/characters/robot.h"
#include "content/palette.h"
#include "content/scenes/city/city_scene.h"
#include "content/scenes/city/form_rig.h"
#include "content/scenes/city/hero_kit.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/play/screens_away.h"
#include "content/screens/theme/labels.h"
#include "content/wardrobe/wardrobe.h"
#include "core/layers.h"
#include "core/tags.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/camera_rig.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using namespace Zorvik;

namespace {

// A block (80 m) in about two seconds, as the rope's pull feels right at.
constexpr float RopeForce = 2400;
// Metres a second in free flight, and up or down.
constexpr float FlightSpeed = 16;
// Above 10, or the ground check holds the robot down as it lifts off.
constexpr float ClimbSpeed = 12;
constexpr float PivotHeight = 1.5f;
// Long enough that a jump reads as one, short enough that a climb never leaves the robot behind.
constexpr float CameraHeightFollow = .12f;
// What the rope catches, flies to and climbs: no lamps, trees or benches, which would stop a flight at a
// tower behind them and leave the robot hanging off a lamp post.
const LayerMask RopeHolds{layers::Ground, layers::Buildings, layers::Characters};

// The climb over a roof's edge is no custom action: that would make the robot strafe, and the camera would
// dive to the shoulder and out again while it hauls itself up. The tween carries it over anyway.
controllers::RobotCallBacks MovementCallBacks() {
    return {
        .glidingCompleted = [] { return std::make_unique<GlidingCompleted>(); },
        .flyingRopeAnimation = [] { return std::make_unique<FlyingRopeAnimation>(); },
    };
}

// A streak behind the body, shown while something lasts: a sprint, a glide.
Object& AddStreak(Object& rig, const char* name, const char* bone, Color color, float width) {
    return rig.Find(bone)->AddHiddenChild(name, effects::MotionTrail(color, width, .3f));
}

// Two thin lines off the shoulders. One broad streak from the hips, seen from behind, was a glowing slab
// between the legs.
Object& AddSprintStreaks(Object& rig) {
    Object& streaks = rig.Find(bones::Chest)->AddHiddenChild("SprintStreak");
    for (float side : {-1.f, 1.f}) {
        streaks.AddChild("Streak", effects::MotionTrail(palette::Cyan, .1f, .25f))
            .SetLocalPosition(models::RobotShoulder * Vec3(side, 1, 1));
    }
    return streaks;
}

// The two jets of the pack on its back, which burn while the robot flies.
std::vector<Ref<Object>> AddJets(Object& rig) {
    std::vector<Ref<Object>> jets;
    for (float side : {-1.f, 1.f}) {
        Object& jet = rig.Find(bones::Chest)->AddHiddenChild("Jet", effects::JetFlame);
        jet.SetLocalPose({models::RobotJet * Vec3(side, 1, 1), Euler(100, 0, 0)}).SetLocalScale(Vec3(.45f));
        jet.AddChild("Trail", effects::MotionTrail(palette::Cyan, .08f, .1f));
        jets.push_back(jet);
    }
    return jets;
}

// The line from the right hand, shot at the anchor.
Rope& AddRopeLine(Object& rig) {
    Object& line = rig.AddChild("RopeLine");
    line.Add<LineRenderer>(
        RibbonStyle{.material = MakeMaterial({.color = palette::Cyan, .lit = false}), .width = .06f});
    line.Add<AudioSource>(AudioClip("whoosh"));
    auto& rope = line.Add<Rope>();
    rope.HookPlaceholder = rig.Find(bones::RightHand);
    return rope;
}

ClimbingSensors& AddWallSensors(Object& rig, const RopeClimbingAbility& rope) {
    auto& sensors = rig.Add<ClimbingSensors>();
    sensors.TopPoint = rig.AddChild("WallSensorTop").SetLocalPosition({0, 1.8f, .3f});
    sensors.BottomPoint = rig.AddChild("WallSensorBottom").SetLocalPosition({0, .9f, .3f});
    sensors.playerTransform = rig;
    sensors.HookLayerMask = rope.ropeLayerMask;
    return sensors;
}

// Every ability that the robot has so far, in the order that they see each other's flags.
void AddAbilities(Object& rig, RobotController& hub, const PlayScreens& screens) {
    auto& ground = rig.Add<CheckGrounded>();
    ground.groundedLayerMask = layers::Walkable;
    auto& running = rig.Add<FreeMovementAbility>();
    running.sprintParticles = AddSprintStreaks(rig);
    auto& strafing = rig.Add<StrafeMovementAbility>();
    auto& jumping = rig.Add<JumpAbility>();
    auto& falling = rig.Add<AirborneAbility>();
    falling.groundCheckLayerMask = layers::Walkable;
    falling.particles = AddStreak(rig, "GlideStreak", bones::Chest, palette::White.WithAlpha(.5f), .35f);
    auto& flying = rig.Add<FlyingAbility>();
    flying.flyingMovementSpeed = FlightSpeed;
    flying.upDownSpeed = ClimbSpeed;
    flying.buttonToTurnOn = screens.robot.shownWhileFlying;
    for (const Ref<Object>& jet : AddJets(rig)) flying.buttonToTurnOn.push_back(jet);
    flying.buttonToTurnOff = screens.robot.shownOnGround;
    auto& rope = rig.Add<RopeClimbingAbility>();
    rope.ropeForce = RopeForce;
    rope.ropeLayerMask = RopeHolds;
    rope.actualRope = AddRopeLine(rig);
    rope.climbingSensor = AddWallSensors(rig, rope);
    auto& spare = rig.Add<WebThrowAbility>();
    hub.allAbilities = {ground, rope, strafing, running, jumping, falling, flying, spare};
}

// The fighting families come after the movement, each adding its call-backs to the animator's list.
void AddFightingKit(Object& rig, RobotController& hub, const PlayScreens& screens,
                    controllers::RobotCallBacks& callBacks) {
    using Family = Abilities (*)(Object&, const PlayScreens&, controllers::RobotCallBacks&);
    const std::vector<Family> families = {AddGuns, AddFists, AddAreaAttacks, AddBeams, AddElements};
    for (Family family : families)
        for (const Ref<CharacterAbility>& ability : family(rig, screens, callBacks))
            hub.allAbilities.push_back(ability);
}

// The buttons that follow what the robot does: the attacks only where they could start, the rope only at
// something that it holds on to.
void AddHeadsUpButtons(Object& rig, const PlayScreens& screens) {
    auto& buttons = rig.Add<HandleGamePlayButtons>();
    buttons.abilitiesButtons = {screens.attacks.groundSwitcher};
    buttons.flyingButton = {screens.attacks.flightSwitcher};
    buttons.ropeButton = screens.robot.rope->Self();
    buttons.ropeLayerMask = RopeHolds;
}

// The fighting kit's parts that the screens show or press: the weapon's pictures, the charges' gauges, and
// the button that ends the tornado form. The attacks that take their own button out of play while they last:
// the ground fan's, where they start.
void HandAttackButtons(Object& rig, const AttackFan& fan) {
    const auto image = [&](std::string_view button) { return fan.Find(button)->Self().Get<Image>(); };
    rig.Get<AttractionAttack>()->AttrectionEffect = image("AttractionAttackInput");
    rig.Get<RunMizzileAttack>()->EffectButton = image("RunMizzileAttackInput");
    rig.Get<WeatherChangeEffect>()->EffectButton = image("WeatherEffectInput");
}

void HandFightingControls(Object& rig, RobotController& hub, const PlayScreens& screens) {
    auto& icons = rig.Add<InventoryGamePlayUIUpdater>();
    icons.combatSprite = screens.weapons.fists;
    icons.weaponIcon = {screens.weapons.icon, theme::IconOf(screens.robot.fire->Self())};
    hub.onInit.Bind(icons, &InventoryGamePlayUIUpdater::OnInit);
    rig.Get<FireTorchUIUpdater>()->slider = screens.charges.fireTorch;
    rig.Get<TornadoUIUpdater>()->slider = screens.charges.tornado;
    rig.Get<TornadoAbility>()->buttonToTurnOn = {screens.attacks.endTornado->Self()};
    HandAttackButtons(rig, screens.attacks);
}

RobotController& AddHub(Object& rig, Object& camera) {
    auto& hub = rig.Add<RobotController>();
    hub.mTransform = rig;
    hub.mRidibody = rig.Add<Rigidbody>(1.f).SetConstraints(Freeze::Rotation);
    hub.playerHealth = rig.Add<Health>();
    hub.cameraTrans = camera;
    // It plays only where a glide ends, after a fall from a height: a puff of dust alone looked like a hop.
    hub.particle = rig.AddHiddenChild("Landing", effects::HardLanding);
    return hub;
}

// Built once every family has put its call-backs in the list.
void AddAnimator(Object& rig, RobotController& hub, const controllers::RobotCallBacks& callBacks) {
    hub.mAnimator = rig.Add<Animator>(controllers::Robot(callBacks));
    hub.mAnimator->On("RunSound").Bind(hub, &RobotController::RunSound);
    hub.mAnimator->On("Play_JumbSound").Bind(hub, &RobotController::Play_JumbSound);
}

void AddFeet(Object& rig) {
    Object& feet = rig.AddChild("Feet").SetLayer(layers::Zone);
    feet.Add<SphereCollider>(.3f).MakeTrigger(layers::Zone);
    feet.Add<PlayerIsGroundedCheck>();
}

void AddCamera(Object& eye, Object& rig, RobotController& hub) {
    // The story's pans and the first visit's tour look through it; it is on only while one of their cameras
    // is, since it would otherwise take the view back from the abilities that move the camera.
    auto& lens = eye.Add<CameraRig>();
    lens.BlendTime = 1;
    lens.Disable();
    auto& follow = eye.Add<RobotCameraController>();
    follow.target = rig;
    follow.kavrin = hub;
    follow.cameraValues = HeroCameraValues();
    // Starts where it will stay, rather than zooming out from the shoulder as the game begins.
    follow.defaultDistance = follow.cameraValues.normalZ;
    follow.height = follow.cameraValues.normalY;
    follow.offSetPlayerPivot = PivotHeight;
    follow.heightFollowTime = CameraHeightFollow;
    follow.cullingLayer = layers::CameraBlockers;
}

}  // namespace

PlayersData BuildRobotRig(const FormRigParts& parts) {
    const PlayScreens& screens = parts.screens;
    Object& rig = AddFormRig("Robot");
    wardrobe::AddSkinnedRobot(rig);
    // What the player wears, from the shop; it follows the shop while it is open.
    wardrobe::AddFaceProps(*rig.Find(bones::Head), rig.Add<MaskAndSkinUpdater>());
    rig.Add<CapsuleCollider>(.4f, 1.9f, Vec3(0, .95f, 0)).SetFriction(0);
    Object& eye = AddFormCamera("RobotCamera");
    RobotController& hub = AddHub(rig, eye);
    AddAbilities(rig, hub, screens);
    controllers::RobotCallBacks callBacks = MovementCallBacks();
    AddFightingKit(rig, hub, screens, callBacks);
    AddAnimator(rig, hub, callBacks);
    AddFeet(rig);
    AddCamera(eye, rig, hub);
    AddHeadsUpButtons(rig, screens);
    HandFightingControls(rig, hub, screens);

    auto& input = rig.Add<CharacterInput>();
    input.playerController = hub;
    input.camTrans = eye;
    input.kavrinCamera = eye.Get<RobotCameraController>();
    PlayersData record{.PlayerName = "Robot", .PlayerModel = rig, .PlayerCamera = eye};
    const Vec3 face = rig.PointToLocal(rig.Find(bones::Head)->Position()) + models::RobotFace;
    // At the chest rather than the face, as the robot's visor is high on its head.
    ShareFormParts(parts, rig, face - Vec3(0, .25f, 0), record);
    record.PlayerControles = parts.screens.robot.root;
    record.ScanObject = rig.AddHiddenChild("Scan", effects::ScanLight(1.9f));
    record.ScanTime = effects::ScanSeconds;
    return record;
}
