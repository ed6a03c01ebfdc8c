// The bear wolf form: the beast on the sample character kit, with its sprint add-on's streaks and warp, a
// two-fisted slam that smashes what stands in front of it, and an orbit camera.
#include "character/camera/custom_character_camera.h"
#include "character/kit_addons/sprint_add_on.h"
#include "combat/routing/attack_colliders.h"
#include "content/clips/hero/bear_wolf.h"
#include "content/effects/energy.h"
#include "content/effects/impacts.h"
#include "content/models/characters/bear_wolf.h"
#include "content/palette.h"
#include "content/scenes/city/form_rig.h"
#include "content/screens/play/bear_wolf_controls.h"
#include "content/screens/play/play_screens.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/sample_character/third_person_character.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"

namespace {

// The model is the humanoid's size; the beast stands a head over the robot.
constexpr float BeastScale = 1.2f;
// A run of the humanoid clips, scaled with the beast, so that its feet do not slide.
constexpr float RunSpeed = 6.6f;
// The sprint's share over the run.
constexpr float SprintSpeed = 1.75f;
constexpr int SmashDamage = 600;
// With its centre 1.6 ahead, the sphere reaches from .8 behind the beast's origin to 4 in front of
// it, so foes pressed against the beast are caught too.
constexpr float SmashReach = 2.4f;
const Vec3 SmashCentre{0, .8f, 1.6f};
constexpr Earshot Near{6, 50};

void WarpStreaks(Object& object) {
    // The ring stands 1.5 ahead and throws its streaks backwards. At 14 to 18 a second for .2 to
    // .3 seconds they cover 2.8 to 5.4, enough to pass the beast before they fade, and about 8 to
    // 12 are alive at once. Being local, they keep up with the beast instead of being left behind.
    const ParticleRecipe streaks{.look = effects::looks::Streak(.08f),
                                 .loop = true,
                                 .rate = 40,
                                 .emitter = Emitter::Ring(1.4f).Along(-axis::Forward).At({0, 1.2f, 1.5f}),
                                 .local = true,
                                 .life = {.2f, .3f},
                                 .speed = {14, 18},
                                 .size = .06f,
                                 .sizeOverLife = effects::curves::Linger,
                                 .color = palette::Cyan.WithAlpha(.8f)};
    effects::AddEffect(object, {streaks});
}

using PlayFunction = void (AudioSource::*)();
// The declared type picks the `Play` that takes no arguments, so that the pointer can be handed to
// `Bind` without ambiguity.
constexpr PlayFunction Play = &AudioSource::Play;

// Neither starts nor loops the sound: the caller binds it to an event, hands it to a rule or sets
// it to play on enable.
AudioSource& AddSound(Object& object, const char* clip) {
    auto& sound = object.Add<AudioSource>(AudioClip(clip));
    sound.Placed = Near;
    return sound;
}

// A streak from each fist and each shoulder while it sprints.
std::vector<Ref<Object>> AddTrails(Object& body) {
    std::vector<Ref<Object>> trails;
    for (const char* bone : {bones::RightHand, bones::LeftHand}) {
        trails.push_back(
            body.Find(bone)->AddHiddenChild("SprintTrail", effects::MotionTrail(palette::Cyan, .12f, .25f)));
    }
    // Only x is multiplied by the side, so one shoulder point serves both. The trails hang from
    // the chest's bone and sway with it.
    for (float side : {-1.f, 1.f}) {
        Object& trail = body.Find(bones::Chest)
                            ->AddHiddenChild("SprintTrail",
                                             effects::MotionTrail(palette::White.WithAlpha(.6f), .16f, .3f));
        trail.SetLocalPosition(models::BearWolfShoulder * Vec3(side, 1, 1));
        trails.push_back(trail);
    }
    return trails;
}

// The physics and the character go on the unscaled rig, the animator on the scaled body where the
// bones are. The capsule is therefore given in final sizes, and its centre at 1.15, half of 2.3,
// puts its foot at the rig's origin.
ThirdPersonCharacter& AddBeast(Object& rig, Object& body) {
    // Without the freeze a knock could topple the capsule; without friction it slides along walls
    // instead of catching on them.
    rig.Add<Rigidbody>(1.f).SetConstraints(Freeze::Rotation);
    rig.Add<CapsuleCollider>(.55f, 2.3f, Vec3(0, 1.15f, 0)).SetFriction(0);
    auto& animator = body.Add<Animator>(controllers::BearWolf());
    auto& beast = rig.Add<ThirdPersonCharacter>();
    beast.m_RunSpeed = RunSpeed;
    beast.groundMask = layers::Walkable;
    beast.actionTime = bear_wolf_clips::SlamSeconds;
    // The window in which the slam strikes comes from the clip's own constants, as does the length
    // of the action, so retiming the clip keeps the blow in step with the fists.
    beast.strikeFrom = bear_wolf_clips::SlamFrom;
    beast.strikeUntil = bear_wolf_clips::SlamUntil;
    beast.footsteps = AddSound(rig, "beast_step");
    animator.On("Footstep").Bind(beast, &ThirdPersonCharacter::Footstep);
    // A source of its own on the body, apart from the footsteps' source on the rig, so that a leap
    // and a step don't share one.
    beast.OnJump.Bind(AddSound(body, "beast_leap"), Play);
    return beast;
}

// Strike and dust both start hidden and are handed to the character, which has the timing of the
// slam from `AddBeast`.
void AddSmash(Object& rig, ThirdPersonCharacter& beast) {
    Object& smash = rig.AddHiddenChild("Smash").SetTag(tags::SmashCollider).SetLayer(layers::Zone);
    smash.Add<SphereCollider>(SmashReach, SmashCentre).MakeTrigger(layers::Zone);
    smash.Add<SmashCollider>().SmashDamage = SmashDamage;
    beast.strike = smash;
    Object& dust = rig.AddHiddenChild("SmashDust", effects::HardLanding).SetLocalPosition(Flat(SmashCentre));
    dust.SetLocalScale(Vec3(.7f));
    // The dust is hidden until the slam, so showing it is also what plays the sound; nothing has
    // to call `Play`.
    AddSound(dust, "beast_smash").PlayOnEnable = true;
    beast.strikeEffect = dust;
}

void AddSprint(Object& rig, Object& body, ThirdPersonCharacter& beast, const BearWolfControls& controls) {
    auto& sprint = rig.Add<SprintAddOn>();
    sprint.JoystickInput = controls.stick;
    sprint.JoyStickImage = controls.stickTouches;
    sprint.CharacterController = beast;
    sprint.BlurryTrails = AddTrails(body);
    sprint.Warp = rig.AddHiddenChild("Warp", WarpStreaks);
    sprint.UseBlurryTrails = sprint.UseWarp = true;
    sprint.SprintSpeed = SprintSpeed;
}

// The orbit camera, on a point over the beast's shoulders, swinging behind it soon after the look pad rests.
void AddCamera(Object& eye, Object& rig) {
    auto& orbit = eye.Add<CustomCharacterCamera>();
    // The point is a child of the rig, not of a bone, so the view doesn't bob with the animation,
    // and its height isn't multiplied by the beast's scale.
    orbit.Focus = rig.AddChild("LookAt").SetLocalPosition({0, 2.2f, 0});
    orbit.Distance = 6.5f;
    orbit.OrbitAngles = {14, 0};
    orbit.MinVerticalAngle = -10;
    orbit.MaxVerticalAngle = 50;
    orbit.AlignmentDelayTime = 1.5f;
    orbit.RotationSpeed = 120;
    orbit.ObstructionMask = layers::CameraBlockers;
}

}  // namespace

