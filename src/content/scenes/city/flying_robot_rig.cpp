// The jet robot: the hero's robot as a jet trooper on the shooter kit, with jet leaps, air control and the
// dive; its combo, smashes, energy ball and cinematic attacks, its rifle and the kit's four guns, and the
// tornado that stands in for it.
#include "character/health/rotating_robot.h"
#include "character/kit_addons/custom_jump.h"
#include "character/kit_addons/jump_add_on.h"
#include "combat/robot_form/ammo_counter.h"
#include "combat/robot_form/character_combat_controller.h"
#include "combat/robot_form/character_shooting_controller.h"
#include "combat/robot_form/custom_robot_attacks.h"
#include "combat/robot_form/kick_detector.h"
#include "combat/routing/attack_colliders.h"
#include "content/clips/hero/jet_robot_controller.h"
#include "content/effects/energy.h"
#include "content/effects/gunfire.h"
#include "content/effects/impacts.h"
#include "content/effects/specials/area_attacks.h"
#include "content/effects/specials/tornado.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/models/kit/model_builder.h"
#include "content/models/weapons/weapons.h"
#include "content/scenes/city/form_rig.h"
#include "content/screens/play/gun_carousel.h"
#include "content/screens/play/jet_robot_controls.h"
#include "content/screens/play/play_screens.h"
#include "core/audio/sound_manager.h"
#include "core/layers.h"
#include "core/motion/rotator.h"
#include "core/tags.h"
#include "frontend/carousels/gun_inventory.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/audio/audio_source.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/input/on_screen/touch_pad.h"
#include "platform/kits/shooter/character_motor.h"
#include "platform/kits/shooter/shooter_gun.h"
#include "platform/kits/shooter/third_person_camera.h"
#include "platform/kits/shooter/third_person_input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/model.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"

