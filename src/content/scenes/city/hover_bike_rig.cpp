// The hover bike form: the robot riding the bike on the hover drive, with its thrusters, trails and sparks,
// an engine that sings with speed, stunts, wings to fly, a ram at its nose, and a chase camera.
#include "character/hover/bike_ram.h"
#include "character/hover/engine_controller.h"
#include "character/hover/player_input.h"
#include "character/hover/vehicle_avfx.h"
#include "character/hover/vehicle_movement.h"
#include "character/hover/wheel_rotation.h"
#include "content/clips/hero/hover_bike.h"
#include "content/effects/energy.h"
#include "content/effects/impacts.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/models/vehicles/hover_bike.h"
#include "content/palette.h"
#include "content/scenes/city/form_rig.h"
#include "content/screens/play/hover_bike_controls.h"
#include "content/screens/play/play_screens.h"
#include "content/wardrobe/wardrobe.h"
#include "core/layers.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/smooth_follow/smooth_follow.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "platform/ui/button.h"

namespace {

// The belly hangs this far under the rig's origin, which the drive holds `DriveHeight` over the road.
constexpr float BellyDrop = .45f;
// The body's origin then rides at 1.1 - .45 = .65 m over the road.
constexpr float DriveHeight = 1.1f;
// Metres a second: flat out, and where the light trails start.
constexpr float TopSpeed = 40;
constexpr float TrailSpeed = 14;
// Half the speed at which the light trails start, so a bike that shows its trails is well past it.
constexpr float RamSpeed = 7;
constexpr int RamDamage = 400;
// Shared by the engine and the ram's clang, so that both fade with distance alike.
constexpr Earshot Near{6, 60};
// Roofs count as ground to the drive, so the bike can hover over a building as it does over the
// street.
const LayerMask HoverOver{layers::Ground, layers::Buildings};

using PlayFunction = void (AudioSource::*)();
// Spelling out the member's type settles on the `Play` that takes no arguments, which is what
// `AddRam` binds to the ram's event.
constexpr PlayFunction Play = &AudioSource::Play;

// A short haze blown backwards from the turbine. At 18 puffs a second living .25 s each, four or
// five are alive at once, and each drifts under .4 m. They are simulated locally, so they stay
// with the bike instead of being left behind at speed.
void TurbineGlow(Object& object) {
    const ParticleRecipe glow{.look = effects::looks::Haze(),
                              .loop = true,
                              .rate = 18,
                              .emitter = Emitter::Cone(6).Along(-axis::Forward),
                              .local = true,
                              .life = .25f,
                              .speed = 1.5f,
                              .size = {.6f, .8f},
                              .color = palette::Cyan.WithAlpha(.5f),
                              .opacity = effects::curves::Fade};
    effects::AddEffect(object, {glow});
}

Object& AddRider(Object& chassis) {
    // The rider's origin is a hip's height below its hips, so lowering it by that much from the
    // saddle sets the hips on the saddle.
    const Vec3 seat = models::HoverBikeSaddle - Vec3(0, humanoid::HipHeight, 0);
    Object& rider = chassis.AddChild("Rider").SetLocalPosition(seat);
    // The robot rides in the skin that it wears.
    wardrobe::AddSkinnedRobot(rider);
    rider.Add<Animator>(controllers::HoverBikeRider());
    return rider;
}

// Builds the visible bike under the rig. The body starts with no children, so the chassis bone can
// be found only once the model and animator are on it. The rider hangs from that bone, and so
// leans and rolls with the bike's clips.
Object& AddBody(Object& rig) {
    Object& body = rig.AddChild("Body").SetLocalPosition({0, -BellyDrop, 0});
    body.Add<Model>(models::HoverBike());
    // The clips may not move the body along, or it would drift away from the rig that physics
    // carries.
    body.Add<Animator>(controllers::HoverBike()).ApplyRootMotion = false;
    AddRider(*body.Find(bones::BikeChassis));
    return body;
}

VehicleMovement& AddDrive(Object& rig, Object& body) {
    // The physics engine's own gravity is off, as the drive is given a pull of its own in
    // `hoverGravity` below.
    rig.Add<Rigidbody>(1.f).SetGravity(false).SetAngularDrag(3);
    // The box runs from .3 - .75 = -.45 to 1.05 m, so its underside lies level with the belly;
    // change it together with `BellyDrop`. Without friction it slides along a wall rather than
    // catching on it.
    rig.Add<BoxCollider>(Vec3(.9f, 1.5f, 2.7f), Vec3(0, .3f, 0)).SetFriction(0);
    auto& input = rig.Add<PlayerInput>();
    // The axes go by plain strings, so a misspelt name would still compile.
    input.movementAxisName = "Vertical";
    input.horizontalAxisName = "Horizontal";
    input.verticalAxisName = "UpDown";
    input.swipeHorizontalAxisName = "HorizontalSwipe";
    auto& drive = rig.Add<VehicleMovement>();
    drive.whatIsGround = HoverOver;
    drive.terminalVelocity = TopSpeed;
    // Here and in the next two lines one value goes to both the plain setting and its drive twin,
    // so the two start out equal.
    drive.hoverHeight = drive.driveHoverHeight = DriveHeight;
    drive.maxGroundDist = drive.driveMaxGroundDist = 4;
    drive.hoverGravity = drive.driveHoverGravity = 20;
    drive.VehicleBody = body;
    drive.isAnimatedBike = true;
    drive.BikeAnimator = body.Get<Animator>();
    auto& engine = rig.Add<AudioSource>(AudioClip("hover_engine")).LoopWhileEnabled();
    engine.Placed = Near;
    drive.EngineAudio = engine;
    drive.EngineMinVol = .45f;
    drive.EngineMaxVol = .9f;
    return drive;
}

// The wings, and a light trail from each tip, show while it flies.
void AddWings(Object& body, VehicleMovement& drive) {
    Object& wings = *body.Find(bones::BikeWings);
    for (float side : {-1.f, 1.f}) {
        // The tip is known in the body's space but the trail hangs from the wings' bone, so it is
        // placed through world space. From there it follows the bone, and it is hidden and shown
        // with the wings.
        wings.AddChild("WingTrail", effects::MotionTrail(palette::Cyan, .08f, .4f))
            .SetPosition(body.PointToWorld(models::HoverBikeWingTip * Vec3(side, 1, 1)));
    }
    wings.Hide();
    drive.Wings = wings;
}

// Clip, sparks and button are paired by index, so `controls.stunts` needs at least as many buttons
// as there are stunt clips, in the same order.
void AddStunts(Object& chassis, VehicleMovement& drive, const HoverBikeControls& controls) {
    for (size_t i = 0; i < std::size(hover_bike_clips::Stunts); ++i) {
        const std::string name = hover_bike_clips::Stunts[i];
        Object& sparks =
            chassis.AddHiddenChild("StuntSparks", effects::Sparks).SetLocalPosition({0, .3f, -1});
        chassis.AddHiddenChild("StuntWhoosh").Add<AudioSource>(AudioClip("hover_stunt")).PlayOnEnable = true;
        drive.StuntParticle.push_back(
            {.ParticleName = name, .Particles = {sparks}, .StuntAudioClip = "hover_stunt"});
        controls.stunts[i]->OnClick.Bind(drive, &VehicleMovement::PlayStuntOnBike, name);
    }
}

void AddSwitches(VehicleMovement& drive, const HoverBikeControls& controls) {
    drive.DriveButton = controls.drive->Self();
    drive.FlyButton = controls.fly->Self();
    drive.DriveControl = controls.driveControl;
    drive.FlyControl = controls.flyControl;
    controls.fly->OnClick.Bind(drive, &VehicleMovement::Fly);
    controls.drive->OnClick.Bind(drive, &VehicleMovement::Drive);
}

// Adds what is seen and heard of the speed. It must follow `AddDrive`, as it copies the engine's
// volumes from the drive.
void AddShow(Object& rig, Object& body, VehicleMovement& drive) {
    auto& show = rig.Add<VehicleAVFX>();
    // `side` mirrors the thruster's place across the bike, -1 for the left and 1 for the right;
    // the half turn points the flame the other way.
    const auto jet = [&](float side) -> Ref<ParticleSystem> {
        Object& flame = body.AddChild("Thruster", effects::JetFlame);
        flame.SetLocalPosition(models::HoverBikeThruster * Vec3(side, 1, 1)).SetLocalEuler({0, 180, 0});
        flame.SetLocalScale(Vec3(.5f));
        return flame.Get<ParticleSystem>();
    };
    show.engineThrusterL = jet(-1);
    show.engineThrusterR = jet(1);
    // One parent for the three trails, so that they can be switched together.
    Object& trails = body.AddChild("LightTrails");
    for (float side : {-1.f, 1.f}) {
        trails.AddChild("Trail", effects::MotionTrail(palette::Cyan, .12f, .45f))
            .SetLocalPosition(models::HoverBikeThruster * Vec3(side, 1, 1));
    }
    trails.AddChild("Trail", effects::MotionTrail(palette::Orange, .1f, .35f))
        .SetLocalPosition(models::HoverBikeTurbine);
    show.lightTrails = trails;
    show.minTrailSpeed = TrailSpeed;
    show.wallGrind = rig.AddChild("WallGrind", effects::Sparks).Get<ParticleSystem>();
    // Unlike `HoverOver`, this takes in props and leaves out the ground, so the road itself
    // strikes no sparks.
    show.wallLayers = LayerMask{layers::Buildings, layers::Props};
    show.engineMinVol = drive.EngineMinVol;
    show.engineMaxVol = drive.EngineMaxVol;

    Object& chassis = *body.Find(bones::BikeChassis);
    auto& spin = rig.Add<Wheel_Rotation>();
    spin.wheels = {chassis.Find(bones::BikeIntakeFan), chassis.Find(bones::BikeTurbine)};
    Object& glow = body.AddChild("TurbineGlow", TurbineGlow).SetLocalPosition(models::HoverBikeTurbine);
    auto& engine = rig.Add<EngineController>();
    engine.EngineParticleSystems = {glow.Get<ParticleSystem>()};
    // One entry for each system in the list above; add to both together.
    engine.MaxParticleSystemsAlpha = {.9f};
    rig.Add<ActivateGlowParticles>().GlowParticles = glow;
}

void AddRam(Object& rig, VehicleMovement& drive) {
    Object& nose = rig.AddChild("Ram").SetLayer(layers::Zone);
    // The sphere reaches 1.3 + 1.3 = 2.6 m ahead, 1.25 m beyond the front of the bike's box, so it
    // meets a body before the box stops against it.
    nose.Add<SphereCollider>(1.3f, Vec3(0, .2f, 1.3f)).MakeTrigger(layers::Zone);
    auto& ram = nose.Add<BikeRam>();
    ram.drive = drive;
    ram.minRamSpeed = RamSpeed;
    ram.damage = RamDamage;
    auto& clang = nose.Add<AudioSource>(AudioClip("hover_ram"));
    clang.Placed = Near;
    ram.OnRam.Bind(clang, Play);
}

void AddCamera(Object& eye, Object& rig) {
    auto& chase = eye.Add<SmoothFollow>();
    chase.target = rig;
    chase.distance = 7.5f;
    chase.height = 2.8f;
    chase.lookHeight = 1.2f;
    chase.rotationDamping = 3.5f;
    chase.heightDamping = 3;
}

}  // namespace

