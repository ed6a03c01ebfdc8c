/*
 * Plays the showpiece effects: a night of lightning, a rain of missiles, and the lightning
 * component by itself. The first two are abilities set off by a press; each switches off the
 * shared effect button, makes its particles from a template, and restores the button when its
 * delay has passed. The fixture counts what the templates make and what the static events
 * announce. Sky and ambient light are read from the one current Atmosphere, so calls that overlap
 * in time act on the same state.
 */
#include "combat/specials/elements/element_rig.h"
#include "combat/specials/elements/lightning.h"
#include "combat/specials/elements/run_mizzile_attack.h"
#include "combat/specials/elements/weather_change_effect.h"
#include "content/services/sound.h"
#include "content/skies.h"
#include "core/audio/sound_manager.h"
#include "core/events/event_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/render/atmosphere.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "support/probe.h"

namespace {

using Zorvik::EventManager;
using Zorvik::InputModel;
using Zorvik::RunMizzileAttack;
using Zorvik::WeatherChangeEffect;

// Differs from the white ambient light of the day, so both the change and the return can be seen.
constexpr Color Moonlight = Color::Hex(0x6070B0);

class Spectacles : public ElementRig {
protected:
    Spectacles() {
        hud.Add<Canvas>();
        button.Self().Add<TouchButton>("Effect");
        EventManager::WeatherEffectStarted.Add(listener, [this] { ++weatherStarts; });
        EventManager::RunMizzileAttackStarted.Add(listener, [this] { ++runStarts; });
    }

    // What a storm or a rain of missiles is made of here: a marker that counts itself.
    Template Counted(const char* name) {
        // The same counter serves the storm and the rain, so a test that sets off both would see
        // their sum.
        return {name, [this](Object&) { ++made; }};
    }

    Rig AddWeather() {
        return AddRig([this](Object& hero, Abilities& list) {
            auto& weather = hero.Add<WeatherChangeEffect>();
            weather.LightingParticlesPosition = hero.AddChild("Above").SetLocalPosition({0, 20, 0});
            weather.NightSkyBox = skies::Night;
            weather.DaySkyBox = skies::Day;
            weather.LightingParticles = Counted("Storm");
            // The clouds and the rain's sound are children that are shown and hidden again, unlike
            // the storm, which is made afresh on each call.
            weather.weatherEffect = hero.AddHiddenChild("Clouds");
            weather.WeatherSound = hero.AddHiddenChild("Rain");
            weather.AmbientColor = Moonlight;
            weather.EffectButton = button;
            list.push_back(weather);
        });
    }

    Rig AddMissiles() {
        return AddRig([this](Object& hero, Abilities& list) {
            auto& run = hero.Add<RunMizzileAttack>();
            run.particlesSpawnPosition = hero.AddChild("Launch").SetLocalPosition({0, 3, 1});
            run.RobotRunAttackParticle = Counted("Rain");
            run.Portal = hero.AddHiddenChild("Portal");
            run.RunSound = hero.AddHiddenChild("Hum");
            run.SmashParticles = hero.AddHiddenChild("Blast");
            // The rain waits half a second after the portal opens; the tests look .4 s and .6 s
            // after the press, on either side of it.
            run.ParticleEnableTime = .5f;
            run.EffectButton = button;
            list.push_back(run);
        });
    }

    // The abilities are given the Image, while this reads the TouchButton on the same object: it
    // tells whether the button answers, not whether it is visible.
    bool ButtonLive() const { return button.Self().Get<TouchButton>()->IsEnabled(); }