PlayersData BuildBearWolfRig(const FormRigParts& parts) {
    Object& rig = AddFormRig("BearWolf");
    // Only the body is scaled. Collider, strike and camera point hang from the rig and keep the
    // sizes written for them.
    Object& body = rig.AddChild("Body").SetLocalScale(Vec3(BeastScale));
    // The model comes before `AddBeast`, `AddSprint` and the face below, which rely on its bones.
    body.Add<Model>(models::BearWolf());
    ThirdPersonCharacter& beast = AddBeast(rig, body);
    AddSmash(rig, beast);

    Object& eye = AddFormCamera("BearWolfCamera");
    AddCamera(eye, rig);
    Object& controls = AddFormControls(parts, "BearWolf");
    const BearWolfControls buttons = AddBearWolfControls(controls);
    AddSprint(rig, body, beast, buttons);
    auto& user = rig.Add<ThirdPersonUserControl>();
    user.m_Cam = eye;
    user.actionButton = "Fire1";

    PlayersData record{
        .PlayerName = "BearWolf", .PlayerModel = rig, .PlayerCamera = eye, .PlayerControles = controls};
    // The head's position already includes the body's scale, since it comes through world space,
    // but the face's offset is in the model's units and has to be scaled by hand: .1 on the model
    // is .12 on the rig.
    const Vec3 face =
        rig.PointToLocal(body.Find(bones::Head)->Position()) + models::BearWolfFace * BeastScale;
    ShareFormParts(parts, rig, face, record);
    return record;
}
