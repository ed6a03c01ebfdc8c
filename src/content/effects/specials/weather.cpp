#include "content/effects/specials/weather.h"

#include "combat/specials/elements/elemental_hit.h"
#include "combat/specials/elements/lightning.h"
#include "content/effects/energy.h"
#include "content/skies.h"
#include "core/layers.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/line_renderer.h"

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

namespace effects {

namespace {

using namespace palette;

constexpr float CloudHeight = 12;
// The storm hangs this high over the hero, and its bolts reach down that far.
constexpr float BoltLength = 20;
// Each flash comes down in forks, this far from the middle of the storm.
constexpr int Forks = 5;
constexpr float StrikeRings[Forks] = {7, 4.5f, 9, 5.5f, 11};
// Everything this near the middle of the storm takes each flash.
constexpr float ShockRadius = 12;
constexpr int BoltKinks = 9;
constexpr float StormSeconds = 4.4f;
const char* const Thunders[] = {"storm_thunder_a", "storm_thunder_b", "storm_thunder_c", "storm_thunder_d"};

// A jagged line from the cloud to the ground, the same for a fork every time: the rule turns the whole bolt
// for each flash.
std::vector<Vec3> BoltPoints(float ring, uint32_t seed) {
    RandomSource kinks(seed);
    std::vector<Vec3> points;
    for (int kink = 0; kink <= BoltKinks; ++kink) {
        const float share = float(kink) / BoltKinks;
        const float wander = kink == 0 || kink == BoltKinks ? 0 : 1.4f;
        points.push_back({ring * (.55f + .45f * share) + kinks.Range(-wander, wander), -share * BoltLength,
                          kinks.Range(-wander, wander)});
    }
    return points;
}

void AddFork(Object& bolt, int fork) {
    const float ring = StrikeRings[fork];
    Object& branch = bolt.AddChild("Fork").SetLocalEuler({0, 360.f * fork / Forks, 0});
    auto& line = branch.Add<LineRenderer>(RibbonStyle{looks::HotCore(Lerp(Violet, Cyan, .5f)),
                                                      {{0, .5f}, {1, .25f}}});
    line.Points = BoltPoints(ring, 7 + fork);
    line.Local = true;
    Object& strike = branch.AddChild("Strike").SetLocalPosition({ring, -BoltLength, 0});
    const ParticleRecipe flash{
        .look = looks::Flash(), .burst = 1, .life = .15f, .size = 6,
        .color = Lerp(Cyan, colors::White, .5f), .opacity = curves::Fade};
    const ParticleRecipe sparks{
        .look = looks::Streak(.05f), .burst = 24, .emitter = Emitter::Dome(.2f),
        .life = {.25f, .45f}, .speed = {5, 10}, .size = {.05f, .08f}, .gravity = 1,
        .sizeOverLife = curves::Linger, .color = {{0, colors::White}, {1, Cyan}}};
    const ParticleRecipe scorch{
        .look = looks::GroundRing(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .5f, .size = 4, .sizeOverLife = curves::Spread, .color = Violet, .opacity = curves::Fade};
    AddEffect(strike, {scorch, sparks, flash}).Ending = WhenDone::Stay;
}

// The wet street carries each flash to everything round the hero: a ring of light runs out over it. A zone,
// as the torch's flames are, so that casts pass through it.
void AddShock(Object& bolt, float damage) {
    Object& shock = bolt.AddChild("Shock").SetLocalPosition({0, -BoltLength, 0}).SetLayer(layers::Zone);
    const ParticleRecipe ring{
        .look = looks::GroundRing(), .burst = 1, .emitter = Emitter().At(OffGround),
        .life = .4f, .size = ShockRadius * 2, .sizeOverLife = curves::Spread,
        .color = Lerp(Cyan, Violet, .4f).WithAlpha(.7f), .opacity = curves::Fade};
    AddEffect(shock, {ring}).Ending = WhenDone::Stay;
    shock.Add<SphereCollider>(ShockRadius).MakeTrigger();
    auto& hit = shock.Add<Zorvik::ElementalHit>();
    hit.damage = damage;
    hit.isFire = false;
}

// Each flash comes down in several forks at once round the hero.
void AddBolt(Object& storm, float damage) {
    Object& bolt = storm.AddHiddenChild("LightningBolt");
    for (int fork = 0; fork < Forks; ++fork) AddFork(bolt, fork);
    AddShock(bolt, damage);
}

}  // namespace

::Sky StormNight() {
    ::Sky sky = skies::Night;
    sky.sunDisc = colors::Clear;
    sky.sunGlow = colors::Clear;
    sky.sunlight = {.08f, .09f, .14f};
    sky.clouds = 70;
    sky.cloudTop = Color::Hex(0x2E3660);
    sky.cloudBase = Color::Hex(0x121834);
    sky.stars = 60;
    return sky;
}

void StormClouds(Object& object) {
    const ParticleRecipe clouds{
        .look = looks::Puff(), .loop = true, .rate = 14,
        .emitter = Emitter::Box({36, 2, 36}).At({0, CloudHeight, 0}),
        .life = {3, 4}, .speed = {.2f, .6f}, .size = {3, 5}, .angle = {0, 360}, .spin = {3, 10},
        .sizeOverLife = curves::Swell, .color = {{0, Slate}, {1, Ink}}};
    const ParticleRecipe rain{
        .look = looks::Streak(.04f), .loop = true, .rate = 220,
        .emitter = Emitter::Box({30, 1, 30}).Along(-axis::Up).At({0, CloudHeight - 1, 0}),
        .life = .55f, .speed = {20, 24}, .size = {.05f, .07f},
        .color = Lerp(palette::Sky, colors::White, .5f).WithAlpha(.6f)};
    AddEffect(object, {clouds, rain});
    object.AddChild("WeatherSound").Add<AudioSource>(AudioClip("storm_rain")).LoopWhileEnabled();
}

Template LightningStorm(float damage) {
    return [damage](Object& storm) {
        const ParticleRecipe glow{
            .look = looks::Haze(), .duration = StormSeconds, .rate = 3, .emitter = Emitter::Box({20, 2, 20}),
            .life = {.3f, .6f}, .size = {8, 12},
            .color = Lerp(Violet, Cyan, .3f).WithAlpha(.35f), .opacity = curves::Pulse};
        AddEffect(storm, {glow}).Ending = WhenDone::Destroy;
        AddBolt(storm, damage);
        auto& lightning = storm.Add<Zorvik::Lightning>();
        lightning.offMin = .2f;
        lightning.offMax = .9f;
        lightning.onMin = .12f;
        lightning.onMax = .3f;
        lightning.LightningBolt = storm.Find("LightningBolt");
        Ref<AudioSource>* sources[] = {&lightning.ThunderAudioA, &lightning.ThunderAudioB,
                                       &lightning.ThunderAudioC, &lightning.ThunderAudioD};
        for (int i = 0; i < 4; ++i) *sources[i] = storm.AddChild(Thunders[i]).Add<AudioSource>(AudioClip(Thunders[i]));
    };
}

}  // namespace effects
