// The secret mode's scene: the night street, the hero at its start, four waves of the gang and then the boss,
// the side-on camera, the screens, the boss's arrival, and the pit below the street.
#include "content/scenes/secret_mode/secret_mode_scene.h"

#include <array>
#include <vector>

#include "content/cutscenes/boss_arrival.h"
#include "content/effects/street_blows.h"
#include "content/scenes/secret_mode/night_street.h"
#include "content/scenes/secret_mode/street_fighters.h"
#include "content/scenes/secret_mode/street_sounds.h"
#include "content/screens/secret_mode/street_screens.h"
#include "core/flow/global_timer.h"
#include "core/layers.h"
#include "core/utilities/event_relays.h"
#include "gameplay/secret_mode/camera/street_camera.h"
#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "gameplay/secret_mode/flow/enemy_wave_system.h"
#include "gameplay/secret_mode/flow/kill_box.h"
#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/flow/secret_mode_controller.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "gameplay/secret_mode/support/hud_health_bar.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/ui/button.h"

using namespace secret_mode;
using street_fighters::Kind;

namespace {

// The gang comes in growing mixes of its three kinds; the boss comes alone.
const std::array<std::vector<Kind>, NightStreet::Waves> WaveKinds{{
    {Kind::Thug, Kind::Thug},
    {Kind::Thug, Kind::Kicker, Kind::Thug},
    {Kind::Bruiser, Kind::Thug, Kind::Kicker},
    {Kind::Bruiser, Kind::Kicker, Kind::Thug, Kind::Bruiser},
    {Kind::Boss},
}};
constexpr int MaxAttackers = 3;
constexpr float LastHitSlowMotion = 1.5f;

// From a wave's wall to the camera's middle, so that the wall stands near the screen's right edge (at 4:3
// too, where the hero stopped by it in the near lane is still well in sight).
constexpr float WallViewOffset = 5;

// Side-on and close, from a little above and looking down: the fighters stand about a quarter of the screen
// high, over the middle of it, and the road below them is left to the thumbs' buttons. A narrow view keeps
// the near lane from towering over the far one.
constexpr float CameraDistance = 12.5f;
constexpr float CameraHeight = -2.2f;
constexpr float CameraTilt = -13;
constexpr float CameraFieldOfView = 34;
constexpr float ShakeSeconds = .3f;
constexpr float ShakeMetres = .15f;

// Well below the road: whatever falls off the street ends there.
constexpr float PitDepth = 12;
constexpr Vec3 PitSize{400, 4, 200};

Template GameCamera(const NightStreet& street) {
    const float startX = street.StartX, endX = street.EndX;
    return {"GameCamera", [startX, endX](Object& eye) {
                auto& camera = eye.Add<Camera>();
                camera.FieldOfView = CameraFieldOfView;
                camera.Mask = LayerMask::All().Without(layers::Map).Without(layers::Showroom);
                auto& follow = eye.Add<CameraFollow>();
                follow.distanceToTarget = CameraDistance;
                follow.heightOffset = CameraHeight;
                follow.viewAngle = CameraTilt;
                follow.MinLeft = startX;
                follow.MaxRight = endX;
                follow.UseWaveAreaCollider = true;
                follow.AreaColliderViewOffset = WallViewOffset;
                auto& shake = eye.Add<CamShake>();
                shake.time = ShakeSeconds;
                shake.camShakeX = Curve{{0, 0}, {.25f, ShakeMetres}, {.5f, -ShakeMetres}, {1, 0}};
                shake.camShakeY = Curve{{0, 0}, {.35f, -ShakeMetres}, {.7f, ShakeMetres}, {1, 0}};
                shake.randomize = true;
                eye.Add<CamSlowMotionDelay>();
            }};
}

// The build's named resources. The street makes its own input and screens, wired to its hero; `LevelInit`
// makes the sound player and the camera from here, as it would the others for a scene without them.
void AddResources(const NightStreet& street) {
    Resources::Clear();
    Resources::SetGameSettings({});
    Resources::AddTemplate("AudioPlayer", Template("AudioPlayer", BuildStreetAudioPlayer));
    Resources::AddTemplate("InputManager",
                           Template("InputManager", [](Object& input) { input.Add<InputManager>(); }));
    Resources::AddTemplate("UI", Template("UI", [](Object&) {
                               if (InputManager::Instance) AddStreetScreens(*InputManager::Instance);
                           }));
    Resources::AddTemplate("GameCamera", GameCamera(street));
    Resources::AddTemplate("SpecialWeapon", street_fighters::SpecialWeaponProjectile());
    // What a clip's event may ask for by name.
    Resources::AddTemplate("HitEffect", effects::BlowSpark());
    Resources::AddTemplate("DefendEffect", effects::GuardFlash());
    Resources::AddTemplate("DustEffectLand", effects::LandingDust());
    Resources::AddTemplate("DustEffectJump", effects::JumpDust());
}

// A wave's area is a wall across the street at the end of its stretch: neither the hero nor the gang gets
// past it while its wave runs, and the hero walks into it, once the wave is beaten, to start the next. It
// stands in the zone layer, which the fighters' casts and the set leave alone.
Ref<BoxCollider> AddWaveWall(Object& level, const NightStreet& street, int wave) {
    Object& wall = level.AddHiddenChild("Area" + std::to_string(wave + 1));
    wall.SetLayer(layers::Zone).SetPosition(street.waveCentres[wave]);
    return wall.Add<BoxCollider>(street.waveSizes[wave]);
}

struct Waves {
    Ref<EnemyWaveSystem> system;
    Ref<Object> boss;
};

Waves AddWaves(const NightStreet& street) {
    Object& level = AddObject("EnemyWaveSystem");
    auto& system = level.Add<EnemyWaveSystem>();
    system.MaxAttackers = MaxAttackers;
    system.activateSlowMotionOnLastHit = true;
    system.effectDuration = LastHitSlowMotion;
    std::vector<Ref<BoxCollider>> walls;
    for (int w = 0; w < NightStreet::Waves; ++w) walls.push_back(AddWaveWall(level, street, w));

    Waves waves{system, {}};
    for (int w = 0; w < NightStreet::Waves; ++w) {
        EnemyWave wave;
        wave.WaveName = "Wave" + std::to_string(w + 1);
        wave.AreaCollider = walls[w];
        for (size_t e = 0; e < WaveKinds[w].size(); ++e) {
            const Kind kind = WaveKinds[w][e];
            // Hidden from the start: each comes to life only with its wave. A root of its own, since a
            // fighter that is beaten takes its whole tree with it.
            Object& enemy = Spawn(street_fighters::Enemy(kind),
                                  kind == Kind::Boss ? street.bossMark : street.enemySpots[w][e]);
            enemy.Hide();
            wave.EnemyList.push_back(enemy);
            if (kind == Kind::Boss) waves.boss = enemy;
        }
        system.EnemyWaves.push_back(std::move(wave));
    }
    return waves;
}

// The boss's wave shows the boss, which stops play for its arrival: the arrival has a boss of its own, who
// bursts out of the warehouse, so the fighter stays unseen on its mark until the arrival ends and play goes
// on.
ScrectModCutScenSys& AddController(const NightStreet& street, const StreetScreens& screens,
                                   const Waves& waves, PlayerCombat& hero) {
    auto& controller = AddObject("ScrectModCutScenSys").Add<ScrectModCutScenSys>();
    const Ref<ScrectModCutScenSys> handle = controller;
    const Ref<Object> boss = waves.boss, bossModel = waves.boss->Find("Model");
    const Ref<UIHUDHealthBar> bossBar = screens.bossBar;
    // The boss has had a good look at the hero in its arrival, and comes for it from wherever it stands; the
    // bar at the top is the boss's from then on.
    Object& arrival = AddBossArrival(AddObject("BossArrival"), street, [handle, boss, bossModel, bossBar] {
        if (handle && handle->BossCutScen) handle->BossCutScen->Hide();
        if (bossModel) bossModel->Show();
        if (handle) handle->BoSsCutscenEnd();
        if (const Ref<EnemyAI> ai = boss ? boss->Get<EnemyAI>() : nullptr) ai->targetSpotted = true;
        if (bossBar && boss) bossBar->Follow(*boss);
    });
    controller.BossCutScen = arrival;
    controller.EnemyBoss = waves.boss;
    controller.Canvasss = screens.canvas;
    controller.BatRangBtn = screens.batRangButton;
    controller.FillBatRangBtn = screens.fillBatRangButton;
    controller.FillBatRangImage = screens.fillBatRangImage;
    Event<>& bossComes = waves.boss->GetOrAdd<OnEnableDisableGameObject>().onEnableGameObject;
    if (bossModel) bossComes.Bind(*bossModel, &Object::Hide);
    bossComes.Bind(controller, &ScrectModCutScenSys::BossCutscen_start);
    Button& thrower = *screens.batRangButton->Get<Button>();
    thrower.OnClick.Bind(controller, &ScrectModCutScenSys::OnclickBtn);
    thrower.OnClick.Bind(hero, &PlayerCombat::BatRangEquip);
    return controller;
}

// The timer's pause screen is the street's: its resume also resumes the street, so that the advert that the
// pause asked for does not come over the play that has begun again.
void ResumeWithTheTimer(const StreetScreens& screens) {
    const Ref<GlobalTimer> timer = GlobalTimer::Instance;
    const Ref<UIManager> manager = screens.canvas->Root().Get<UIManager>();
    if (!timer || !manager) return;
    if (const Ref<Object> resume = timer->pauseScreen->Find("ResumeGame"))
        resume->Get<Button>()->OnClick.Add(*manager, &UIManager::Resume);
}

void AddLevelInit() {
    auto& init = AddObject("LevelInit").Add<LevelInit>();
    init.LevelMusic = street_sounds::Music;
    init.showMenuAtStart = "HUD";
    init.createAudioPlayer = true;
    init.createInputManager = true;
    init.createUI = true;
    init.createGameCamera = true;
}

void AddPit(const NightStreet& street) {
    Object& pit = AddObject("KillBox");
    pit.SetPosition({(street.StartX + street.EndX) / 2, -PitDepth, (street.NearZ + street.FarZ) / 2});
    pit.Add<BoxCollider>(PitSize).MakeTrigger();
    auto& box = pit.Add<KillBox>();
    box.RestartOnPlayerKill = true;
}

}  // namespace

void BuildSecretModeScene() {
    // As in the city: zone triggers listen for the hero and the fighters, not for the set.
    Physics::IgnoreLayers(layers::Zone, LayerMask{layers::Zone, layers::Ground, layers::Buildings,
                                                  layers::Props, layers::Edge, layers::Map});
    const NightStreet street = BuildNightStreet();
    AddResources(street);

    auto& input = AddObject("InputManager").Add<InputManager>();
    const StreetScreens screens = AddStreetScreens(input);
    ResumeWithTheTimer(screens);

    Object& hero = Spawn(street_fighters::Hero(), street.heroStart);
    const Waves waves = AddWaves(street);
    AddController(street, screens, waves, *hero.Get<PlayerCombat>());
    AddPit(street);
    AddLevelInit();
}
