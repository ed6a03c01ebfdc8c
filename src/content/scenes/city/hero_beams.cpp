// The robot's super kick, laser eye and attraction: the kick's hit box on the right foot, the beam from the
// eyes, and the grip in front of the robot that seizes what walks into it.
#include <string_view>

#include "character/health/hitbox.h"
#include "character/hub/robot_moves.h"
#include "character/hub/state_call_backs.h"
#include "combat/specials/beams/attraction_attack.h"
#include "combat/specials/beams/can_trigger.h"
#include "combat/specials/beams/layer_eye_ability.h"
#include "combat/specials/beams/lazer.h"
#include "combat/specials/beams/super_kick_ability.h"
#include "combat/specials/beams/super_kick_call_back.h"
#include "content/effects/specials/attraction.h"
#include "content/effects/specials/kick.h"
#include "content/effects/specials/laser.h"
#include "content/scenes/city/hero_kit.h"
#include "core/layers.h"
#include "platform/animation/bone_names.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/line_renderer.h"

using namespace Zorvik;

namespace {

static_assert(std::string_view(moves::SuperKick) == SuperKickAbility::KickState);
static_assert(std::string_view(moves::Attrection) == AttractionAttack::AttrectionState);
static_assert(std::string_view(moves::LayerEye) == LayerEyeAbility::LayerEyeParameter);

// Two-thirds of a soldier at one blow.
constexpr float KickDamage = 100;
constexpr float KickForce = 6;
constexpr float KickReach = .35f;
// A hundred a second, held: a soldier in a second and a half.
constexpr float LazerDamagePerStep = 2;
// The grip: a box 3 m wide and 6 m deep ahead of the robot, holding its catch 2.5 m out at chest height.
constexpr Vec3 GripSize{3, 3, 6};
constexpr Vec3 GripCentre{0, 1.5f, 3.5f};
constexpr Vec3 HoldingPoint{0, 1.4f, 2.5f};
constexpr float GripSeconds = 1.5f;
constexpr float PullSpeed = 4;
constexpr int PullDamage = 150;
constexpr int FlingImpulse = 900;

Hitbox& AddKickBox(Object& rig) {
    Object& box = rig.Find(bones::RightFoot)->AddChild("KickBox").SetLocalPosition({0, 0, .1f});
    box.Add<SphereCollider>(KickReach).MakeTrigger(layers::Zone).Disable();
    auto& hitbox = box.Add<Hitbox>();
    hitbox.collider = box.Get<Collider>();
    hitbox.isSuperKick = true;
    hitbox.damage = KickDamage;
    hitbox.force = KickForce;
    return hitbox;
}

SuperKickAbility& AddSuperKick(Object& rig, controllers::RobotCallBacks& callBacks) {
    Object& holder = rig.AddChild("SuperKick");
    holder.Add<AudioSource>(AudioClip("kick_whoosh")).Placed = Earshot{4, 40};
    auto& kick = holder.Add<SuperKickAbility>();
    kick.triggerCollider = AddKickBox(rig);
    kick.kickLook = rig.Find(bones::RightFoot)->AddHiddenChild("KickArc", effects::KickArc);
    callBacks.onState.emplace(moves::SuperKick, [] {
        return std::make_unique<SuperKickCallBack>(moves::SuperKickWindow.from, moves::SuperKickWindow.to);
    });
    // Nothing else starts, and the legs stand still, until the kick is done.
    callBacks.onState.emplace(moves::SuperKick, [] { return std::make_unique<CustomActionCallBack>(); });
    return kick;
}

LayerEyeAbility& AddLaserEye(Object& rig) {
    Object& beam = rig.AddHiddenChild("LaserBeam", effects::LaserBeam());
    auto& lazer = beam.Add<Lazer>();
    lazer.line = beam.Get<LineRenderer>();
    lazer.endParticel = beam.AddChild("LaserEnd", effects::LaserEnd);
    lazer.lazerDamage = LazerDamagePerStep;
    auto& eye = rig.Add<LayerEyeAbility>();
    eye.actualLazer = lazer;
    eye.headTransform = rig.Find(bones::Head);
    return eye;
}

AttractionAttack& AddAttraction(Object& rig, controllers::RobotCallBacks& callBacks) {
    auto& attraction = rig.Add<AttractionAttack>();
    Object& grip = rig.AddHiddenChild("AttractionGrip");
    grip.Add<BoxCollider>(GripSize, GripCentre).MakeTrigger(layers::Zone);
    auto& pull = grip.Add<CanTrigger>();
    Object& hold = rig.AddChild("HoldingPoint").SetLocalPosition(HoldingPoint);
    pull.EnemyPosition = hold;
    pull.EnergyPartical = hold.AddHiddenChild("Pull", effects::AttractionPull);
    pull.Speed = PullSpeed;
    pull.Damage = PullDamage;
    pull.ForceSpeed = FlingImpulse;
    pull.runner = attraction;
    attraction.AttackCollider = grip;
    callBacks.onState.emplace(moves::Attrection, [] { return std::make_unique<CustomActionCallBack>(); });
    attraction.ResetInvokeTime = GripSeconds;
    return attraction;
}

}  // namespace

Abilities AddBeams(Object& rig, const PlayScreens&, controllers::RobotCallBacks& callBacks) {
    SuperKickAbility& kick = AddSuperKick(rig, callBacks);
    LayerEyeAbility& eye = AddLaserEye(rig);
    AttractionAttack& attraction = AddAttraction(rig, callBacks);
    return {kick, eye, attraction};
}