    // Must stay above button, whose initialiser places the widget under hud; members are
    // initialised in the order they are declared.
    Object& hud = AddObject("Hud");
    Image& button = AddWidget(hud, "EffectButton").Add<Image>();
    Probe& listener = AddObject("Listener").Add<Probe>();
    int made = 0, weatherStarts = 0, runStarts = 0;
};

TEST_F(Spectacles, ANightOfLightningFallsAndTheDayComesBackFourSecondsLater) {
    const SoundManager& sound = *AddObject("SoundManager", BuildSoundManager).Get<SoundManager>();
    AudioSource& music = *sound.BGM->Get<AudioSource>();
    // Music has to be playing beforehand, or its silence during the night and its return by day
    // would prove nothing.
    music.Play();
    const Rig rig = AddWeather();
    Press(rig.hub, &InputModel::WeatherEffect);
    EXPECT_EQ(weatherStarts, 1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Atmosphere::Current().Sky, skies::Night);
    EXPECT_EQ(Atmosphere::Current().Ambient, Moonlight);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(rig.hero.Find("Clouds")->IsShown());
    EXPECT_FALSE(ButtonLive());

    // Still night at 4.1 s and day at 4.3 s, so the return is caught between the two looks.
    Wait(4.1s);
    EXPECT_EQ(Atmosphere::Current().Sky, skies::Night);
    Wait(.2s);
    EXPECT_EQ(Atmosphere::Current().Sky, skies::Day);
    EXPECT_EQ(Atmosphere::Current().Ambient, colors::White);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(rig.hero.Find("Clouds")->IsShown());
    EXPECT_TRUE(ButtonLive());
}

TEST_F(Spectacles, EachCallOfTheWeatherBringsTheDayBackFourSecondsAfterIt) {
    const Rig rig = AddWeather();
    Press(rig.hub, &InputModel::WeatherEffect);
    Wait(2s);
    // The first night is still on and the button still off, yet the input is accepted: a running
    // call does not block another.
    Press(rig.hub, &InputModel::WeatherEffect);
    EXPECT_EQ(made, 2) << "a storm for each";
    // The clock stands at 4.3 s. The first call's return, due about 4 s, has come, while the
    // second call, made at 2 s, has its own still to come at about 6 s.
    Wait(2.3s);
    EXPECT_EQ(Atmosphere::Current().Sky, skies::Day) << "the first call's day ends the second's night";
    // The sky is already Day, so a second return would go unnoticed; a third sky makes it visible.
    Atmosphere::Current().Sky = skies::Sunset;
    Wait(2s);
    EXPECT_EQ(Atmosphere::Current().Sky, skies::Day) << "and the second call's day still comes";
}

TEST_F(Spectacles, EachMissileRunMakesAFreshRainOnceThePortalHasOpened) {
    const Rig rig = AddMissiles();
    Press(rig.hub, &InputModel::RunMizzileAttack);
    EXPECT_EQ(runStarts, 1);
    EXPECT_TRUE(rig.hero.Find("Portal")->IsShown());
    EXPECT_TRUE(rig.hero.Find("Hum")->IsShown());
    EXPECT_FALSE(ButtonLive());
    Wait(.4s);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(rig.hero.Find("Blast")->IsShown());
    Wait(.2s);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(rig.hero.Find("Blast")->IsShown());
    // The hero stands at the origin, so the launch child's local position is also its place in the
    // world.
    EXPECT_NEAR(Distance(FindNamed("Rain")->Position(), Vec3(0, 3, 1)), 0, 1e-3f);
    EXPECT_TRUE(ButtonLive());

    Wait(1s);
    // The portal, hum and blast are reused children, but the rain is made again, which takes made
    // from 1 to 2.
    Press(rig.hub, &InputModel::RunMizzileAttack);
    Wait(.6s);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(rig.hero.Find("Portal")->IsShown()) << "the portal is left to close by itself";
}

TEST_F(Spectacles, TheTutorialHearsOfEachSpectacleOnlyInItsOwnScene) {
    int heard = 0;
    // These events are static, so one listener hears them from whichever hero raises them, and
    // both go into one count.
    WeatherChangeEffect::WeatherTutoriualEvent.Add(listener, [&] { ++heard; });
    RunMizzileAttack::RunMizzileAttackEvent.Add(listener, [&] { ++heard; });
    const Rig weather = AddWeather();
    const Rig missiles = AddMissiles();
    Press(weather.hub, &InputModel::WeatherEffect);
    Press(missiles.hub, &InputModel::RunMizzileAttack);
    EXPECT_EQ(heard, 0);
    weather.hero.Get<WeatherChangeEffect>()->IsTutorial_scen = true;
    missiles.hero.Get<RunMizzileAttack>()->IsTutorial_scen = true;
    // Outlasts the return of the day and the missiles' half second, so nothing of the first round
    // is still pending when the flags take effect.
    Wait(5s);
    Press(weather.hub, &InputModel::WeatherEffect);
    // Calls the missile run's tutorial step directly instead of pressing again; with the storm's
    // own announcement that makes two.
    missiles.hero.Get<RunMizzileAttack>()->Tut();
    EXPECT_EQ(heard, 2);
    // Looks at the whole object, not just its TouchButton: here the button disappears instead of
    // merely going dead.
    EXPECT_FALSE(button.Self().IsActive()) << "the tutorial's storm takes its button away";
}

TEST_F(Spectacles, ThunderComesLaterTheQuieterItIs) {
    struct Case {
        float volume, delay;
    };
    // The four points lie on one line, delay = 7 - 9 * volume: volume .5 gives 7 - 4.5 = 2.5 s,
    // and .2 gives 5.2 s. Above 7/9 the result is negative and is returned as it is, without being
    // clamped to zero.
    for (const Case test : {Case{1, -2}, Case{7.f / 9, 0}, Case{.5f, 2.5f}, Case{.2f, 5.2f}}) {
        EXPECT_NEAR(Zorvik::Lightning::ThunderDelay(test.volume), test.delay, 1e-5f) << test.volume;
    }
}

TEST_F(Spectacles, ABoltFlashesAtAFreshAngleAndItsThunderFollowsAtItsLoudness) {
    Object& storm = AddHiddenObject("Storm");
    auto& lightning = storm.Add<Zorvik::Lightning>();
    // Equal bounds take the chance out of the timing: one second dark, then half a second lit. The
    // angle, the loudness and the choice of thunder remain random.
    lightning.offMin = lightning.offMax = 1;
    lightning.onMin = lightning.onMax = .5f;
    lightning.LightningBolt = storm.AddHiddenChild("Bolt");
    // Pointers to the fields themselves, so the loop can fill them and the test can look them up
    // later. The order A to D has to match the numbering of ThunderRND.
    Ref<AudioSource>* sources[] = {&lightning.ThunderAudioA, &lightning.ThunderAudioB,
                                   &lightning.ThunderAudioC, &lightning.ThunderAudioD};
    for (Ref<AudioSource>* source : sources)
        *source = storm.AddChild("Thunder").Add<AudioSource>("explosion");
    // Shown only after bolt, times and sources are in place, so the first dark second starts with
    // everything set.
    storm.Show();
    const auto anyThunder = [&] {
        return std::ranges::any_of(sources, [](Ref<AudioSource>* source) { return (*source)->IsPlaying(); });
    };

    Wait(.95s);
    EXPECT_FALSE(lightning.LightningBolt->IsActive());
    // From .95 s to 1.05 s, across the flash that is due at 1 s.
    Wait(.1s);
    ASSERT_TRUE(lightning.LightningBolt->IsActive());
    EXPECT_GT(Angle(lightning.LightningBolt->Rotation(), NoRotation), .5f);
    // ThunderRND counts from 1, so a value of 1 means ThunderAudioA at index 0.
    const AudioSource& thunder = **sources[lightning.ThunderRND - 1];
    EXPECT_THAT(lightning.ThunderVol, testing::AllOf(testing::Ge(.2f), testing::Le(1)));
    EXPECT_NEAR(lightning.ThunderWait, Zorvik::Lightning::ThunderDelay(lightning.ThunderVol), 1e-5f);
    Wait(.5s);
    EXPECT_FALSE(lightning.LightningBolt->IsActive()) << "after its half second";
    // The flash came 0.55 s ago.
    if (lightning.ThunderWait > .6f) {
        EXPECT_FALSE(anyThunder()) << "a distant strike is heard later";
        // The flash was .55 s ago, so this ends about .05 s after the thunder is due. With a
        // ThunderWait of 2.5 it waits 2 s more and looks 2.55 s after the flash.
        Wait(1s * (lightning.ThunderWait - .5f));
    }
    EXPECT_TRUE(thunder.IsPlaying());
    EXPECT_EQ(thunder.Volume, lightning.ThunderVol);
}

}  // namespace
