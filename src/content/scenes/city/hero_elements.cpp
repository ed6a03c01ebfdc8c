// The robot's elements: the fire ball thrown from burning hands, the fire torch, the tornado form, the
// missile run and the weather's storm.
#include "character/hub/robot_moves.h"
#include "character/hub/state_call_backs.h"
#include "combat/specials/elements/charge_sliders.h"
#include "combat/specials/elements/elemental_hit.h"
#include "combat/specials/elements/fire_ball_ability.h"
#include "combat/specials/elements/fire_ball_call_backs.h"
#include "combat/specials/elements/fire_torch_ability.h"
#include "combat/specials/elements/run_mizzile_attack.h"
#include "combat/specials/elements/tornado_ability.h"
#include "combat/specials/elements/weather_change_effect.h"
#include "content/effects/specials/fire.h"
#include "content/effects/specials/missile.h"
#include "content/effects/specials/tornado.h"
#include "content/effects/specials/weather.h"
#include "content/scenes/city/hero_kit.h"
#include "core/events/event_manager.h"
#include "core/layers.h"
#include "frontend/wardrobe/face_prop_object.h"
#include "platform/animation/bone_names.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"

using namespace Zorvik;

namespace {

// Seconds of spin from a full charge.
constexpr float TornadoCharge = 30;
// Once lit, the torch burns until its charge is down to its last two seconds: eight, from full.
constexpr float TorchCharge = 10;
// The torch and the tornado strike each body they hold this often.
constexpr float TorchBurnInterval = .5f;
constexpr float TornadoBlowInterval = .5f;
constexpr float TorchDamage = 25;
constexpr float TornadoDamage = 30;
constexpr float MissileDamage = 40;
constexpr float LightningDamage = 80;
// The missiles leave once the run has gathered itself.
constexpr float MissileDelay = .6f;
// The torch's flames reach this far ahead, and are this wide.
constexpr float TorchReach = 5;
constexpr float TorchWidth = 2.4f;
constexpr Vec3 TorchMouth{0, 1.15f, .6f};
// A little down, so that from behind the robot the flames are seen to lick the street ahead.
constexpr Vec3 TorchTilt{10, 0, 0};
// The portal opens ahead of the robot and above the street, where the missiles leave it and the camera
// behind him still sees past it.
constexpr Vec3 PortalPlace{0, 3.4f, 5};
// The storm hangs over the hero, as high as its bolts are long.
constexpr Vec3 StormPlace{0, 20, 0};
// The night's light on the streets.
constexpr Color StormAmbient = Color::Hex(0x6D7CB8);

template <class T>
controllers::CallBackMaker Make() {
    return [] { return std::make_unique<T>(); };
}

ParticleSystem& AddBurningHand(Object& rig, const char* bone) {
    return *rig.Find(bone)->AddChild("FireHand", effects::BurningHand).Get<ParticleSystem>();
}

FireBallAbility& AddFireBall(Object& rig, controllers::RobotCallBacks& callBacks) {
    auto& fireBall = rig.Add<FireBallAbility>();
    fireBall.leftHandCastSpell = AddBurningHand(rig, bones::LeftHand);
    fireBall.rightHandCastSpell = AddBurningHand(rig, bones::RightHand);
    callBacks.onState.emplace(moves::FireBall, Make<AddFireToHands>());
    callBacks.onState.emplace(moves::FireBall, Make<CustomActionCallBack>());
    callBacks.onState.emplace(moves::FireBallThrow, Make<ThowFireBalls>());
    callBacks.onState.emplace(moves::FireBallThrow, Make<CustomActionCallBack>());
    return fireBall;
}

// The flames and their trigger stand in front of the chest; casts pass through them.
FireTorchAbility& AddFireTorch(Object& rig) {
    auto& torch = rig.Add<FireTorchAbility>();
    torch.fireTorchTimer = TorchCharge;
    Object& mouth =
        rig.AddChild("FireTorch", effects::FlameCone).SetLocalPose({TorchMouth, Euler(TorchTilt)});
    mouth.SetLayer(layers::Zone);
    auto& flames =
        mouth.Add<BoxCollider>(Vec3(TorchWidth, TorchWidth, TorchReach), Vec3(0, 0, TorchReach / 2));
    flames.MakeTrigger().Disable();
    auto& burn = mouth.Add<ElementalHit>();
    burn.damage = TorchDamage;
    burn.rehitSeconds = TorchBurnInterval;
    // Heard only while the torch burns.
    Object& roar = mouth.AddHiddenChild("Roar");
    roar.Add<AudioSource>(AudioClip("fire_torch_roar")).LoopWhileEnabled();
    EventManager::fireTorchChangedEvent.Bind(roar, &Object::SetActive);
    torch.fireTorchAbilityTrigger = flames;
    torch.allFireTorchParticles = {*mouth.Get<ParticleSystem>()};
    rig.Add<FireTorchUIUpdater>();
    return torch;
}

TornadoAbility& AddTornado(Object& rig) {
    auto& tornado = rig.Add<TornadoAbility>();
    tornado.torandoTimer = TornadoCharge;
    tornado.tornadoPower =
        rig.AddHiddenChild("Tornado", effects::Tornado(TornadoDamage, TornadoBlowInterval));
    tornado.tornadoPower->SetLayer(layers::Zone);
    // The robot's body, arms and jet pack, and whichever mask it wears.
    tornado.actualPlayer = rig.GetAll<Model>();
    for (const Ref<FacePropObject>& mask : rig.GetAllInTree<FacePropObject>(Search::All))
        tornado.actualPlayer.push_back(mask->Get<Model>());
    rig.Add<TornadoUIUpdater>();
    return tornado;
}

RunMizzileAttack& AddMissileRun(Object& rig, controllers::RobotCallBacks& callBacks) {
    auto& run = rig.Add<RunMizzileAttack>();
    run.particlesSpawnPosition = rig.AddChild("MissileLaunch").SetLocalPosition(PortalPlace);
    run.RobotRunAttackParticle = {"MissileRain", effects::MissileRain(MissileDamage)};
    run.Portal = rig.AddHiddenChild("MissilePortal", effects::MissilePortal).SetLocalPosition(PortalPlace);
    run.RunSound = run.Portal->Find("RunSound");
    run.SmashParticles = rig.AddHiddenChild("MissileBlast", effects::MissileLaunchBlast);
    run.ParticleEnableTime = MissileDelay;
    callBacks.onState.emplace(moves::RunAttack, Make<CustomActionCallBack>());
    return run;
}

WeatherChangeEffect& AddWeather(Object& rig, controllers::RobotCallBacks& callBacks) {
    auto& weather = rig.Add<WeatherChangeEffect>();
    weather.LightingParticlesPosition = rig.AddChild("StormPlace").SetLocalPosition(StormPlace);
    weather.NightSkyBox = effects::StormNight();
    // The city's own sky is up by the time the hero is built.
    weather.DaySkyBox = Atmosphere::Current().Sky;
    weather.LightingParticles = {"LightningStorm", effects::LightningStorm(LightningDamage)};
    weather.weatherEffect = rig.AddHiddenChild("StormClouds", effects::StormClouds);
    weather.WeatherSound = weather.weatherEffect->Find("WeatherSound");
    weather.AmbientColor = StormAmbient;
    callBacks.onState.emplace(moves::WeatherAttack, Make<CustomActionCallBack>());
    return weather;
}

}  // namespace

Abilities AddElements(Object& rig, const PlayScreens&, controllers::RobotCallBacks& callBacks) {
    return {AddFireBall(rig, callBacks), AddFireTorch(rig), AddTornado(rig), AddMissileRun(rig, callBacks),
            AddWeather(rig, callBacks)};
}