// The order matters: the drive needs the body and its animator, the wings and the show need the
// drive, and the stunts and switches need both the drive and the buttons.
PlayersData BuildScifiBikeRig(const FormRigParts& parts) {
    Object& rig = AddFormRig("ScifiBike");
    Object& body = AddBody(rig);
    VehicleMovement& drive = AddDrive(rig, body);
    AddWings(body, drive);
    Object& controls = AddFormControls(parts, "ScifiBike");
    const HoverBikeControls buttons = AddHoverBikeControls(controls);
    AddStunts(*body.Find(bones::BikeChassis), drive, buttons);
    AddSwitches(drive, buttons);
    AddShow(rig, body, drive);
    AddRam(rig, drive);
    Object& eye = AddFormCamera("ScifiBikeCamera");
    AddCamera(eye, rig);

    PlayersData record{
        .PlayerName = "ScifiBike", .PlayerModel = rig, .PlayerCamera = eye, .PlayerControles = controls};
    // Measured once, in the pose that the rider has as the rig is built, and turned into the rig's
    // space. The search goes through the rider so that the head found is the robot's.
    const Vec3 face = rig.PointToLocal(body.Find("Rider")->Find(bones::Head)->Position()) + models::RobotFace;
    ShareFormParts(parts, rig, face, record);
    return record;
}