namespace {

// What its shots and its kit's shots can hit: everything solid but itself.
const LayerMask Shootable{layers::Ground, layers::Buildings, layers::Props, layers::Characters};

// The leap: the jets hold it up for a second, then it comes down hard.
constexpr float LeapLift = 1.1f, LeapDrop = .8f;
constexpr float LiftGravity = 4, KitGravity = 20, DropGravity = 45;
constexpr float LeapSpeed = 9;

// Blows. Enemies have 100 hit points; a combo of four or one smash puts one down.
constexpr int PunchDamage = 40, KickDamage = 60, SmashDamage = 150, EnergyDamage = 150, SpecialDamage = 400;
constexpr float PunchPush = 6, KickPush = 14;

// The kit's guns, in the left hand as the rifle is in the right, with the magazines and the reserves that the
// chargers fill.
struct KitGun {
    // A function, not a model, so nothing is built until AddKitGuns calls it. What it returns also
    // carries the gun's name and the tip of its barrel.
    models::HeldModel (*model)();
    int magazine;
    float rate;
};
// The order is shared: row i takes its reserve from AmmoCounter::FullReserves[i], and the input,
// the ammo window and the game manager know a gun by the same number. A row added or moved here
// needs the same change in the reserves.
const KitGun KitGuns[] = {{models::ServicePistol, 12, 4},
                          {models::CompactSmg, 30, 12},
                          {models::PumpShotgun, 6, 1.5f},
                          {models::SniperRifle, 10, 1.2f}};

constexpr Vec3 HeldTurn{90, 0, 0};

// With no sound manager in the scene, the shot is simply silent.
void PlayShot() {
    if (SoundManager::Instance) SoundManager::Instance->PlayShootSound();
}

// A glowing ball with a comet's tail, for the energy ball.
ModelData EnergyBall() {
    ModelBuilder m;
    m.Sphere(.32f, palette::Cyan, 10);
    m.Sphere(.2f, palette::White, 8);
    return m.Finish();
}

// Makes a sphere trigger on a hidden child, so a blow is off until its object is shown. It goes on
// the Zone layer, which BuildCityScene sets to ignore the ground, buildings, props and other
// zones, so a swing is not tested against the street.
Ref<SphereCollider> AddBlow(Object& rig, const char* name, float radius, Vec3 at) {
    Object& owner = rig.AddHiddenChild(name).SetLocalPosition(at);
    return owner.Add<SphereCollider>(radius).MakeTrigger(layers::Zone).Self().Get<SphereCollider>();
}

// The four blows of the combo, each a kick collider of its own, with the whoosh of the swing.
Ref<SphereCollider> AddComboBlow(Object& rig, const char* name, Vec3 at) {
    // With the .8 radius and a centre .9 ahead, a blow covers from .1 to 1.7 in front of the
    // robot.
    Ref<SphereCollider> blow = AddBlow(rig, name, .8f, at);
    Object& owner = blow->Self();
    // Punches carry the same tag and component as the kick, so whatever answers to a kick answers
    // to them too; only the damage and the push differ.
    owner.SetTag(tags::KickCollider);
    auto& kick = owner.Add<KickCollider>();
    kick.KickDamage = PunchDamage;
    kick.KickStrength = PunchPush;
    // Sounding on enable ties the whoosh to the blow: showing the object is enough, with no
    // separate call for the sound.
    owner.Add<AudioSource>(AudioClip("kick_whoosh")).PlayOnEnable = true;
    return blow;
}

// The five special blows share one centre, 2 ahead, and one damage, and differ in radius alone. A
// radius of 8 reaches 10 ahead and 6 behind; a radius of 3 reaches 5 ahead and 1 behind.
Ref<SphereCollider> AddSpecialBlow(Object& rig, const char* name, float radius) {
    Ref<SphereCollider> blow = AddBlow(rig, name, radius, {0, 1, 2});
    blow->Self().Add<RoarAttackDamage>().Damage = SpecialDamage;
    return blow;
}

void AddColliders(Object& rig, CharacterCombatController& combat) {
    const Vec3 reach{0, 1.1f, .9f};
    combat.PunchCollider = AddComboBlow(rig, "PunchCollider", reach);
    combat.HighKickCollider = AddComboBlow(rig, "HighKickCollider", reach - Vec3(0, .3f, 0));
    combat.PunchBCollider = AddComboBlow(rig, "PunchBCollider", reach);
    combat.BigKickCollider = AddComboBlow(rig, "BigKickCollider", reach);

    // The single kick is a box, not a sphere. It spans .2 to 1.8 both in height and ahead of the
    // robot, and is stronger than a combo blow: 60 damage against 40, and a push of 14 against 6.
    Object& kick = rig.AddHiddenChild("KickCollider").SetTag(tags::KickCollider);
    combat.KickBoxCollider = kick.Add<BoxCollider>(Vec3(1.2f, 1.6f, 1.6f), Vec3(0, 1, 1));
    combat.KickBoxCollider->MakeTrigger(layers::Zone);
    auto& kicking = kick.Add<KickCollider>();
    kicking.KickDamage = KickDamage;
    kicking.KickStrength = KickPush;
    kick.Add<AudioSource>(AudioClip("kick_whoosh")).PlayOnEnable = true;

    // Centred 1 ahead with a radius of 4.5, the smash reaches 5.5 in front and 3.5 behind, so it
    // strikes all round.
    combat.SmashCollider = AddBlow(rig, "SmashCollider", 4.5f, {0, .5f, 1});
    combat.SmashCollider->Self().SetTag(tags::SmashCollider).Add<SmashCollider>().SmashDamage = SmashDamage;
    // The energy blow lies wholly in front, from 1 to 5 ahead, and does not touch what stands
    // beside or behind the robot.
    combat.EnergyCollider = AddBlow(rig, "EnergyCollider", 2, {0, 1.2f, 3});
    combat.EnergyCollider->Self().SetTag(tags::EnergyCollider).Add<EnergyCollider>().EnergyDamage =
        EnergyDamage;

    combat.RoarAttackCollider = AddSpecialBlow(rig, "RoarAttackCollider", 8);
    combat.RunSmashAttackCollider = AddSpecialBlow(rig, "RunSmashAttackCollider", 3);
    combat.MagicAttackCollider = AddSpecialBlow(rig, "MagicAttackCollider", 10);
    combat.TornadoAttackCollider = AddSpecialBlow(rig, "TornadoAttackCollider", 6);
    combat.SharkAttackCollider = AddSpecialBlow(rig, "SharkAttackCollider", 6);
}

// The effects, by the names that the special attacks' clips show them by.
void AddEffects(Object& rig, CharacterCombatController& combat) {
    // This and SpecialEffectPosition are bare markers with nothing to draw, so they are not hidden
    // as the effects are. This one lies 1 ahead, under the centre of the smash's collider.
    combat.GroundSmashLocation = rig.AddChild("GroundSmashLocation").SetLocalPosition({0, 0, 1});
    combat.GroundSmashParticles = rig.AddHiddenChild("GroundSmashParticles", effects::GroundSmashShock);
    combat.JumpParticles = rig.AddHiddenChild("JumpParticles", effects::HardLanding);
    Object& ball = rig.AddHiddenChild("EnergyBallParticles").SetLocalPosition({0, 1.2f, 1.4f});
    ball.Add<Model>(EnergyBall());
    // Half a turn about the upright axis, so that the flame streams out behind the ball.
    ball.AddChild("Tail", effects::JetFlame).SetLocalEuler({0, 180, 0}).SetLocalScale(Vec3(.5f));
    ball.Add<AudioSource>(AudioClip("zap")).PlayOnEnable = true;
    combat.EnergyBallParticles = ball;

    combat.SpecialEffectPosition = rig.AddChild("SpecialEffectPosition").SetLocalPosition({0, 0, 1.5f});
    // Each special effect is a hidden child with its look and a sound that plays on enable, so
    // showing the child starts both. The clips find it by this name, so renaming one means
    // changing the clips as well.
    const auto effect = [&](const char* name, void (*look)(Object&), const char* sound) -> Ref<Object> {
        Object& shown = rig.AddHiddenChild(name, look);
        shown.Add<AudioSource>(AudioClip(sound)).PlayOnEnable = true;
        return shown;
    };
    combat.EffectRoar = effect("EffectRoar", effects::ThunderStrike, "thunder_strike");
    combat.EffectRunSmash = effect("EffectRunSmash", effects::RunSmashTrail, "run_smash");
    combat.EffectMagic = effect("EffectMagic", effects::ClothChangeBlast, "cloth_blast");
    combat.EffectTornado = effect("EffectTornado", effects::TornadoWhirl, "tornado_whirl");
    combat.EffectShark = effect("EffectShark", effects::SharkBurst, "shark_bite");

    // The name comes from the clips' own header, so the rig and the clip that shows this camera
    // cannot drift apart.
    Object& eye = rig.AddHiddenChild(controllers::JetRobotShown::SpecialCamera);
    // LookRotation takes a direction, hence target less eye. The camera stands in front and to one
    // side, about 6.5 from a point 1.2 up the robot's body, and looks back at it.
    eye.SetLocalPose({{3.2f, 2.4f, 5.5f}, LookRotation(Vec3(0, 1.2f, 0) - Vec3(3.2f, 2.4f, 5.5f))});
    auto& lens = eye.Add<Camera>();
    lens.FarClip = 300;
    lens.Order = 1;
    // The Map layer holds what is meant for the map, so it is kept out of the close shot.
    lens.Mask = LayerMask::All().Without(layers::Map);
    combat.SpecialAttackCamera = eye;
}

// The rifle in the right hand; its flash and tracer, and what a hit throws up.
void AddRifle(Object& rig, CharacterShootingController& rifle) {
    const models::HeldModel held = models::AssaultRifle();
    // The hand is followed without a check, so the model with its bones must already be on the
    // rig.
    Object& gun = rig.Find(bones::RightHand)->AddChild("Rifle").SetLocalPosition(humanoid::Grip);
    gun.SetLocalEuler(HeldTurn).Add<Model>(held.model);
    // Placed at the model's own tip, so the flash and the tracer still start at the barrel's end
    // if another model is used.
    Object& muzzle = gun.AddChild("Muzzle").SetLocalPosition(held.tip);
    rifle.GunMuzzle = muzzle.AddHiddenChild("Flash", effects::HeroMuzzleFlash(.5f));
    Object& line = muzzle.AddHiddenChild("TargetLine");
    rifle.TargetLine = line.Add<LineRenderer>(
        RibbonStyle{.material = MakeMaterial({.color = palette::Gold, .lit = false}), .width = .05f});
    // The rifle has one barrel, so each list holds just the object that the single field names.
    rifle.GunMuzzles = {rifle.GunMuzzle};
    rifle.TargetLines = {rifle.TargetLine};
    rifle.GunHit = rig.AddHiddenChild("GunHit", effects::Sparks);
    rifle.LayersToRaycast = Shootable;
}

// Every gun hangs in the left hand from the start, hidden, and is returned in the order of
// KitGuns. The caller hands the list to the input, which then picks a gun by its number.
std::vector<Ref<ShooterGun>> AddKitGuns(Object& rig) {
    std::vector<Ref<ShooterGun>> guns;
    Object& hand = *rig.Find(bones::LeftHand);
    for (int i = 0; i < int(std::size(KitGuns)); ++i) {
        const models::HeldModel held = KitGuns[i].model();
        Object& object =
            hand.AddHiddenChild(held.name).SetLocalPosition(humanoid::Grip).SetLocalEuler(HeldTurn);
        object.Add<Model>(held.model);
        auto& gun = object.Add<ShooterGun>();
        // A gun starts with a full magazine; the pistol, for one, has 12 loaded of 12.
        gun.MagazineSize = gun.LoadedAmmo = KitGuns[i].magazine;
        gun.ReserveAmmo = AmmoCounter::FullReserves[i];
        gun.FireRate = KitGuns[i].rate;
        gun.hitMask = Shootable;
        gun.Muzzle = object.AddChild("Muzzle").SetLocalPosition(held.tip);
        Object& flash = gun.Muzzle->AddHiddenChild("Flash", effects::HeroMuzzleFlash(.4f));
        // The flash is a reference to a child in the scene, not to a variable of this loop, so the
        // handler can go on using it after the loop has moved on.
        gun.OnShot.Bind(flash, [&flash] {
            // Restarted, not just shown, so that a shot fired while the last flash still burns
            // gets a flash of its own.
            flash.Restart();
            PlayShot();
        });
        guns.push_back(gun);
    }
    return guns;
}

// The jets burn while it is in the air: the clips show them.
void AddJets(Object& rig) {
    // Hung on the chest so that the flames lean with the body. One hidden parent holds both jets,
    // so the clips have a single name to show and hide.
    Object& jets = rig.Find(bones::Chest)->AddHiddenChild(controllers::JetRobotShown::JetFlames);
    // The sign mirrors the jet across the back: .2 to one side, then .2 to the other.
    for (float side : {-1.f, 1.f}) {
        Object& jet = jets.AddChild("Jet", effects::JetFlame);
        jet.SetLocalPose({{.2f * side, -.32f, -.31f}, Euler(100, 0, 0)}).SetLocalScale(Vec3(.7f));
        jet.AddChild("Trail", effects::MotionTrail(palette::Cyan, .1f, .15f));
    }
    // Kept apart from the flames, since the dive has its own use for it. BuildFlyingRobotRig looks
    // it up by this same name and gives it to JumpAddOn, so AddJets has to run before that.
    rig.Find(bones::Chest)
        ->AddHiddenChild("DiveTrails", effects::MotionTrail(palette::White.WithAlpha(.6f), .6f, .3f));
}

// Footsteps and the push of a leap, as the robot's.
void BindSounds(Object& rig, Animator& animator, CharacterMotor& motor) {
    const auto footstep = [] {
        if (SoundManager::Instance) SoundManager::Instance->Play_Robot_RunSound();
    };
    // Event names are matched as text against those in the clips, so odd spellings such as the one
    // in Play_JumbSound must stay as they are.
    animator.On("RunSound").Bind(motor, footstep);
    animator.On("Play_JumbSound").Bind(motor, [] {
        if (SoundManager::Instance) SoundManager::Instance->PlayLirraJumbSound();
    });
    // Asked for first, because this event is optional in the controller; where it exists it gives
    // the same footstep as RunSound.
    if (animator.HasEvent("Footstep")) animator.On("Footstep").Bind(motor, footstep);
    auto& thrust = rig.Add<AudioSource>(AudioClip("whoosh"));
    // The thrust follows the motor's own jump, not a clip, so it sounds even when the leap's
    // animation is cut short or blended away.
    motor.OnJumped.Bind(thrust, [&thrust] { thrust.Play(); });
}

// Joins the clips to the combat controller: at the marked moment a clip raises an event, and the
// method of that name turns a blow or an effect on or off. Without the binding the clip would
// still play but its blow would never be switched.
void BindCombatEvents(Animator& animator, CharacterCombatController& combat) {
    using C = CharacterCombatController;
    // Names are written out in full because they follow no strict pattern: the magic attack's pair
    // is ActivateMagicAttackAttackCollider and DeactivateMagicRunAttackCollider. All but
    // ActivateAdditionalEffect come in pairs, and a blow turned on needs its partner to turn it
    // off.
    const std::pair<const char*, void (C::*)()> events[] = {
        {"ActivateKickCollider", &C::ActivateKickCollider},
        {"DeactivateKickCollider", &C::DeactivateKickCollider},
        {"ActivatePunchCollider", &C::ActivatePunchCollider},
        {"DeactivatePunchCollider", &C::DeactivatePunchCollider},
        {"ActivateHighKickCollider", &C::ActivateHighKickCollider},
        {"DeactivateHighKickCollider", &C::DeactivateHighKickCollider},
        {"ActivatePunchBCollider", &C::ActivatePunchBCollider},
        {"DeactivatePunchBCollider", &C::DeactivatePunchBCollider},
        {"ActivateBigKickCollider", &C::ActivateBigKickCollider},
        {"DeactivateBigKickCollider", &C::DeactivateBigKickCollider},
        {"ActivateRoarAttackCollider", &C::ActivateRoarAttackCollider},
        {"DeactivateRoarAttackCollider", &C::DeactivateRoarAttackCollider},
        {"ActivateRunSmashAttackCollider", &C::ActivateRunSmashAttackCollider},
        {"DeactivateRunSmashAttackCollider", &C::DeactivateRunSmashAttackCollider},
        {"ActivateMagicAttackAttackCollider", &C::ActivateMagicAttackAttackCollider},
        {"DeactivateMagicRunAttackCollider", &C::DeactivateMagicRunAttackCollider},
        {"ActivateTornadoAttackCollider", &C::ActivateTornadoAttackCollider},
        {"DeactivateTornadoAttackCollider", &C::DeactivateTornadoAttackCollider},
        {"ActivateSharkAttackCollider", &C::ActivateSharkAttackCollider},
        {"DeactivateSharkAttackCollider", &C::DeactivateSharkAttackCollider},
        {"ActivateGroundSmash", &C::ActivateGroundSmash},
        {"DeactivateGroundSmash", &C::DeactivateGroundSmash},
        {"ActivateEnergyBall", &C::ActivateEnergyBall},
        {"DeactivateEnergyBall", &C::DeactivateEnergyBall},
        {"ActivateAdditionalEffect", &C::ActivateAdditionalEffect},
    };
    for (const auto& [name, method] : events) animator.On(name).Bind(combat, method);
    // Bound by itself because it takes the event's argument, while the methods in the table take
    // none.
    animator.On("SpecialAttackState").Bind(combat, [&combat](const EventArgument& state) {
        combat.SpecialAttackState(state);
    });
}

// The attacks' buttons call the combat controller, the tornado's the swap.
void BindButtons(const JetRobotControls& controls, CharacterCombatController& combat,
                 CustomRobotAttacks& swap) {
    using C = CharacterCombatController;
    // Each text is the name of a button in the jet robot's controls. The button found is used
    // without a check, so every name here must exist there.
    const std::pair<const char*, void (C::*)()> attacks[] = {
        {"GroundSmash", &C::GroundSmash},
        {"BlastAttack", &C::BlastAttack},
        {"FireBall", &C::FireBall},
        {"BeamAttack", &C::BeamAttack},
        {"PlayEffectRoar", &C::PlayEffectRoar},
        {"PlayRunSmashEffect", &C::PlayRunSmashEffect},
        {"PlayMagicAttack", &C::PlayMagicAttack},
        {"PlayTornadoEffect", &C::PlayTornadoEffect},
        {"PlaySharkEffect", &C::PlaySharkEffect},
    };
    for (const auto& [name, method] : attacks) controls.Attack(name)->OnPress.Bind(combat, method);
    controls.kick->OnPress.Bind(combat, &C::Kick);
    controls.tornadoOn->OnPress.Bind(swap, &CustomRobotAttacks::StartTornadoEffect);
    controls.tornadoOff->OnPress.Bind(swap, &CustomRobotAttacks::EndTornadoEffect);
    // The on field is given the attacks' switcher, not the tornadoOn button bound above; the off
    // field is given its button's own object.
    swap.TornadoOnButton = controls.attacksSwitcher;
    swap.TornadoOffButton = controls.tornadoOff->Self();
}

void AddTornado(Object& rig, Object& body, CustomRobotAttacks& swap) {
    Object& spinner = rig.AddHiddenChild("RotationalRobot", effects::TornadoFunnel());
    spinner.Add<Rotator>().Speed = 720;
    spinner.Add<RotatingRobot>();
    spinner.AddChild("Robot").SetLocalPosition({0, .6f, 0}).Add<Model>(models::JetRobot());
    swap.RotationalRobot = spinner;
    // This is the body and not the rig, so taking it away leaves the collider, the motor and the
    // camera's target in place and the hero can still be steered as a tornado.
    swap.OrignalRobot = body;
}

ThirdPersonCamera& AddCamera(Object& eye, Object& rig) {
    auto& orbit = eye.Add<ThirdPersonCamera>();
    orbit.Target = rig;
    orbit.blockers = layers::CameraBlockers;
    // Shares the shooting controller's constant, so the camera starts at the distance which that
    // controller works with.
    orbit.Distance = CharacterShootingController::CameraDistance;
    return orbit;
}

// Unlike the blows, this trigger is never hidden here, since it has to notice a target before the
// kick. It reaches 3 ahead, further than the kick's box at 1.8, and is given the kick's button to
// work with.
void AddKickReach(Object& rig, CharacterCombatController& combat, const JetRobotControls& controls) {
    Object& reach = rig.AddChild("KickReach").SetTag(tags::KickDetector);
    reach.Add<SphereCollider>(2.2f, Vec3(0, 1, .8f)).MakeTrigger(layers::Zone);
    auto& detector = reach.Add<KickDetector>();
    detector.KickButton = controls.kick->Self();
    combat.KickColliderDetector = detector;
}

// Needs the finished list of guns: the window keeps references to the very guns that the input
// holds, so its counts are those of the gun in use.
void AddAmmoWindow(Object& rig, const JetRobotControls& controls, const std::vector<Ref<ShooterGun>>& guns,
                   ThirdPersonInput& input) {
    auto& window = controls.ammoWindow->Add<AmmoCounter>();
    window.MagCounter = controls.magazine;
    window.InventoryCounter = controls.reserve;
    window.Weapons = guns;
    // The input reports the gun's number in the order of KitGuns. Without a game manager the
    // change still happens in the hand, and nobody else is told.
    input.OnWeaponChanged.Bind(rig, [](int gun) {
        if (GameManager::Instance) GameManager::Instance->ActivateGun(gun);
    });
    controls.switchGun->OnPress.Bind(input, &ThirdPersonInput::NextWeapon);
}

// The carousel of its guns, on Guns. The kit holds up the gun chosen there.
void AddGunChoice(const FormRigParts& parts, const JetRobotControls& controls, ThirdPersonInput& input) {
    // The inventory belongs to the game manager, so without one the button would open nothing; it
    // is hidden and no carousel is built.
    if (!parts.manager) {
        controls.openGuns->Self().Hide();
        return;
    }
    const GunCarousel carousel = AddGunCarousel(*parts.manager);
    // Copied out so that the handler keeps its own reference: the carousel struct is a local and
    // is gone when this function returns.
    const Ref<GunInventory> inventory = carousel.inventory;
    // The index is read at the click, not now, so the gun equipped is the one that the carousel
    // stands on at that moment. Its order has to match KitGuns.
    carousel.equip->OnClick.Bind(input, [&input, inventory] { input.SetWeapon(inventory->CurrentIndex); });
    controls.openGuns->OnClick.Bind(*parts.manager, &GameManager::OpenInventory);
}

}  // namespace

// Puts the rig together in an order that later steps lean on: the model first, as jets, guns and
// rifle hang from its bones; then the camera, animator and motor; then the controls, which the
// jump, dive and attacks are bound to. The record it returns is what AddForms files and hides.
PlayersData BuildFlyingRobotRig(const FormRigParts& parts) {
    Object& rig = AddFormRig("FlyingRobot");
    // The model sits on a child so that the tornado can replace what is seen without touching the
    // rig.
    Object& body = rig.AddChild("Body");
    body.Add<Model>(models::JetRobot());
    // Centred at half its height, the capsule stands with its foot at the rig's origin. With no
    // friction it slides along a wall in the air and does not catch on it.
    rig.Add<CapsuleCollider>(.4f, 1.9f, Vec3(0, .95f, 0)).SetFriction(0);
    // Rotation is frozen so that knocks and slopes cannot tip the robot over.
    auto& physics = rig.Add<Rigidbody>(1.f).SetConstraints(Freeze::Rotation);
    AddJets(rig);

    Object& eye = AddFormCamera("FlyingRobotCamera");
    ThirdPersonCamera& orbit = AddCamera(eye, rig);
    auto& animator = rig.Add<Animator>(controllers::JetRobot());
    // Movement comes from the motor and the rigidbody; with root motion on, the clips would move
    // the rig as well.
    animator.ApplyRootMotion = false;

    auto& motor = rig.Add<CharacterMotor>();
    motor.body = physics;
    motor.animator = animator;
    motor.groundMask = layers::Walkable;
    // The same figure goes to the jump as its normal gravity below, so a leap ends with the pull
    // that the motor began with.
    motor.Gravity = KitGravity;
    motor.JumpSpeed = LeapSpeed;
    auto& input = rig.Add<ThirdPersonInput>();
    input.motor = motor;
    input.camera = orbit;
    input.Guns = AddKitGuns(rig);

    Object& controlsParent = AddFormControls(parts, "FlyingRobotControls");
    const JetRobotControls controls = AddJetRobotControls(controlsParent, *parts.screens.formSwitcher);

    auto& jump = rig.Add<CustomJump>();
    jump.player = physics;
    jump.landingTime = LeapLift;
    jump.resetTime = LeapDrop;
    jump.upGravity = LiftGravity;
    jump.normalGravity = KitGravity;
    jump.downGravity = DropGravity;
    controls.jump->OnPress.Bind(jump, &CustomJump::WhenPress);
    auto& dive = rig.Add<JumpAddOn>();
    dive.CM = motor;
    dive.LookPad = controls.lookPad->Self();
    // Found by name among what AddJets has hung on the chest.
    dive.BlurryTrails = rig.Find("DiveTrails");

    auto& combat = rig.Add<CharacterCombatController>();
    combat.AnimationController = animator;
    combat.characterMotor = motor;
    combat.thirdPersonInput = input;
    combat.CharacterCam = orbit;
    AddColliders(rig, combat);
    AddEffects(rig, combat);
    AddKickReach(rig, combat, controls);
    // Every landing is passed to the combat controller, which decides what comes of it. Both are
    // parts of the same rig, so the captured reference lasts as long as the motor.
    motor.LandingHook = [&combat] { combat.ActivateJumpSmash(); };

    auto& rifle = rig.Add<CharacterShootingController>();
    rifle.AnimationController = animator;
    rifle.CharacterCam = orbit;
    AddRifle(rig, rifle);
    animator.On("ActivateGunMuzzle").Bind(rifle, &CharacterShootingController::ActivateGunMuzzle);
    animator.On("DeactivateGunMuzzle").Bind(rifle, &CharacterShootingController::DeactivateGunMuzzle);
    BindCombatEvents(animator, combat);
    BindSounds(rig, animator, motor);

    auto& swap = rig.Add<CustomRobotAttacks>();
    AddTornado(rig, body, swap);
    BindButtons(controls, combat, swap);
    AddAmmoWindow(rig, controls, input.Guns, input);
    AddGunChoice(parts, controls, input);

    PlayersData record{.PlayerName = "FlyingRobot",
                       .PlayerModel = rig,
                       .PlayerCamera = eye,
                       .PlayerControles = controlsParent};
    // The head's place is turned into the rig's own space, so the result does not depend on where
    // in the city the rig stands. It is measured in the pose that the bones have at this moment.
    const Vec3 face = rig.PointToLocal(rig.Find(bones::Head)->Position()) + models::RobotFace;
    ShareFormParts(parts, rig, face - Vec3(0, .25f, 0), record);
    return record;
}
