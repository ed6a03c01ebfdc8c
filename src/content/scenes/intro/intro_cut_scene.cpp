/*
 * Writes the whole intro into one timeline of 40 seconds. The act constants are its joints: the
 * builders place sets, movements, gestures, effects, voices and cuts by offsets from them, so
 * shifting one constant shifts what hangs on it, but not the gaps to the acts around it. The
 * harbour, downtown and rooftop are each a hidden object that the script shows for its own act,
 * and what stands inside may have a narrower span of its own. The camera shots meet end to end
 * from 0 to FilmSeconds, so a new or moved act needs its shots joined up again.
 */
#include "content/scenes/intro/intro_cut_scene.h"

#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/showing_off.h"
#include "content/clips/humanoid/talking.h"
#include "content/clips/quadruped/beasts.h"
#include "content/cutscenes/cut_scene_set.h"
#include "content/effects/energy.h"
#include "content/effects/folding/folding.h"
#include "content/effects/impacts.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/models/creatures/panther.h"
#include "content/models/harbour/harbour_props.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/car.h"
#include "content/palette.h"
#include "content/scenes/title/title_set.h"
#include "content/screens/logo.h"
#include "content/screens/theme.h"
#include "content/screens/theme/flourish.h"
#include "core/audio/sound_and_captions.h"
#include "core/audio/title_music.h"
#include "gameplay/cutscenes/main_cutscen_manager.h"
#include "gameplay/cutscenes/subtitle_track.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/animation/controller_builder.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"
#include "platform/ui/text.h"

namespace intro {
namespace {

using title::Perch;

// The acts, in seconds of the film.
constexpr float Harbour = 0, RobotLine = 6.5f, BossClose = 12.5f, CityAtRisk = 16.3f, HeroArrives = 24,
                Touchdown = 26.6f, HeroAnswers = 29.2f, Change = 32.6f, SeesTheFold = 33.6f, LeapsOff = 33.9f,
                EndTitles = 35.6f;

// The quay on the north side of the docks, between the containers and the big crane, with the sea beyond.
constexpr Vec3 Quay{88, 0, 285};
// North of the line of robots, looking over it.
constexpr Vec3 Boss = Quay + Vec3(-5, 0, 6);
// Yaw 90 faces +x and 270 faces -x here, so 200 looks towards -z and a little west: across the
// robots, who walk at z 286.5 while he stands at z 291.
constexpr float BossYaw = 200;
// The truck faces east, so its open doors face the line of robots coming along the quay.
constexpr Vec3 Truck = Quay + Vec3(9.5f, 0, 1.5f);
constexpr float TruckDoors = Truck.x - 7.1f;
constexpr int RobotCount = 5;
// Together these time the line: at 1.1 a second, a gap of 2.6 puts about 2.36 seconds between one
// robot's arrival and the next.
constexpr float RobotGap = 2.6f, RobotPace = 1.1f;

// A spoken line. `at` is in film seconds, and `clip` names the recording that also supplies the
// caption and the length, so neither is kept here.
struct Said {
    float at;
    const char* speaker;
    const char* clip;
};
// Keep the entries in rising order of `at`, because BuildTalk cuts each line off against the start
// of the next. BuildRobbery repeats the first four times by hand for the speakers' gestures, so a
// harbour line moved here needs its trigger moved there too.
constexpr Said Lines[] = {
    {Harbour + 1.2f, "Boss", "intro_boss_load"},
    {RobotLine + .4f, "Thug", "intro_thug_wires"},
    {RobotLine + 2.9f, "Boss", "intro_boss_rewire"},
    {BossClose + .6f, "Boss", "intro_boss_kneel"},
    {CityAtRisk + .4f, "City News", "intro_news_giants"},
    {CityAtRisk + 4.4f, "City News", "intro_news_anyone"},
    {HeroAnswers - .3f, "Lirra", "intro_lirra_here"},
    {HeroAnswers + 1.8f, "Lirra", "intro_lirra_wrong"},
};

// Starts from a gangster's look and overrides the outfit, the hair and two colours; the rest stays
// as GangsterLook made it.
models::Look BossLook() {
    models::Look look = models::GangsterLook(90);
    look.figure.outfit = models::Outfit::Office;
    look.figure.hair = models::Hair::Bald;
    look.colours.main = palette::Charcoal;
    look.colours.second = palette::Ink;
    return look;
}

// The city's own robots, in their service colours, and the same once the gang has turned them.
constexpr Livery CityService{palette::White, palette::Sky, palette::Gold, palette::Slate, palette::Cyan};

// The director must be on the film already, since the shot is registered with the script found
// there. Each key holds a time, the camera's place and the point it looks at.
VirtualCamera& AddCamera(Object& film, const char* name, float fieldOfView, std::vector<ShotKey> keys) {
    VirtualCamera& camera = cutscenes::AddShotCamera(film, name, fieldOfView);
    film.Get<TimelineDirector>()->Script.Shot(camera.Self(), std::move(keys));
    return camera;
}

// The model hangs from the right-hand bone and so follows the animation. An actor without that
// bone carries it as a direct child, with the same Grip offset.
Object& AddInHand(Object& actor, const char* name, const ModelData& model) {
    const Ref<Object> hand = actor.Find(bones::RightHand);
    Object& held = (hand ? *hand : actor).AddChild(name).SetLocalPosition(humanoid::Grip);
    held.Add<Model>(model);
    return held;
}

// The thugs walk the city's robots along the quay and into the truck, one after another, while the boss
// looks on and one robot is turned before his eyes.
void BuildRobbery(Object& film, Timeline& script) {
    Object& set = film.AddHiddenChild("Harbour");
    // The times given to the children below count from the start of the film too, not from the
    // start of this set.
    script.Show(set, Harbour, CityAtRisk);
    cutscenes::AddProp(set, "Truck", models::ContainerTruck(palette::Charcoal, palette::Brick), Truck, 90);
    cutscenes::AddProp(set, "GangCar", models::Car(palette::Ink), Quay + Vec3(-16, 0, 8), 100);
    cutscenes::AddProp(set, "Forklift", models::Forklift(), Quay + Vec3(4, 0, -4), -30);

    for (int i = 0; i < RobotCount; ++i) {
        Object& robot = set.AddHiddenChild("CityRobot");
        robot.Add<Model>(models::ServiceRobot()).SetMaterial(CityService.MakeMaterial());
        // The script carries the robot along the quay, so the clip may only move its body; root
        // motion would add a second travel to the scripted one.
        cutscenes::AddActing(robot, Playing(clips::Walk())).ApplyRootMotion = false;
        // Each reaches the doors in its turn and goes in.
        const float startX = TruckDoors - 14 - RobotGap * i, z = Quay.z + 1.5f;
        // The first robot starts 14 short of the doors; each later one starts RobotGap further
        // back and gets RobotGap / RobotPace more time, so they all walk at about the same speed.
        // For i = 0 this gives 1.2 + 12.73 = 13.93 seconds from x 76.4, and for i = 1 it gives
        // 16.29 from x 73.8.
        const float inside = 1.2f + i * RobotGap / RobotPace + 14 / RobotPace;
        script.Move(robot, {{0, {startX, 0, z}, {0, 90, 0}}, {inside, {TruckDoors + .8f, 0, z}, {0, 90, 0}}});
        // From i = 2 on, the arrival (18.65 seconds and later) falls after the act, so the span is
        // held to CityAtRisk at 16.3 and those robots are still walking at the cut.
        script.Show(robot, 0, std::min(inside, CityAtRisk));
    }
    // One more, by the boss, fights the wires; at his word it is turned into one of the gang's brutes.
    const Vec3 stubborn = Boss + Vec3(-2.4f, 0, 2);
    Object& fighting = cutscenes::AddProp(set, "StubbornRobot", models::ServiceRobot(), stubborn, 160);
    fighting.Get<Model>()->SetMaterial(CityService.MakeMaterial());
    cutscenes::AddActing(fighting, Playing(clips::Flinch()));
    // Hidden by hand, as the children made with AddHiddenChild are from the start, so that the
    // script decides when it is seen.
    fighting.SetActive(false);
    script.Show(fighting, 0, BossClose + 1.4f);
    // The second body waits on the same spot at the same yaw and takes over at 13.9, just when the
    // first one goes, so the two spans neither overlap nor leave a gap.
    Object& turned = set.AddHiddenChild("TurnedRobot").SetLocalPosition(stubborn).SetLocalEuler({0, 160, 0});
    turned.Add<Model>(models::EnemyRobot());
    turned.SetLocalScale(Vec3(1.25f));
    cutscenes::AddActing(turned, Playing(clips::Menace()));
    script.Show(turned, BossClose + 1.4f, CityAtRisk);
    // Burning from 13.8 to 14.8, the sparks begin .1 before the swap of the models and outlast it,
    // which helps to cover the change.
    Object& sparks =
        set.AddHiddenChild("Sparks", effects::Sparks).SetLocalPosition(stubborn + Vec3(0, 1.4f, 0));
    script.Show(sparks, BossClose + 1.3f, BossClose + 2.3f);

    // Yaw 70 turns him to the robot, which stands 1.3 east and .6 north of him.
    Object& thug =
        cutscenes::AddActor(set, "Thug", models::GangsterLook(11), stubborn + Vec3(-1.3f, 0, -.6f), 70);
    AddInHand(thug, "Pistol", models::Pistol());
    script.At(RobotLine + .4f, *thug.Get<Animator>(), &Animator::SetTrigger, "TalkA");
    for (const Vec3& at : {Quay + Vec3(-1, 0, 4.5f), Quay + Vec3(4, 0, 5)}) {
        // The number for the look comes from where the guard stands: x 87 gives 261 and x 92 gives
        // 276. Moving the quay east or west therefore changes both numbers.
        Object& guard = cutscenes::AddActor(set, "Thug", models::GangsterLook(uint32_t(at.x * 3)), at, 180);
        AddInHand(guard, "Pistol", models::Pistol());
    }

    Object& boss = cutscenes::AddActor(set, "Boss", BossLook(), Boss, BossYaw);
    boss.SetLocalScale(Vec3(1.08f));
    Animator& talk = *boss.Get<Animator>();
    script.At(Harbour + 1.2f, talk, &Animator::SetTrigger, "TalkA")
        .At(RobotLine + 2.9f, talk, &Animator::SetTrigger, "AttackPointer")
        .At(BossClose + .6f, talk, &Animator::SetTrigger, "TalkB");

    // Down from the crane's height to the quay, along the robots, and in on the boss.
    AddCamera(film, "CraneShot", 46,
              {{Harbour, Quay + Vec3(-48, 46, -70), Quay + Vec3(0, 4, 5)},
               {RobotLine, Quay + Vec3(-24, 4.5f, -7), Quay + Vec3(-4, 1.5f, 3), Ease::Out}});
    // Camera and target both slide 9 east in 6 seconds, or 1.5 a second, so the shot slowly gains
    // on robots that walk at about 1.1.
    AddCamera(film, "DollyShot", 40,
              {{RobotLine, Quay + Vec3(-18, 1.7f, -3.5f), Quay + Vec3(-13, 1.3f, 3), Ease::Linear},
               {BossClose, Quay + Vec3(-9, 1.8f, -3.5f), Quay + Vec3(-4, 1.4f, 4), Ease::Linear}});
    // From in front of him, with the robot that is being turned over his shoulder.
    AddCamera(film, "BossCloseUp", 34,
              {{BossClose, Boss + Vec3(-.2f, 1.75f, -3), Boss + Vec3(-.9f, 1.5f, .5f)},
               {CityAtRisk, Boss + Vec3(-.4f, 1.8f, -2.4f), Boss + Vec3(-1.1f, 1.55f, .5f)}});
}

// The turned robots, grown as tall as the towers, stalk downtown between the fires.
void BuildCityAtRisk(Object& film, Timeline& script) {
    Object& set = film.AddHiddenChild("Downtown");
    script.Show(set, CityAtRisk, HeroArrives);
    // The same model stood on the quay at scale 1.25, so a size of 42 makes it about 34 times as
    // tall as there.
    const struct {
        Vec3 place;
        float yaw, size;
    } giants[] = {{{-60, 0, 120}, 172, 42}, {{-180, 0, 150}, 135, 36}, {{45, 0, 240}, 215, 40}};
    for (const auto& giant : giants) {
        Object& robot = set.AddChild("Giant").SetLocalPose({giant.place, Euler(0, giant.yaw, 0)});
        robot.SetLocalScale(Vec3(giant.size)).Add<Model>(models::EnemyRobot());
        cutscenes::AddActing(robot, Playing(clips::Menace()));
    }
    // The blasts follow the order of the list, at 17.1, 18.9, 20.7 and 22.5, each lasting 1.6
    // seconds with .2 before the next. The last would run to 24.1, but its set goes at 24 and
    // takes it along.
    float blast = CityAtRisk + .8f;
    for (const Vec3& place :
         {Vec3(-105, 10, 145), Vec3(-25, 10, 200), Vec3(-215, 8, 260), Vec3(75, 12, 200)}) {
        // The fires have no cue of their own and burn for as long as the set is shown.
        set.AddChild("Blaze", effects::Blaze).SetLocalPosition(place).SetLocalScale(Vec3(5));
        Object& boom = set.AddHiddenChild("Blast", effects::Explosion).SetLocalPosition(place);
        boom.SetLocalScale(Vec3(5));
        script.Show(boom, blast, blast + 1.6f);
        blast += 1.8f;
    }
    AddCamera(film, "CityShot", 48,
              {{CityAtRisk, {-38, 26, -52}, {-58, 40, 120}, Ease::Linear},
               {HeroArrives, {-78, 44, -26}, {-70, 34, 130}, Ease::Linear}});
}

// Nothing cues Soar, so it has to be the state the controller begins in. BuildHero's CrossFade
// cues reach Plunge and Land by these very names, so rename them in both places. Land goes on to
// Pose without a cue.
AnimatorControllerPtr FlierController() {
    using namespace clips;
    // clang-format off
    return ControllerBuilder()
        .State("Soar", Soar())
        .State("Plunge", Plunge())
        .State("Land", HeroLanding()).To("Pose")
        .State("Pose", HeroPose())
        .Build();
    // clang-format on
}

// Lirra streaks in over the harbour on its jets, lands hard on the rooftop, rises and answers; then it folds
// into the panther, which bounds to the roof's edge and leaps into the streets.
void BuildHero(Object& film, Timeline& script) {
    // FoldSeconds has to match SeesTheFold - Change (33.6 - 32.6): the cut to LeapShot is timed by
    // the acts, but the panther's entrance by this number.
    constexpr float Yaw = 192, FoldSeconds = 1;
    constexpr Vec3 From = Perch + Vec3(-55, 32, 70);
    Object& set = film.AddHiddenChild("Rooftop");
    script.Show(set, HeroArrives, EndTitles);

    Object& hero = set.AddChild("Lirra");
    hero.Add<Model>(models::Robot());
    Animator& moves = cutscenes::AddActing(hero, FlierController());
    moves.ApplyRootMotion = false;
    // Most of the way takes 2.1 seconds, while the dive flattens from 40 degrees to 10. The last 3
    // of height go in half a second, and Ease::In gathers speed right up to the landing.
    script.Move(hero, {{HeroArrives, From, {40, Yaw, 0}},
                       {Touchdown - .5f, Perch + Vec3(-2, 3, 2), {10, Yaw, 0}},
                       {Touchdown, Perch, {0, Yaw, 0}, Ease::In}});
    // Lirra stays for the first .2 of the fold, so there is no empty moment between the two.
    script.Show(hero, HeroArrives, Change + .2f);
    // Each fade starts ahead by its own length. Plunge begins at 25.7 and takes .4, so it is
    // complete at 26.1, when the final drop starts; Land begins at 26.55 and takes .05, so it is
    // complete at touchdown.
    script.At(Touchdown - .9f, moves, &Animator::CrossFade, NameId("Plunge"), .4f)
        .At(Touchdown - .05f, moves, &Animator::CrossFade, NameId("Land"), .05f);
    for (float side : {-1.f, 1.f}) {
        // As children of the chest bone the jets lean with the body, so the robot's model has to
        // have that bone.
        Object& jet = hero.Find(bones::Chest)->AddHiddenChild("Jet", effects::JetFlame);
        // Multiplying x by -1 and then by 1 mirrors the one mounting point to both sides.
        jet.SetLocalPose({models::RobotJet * Vec3(side, 1, 1), Euler(100, 0, 0)}).SetLocalScale(Vec3(.7f));
        jet.AddChild("Trail", effects::MotionTrail(palette::Cyan, .08f, .1f));
        script.Show(jet, HeroArrives, Touchdown - .3f);
    }
    Object& impact = set.AddHiddenChild("Impact", effects::HardLanding).SetLocalPosition(Perch);
    script.Show(impact, Touchdown, Touchdown + 2).At(Touchdown, impact, [] { Audio::Play("land"); });

    Object& fold = set.AddHiddenChild(
        "RobotToPanther",
        effects::Fold({.from = {{models::Robot()}}, .into = {{models::Panther()}}, .seconds = FoldSeconds}));
    // This is the place and yaw in which Lirra landed, so the folding shape takes over without a
    // jump. The panther begins at yaw 270 instead, and that turn falls on the cut to LeapShot.
    fold.SetLocalPose({Perch, Euler(0, Yaw, 0)});
    script.Show(fold, Change, Change + FoldSeconds);

    // West, to the edge over the avenue, and out.
    Object& panther = set.AddHiddenChild("Panther");
    panther.Add<Model>(models::Panther());
    cutscenes::AddActing(panther, Playing(creatures::PantherClips().runFast)).ApplyRootMotion = false;
    script.Show(panther, Change + FoldSeconds, EndTitles);
    // It runs 9 west in .8 seconds, then leaves the edge and covers 8 more while rising 2.5 in the
    // last 1.2. The negative pitch lifts its nose.
    script.Move(panther, {{Change + FoldSeconds, Perch, {0, 270, 0}},
                          {LeapsOff + .5f, Perch + Vec3(-9, 0, 0), {0, 270, 0}},
                          {EndTitles, Perch + Vec3(-17, 2.5f, 0), {-20, 270, 0}}});

    AddCamera(film, "SkyShot", 44,
              {{HeroArrives, Perch + Vec3(3, 1.2f, -6), From + Vec3(0, 1, 0), Ease::Linear},
               {Touchdown, Perch + Vec3(2.4f, .9f, -4.2f), Perch + Vec3(0, 1, 0), Ease::Linear}});
    // One shot holds from the landing through the whole fold. Its target goes from .6 up to 1.15
    // as Lirra rises, then down to .8 for the lower panther, while the camera draws back from 4.6
    // to 5.4.
    AddCamera(film, "PoseShot", 40,
              {{Touchdown, Perch + Vec3(.25f, .8f, -3.3f), Perch + Vec3(0, .6f, 0)},
               {Change, Perch + Vec3(.9f, 1.4f, -4.6f), Perch + Vec3(0, 1.15f, 0)},
               {SeesTheFold, Perch + Vec3(1.1f, 1.5f, -5.4f), Perch + Vec3(0, .8f, 0), Ease::Linear}});
    AddCamera(film, "LeapShot", 50,
              {{SeesTheFold, Perch + Vec3(-6, 1.6f, -7), Perch + Vec3(-1, .6f, 0)},
               {EndTitles, Perch + Vec3(-16, 3.5f, -9), Perch + Vec3(-12, 1.2f, 0)}});
}

// Up over the city at dusk, under the logo.
void BuildEndTitles(Object& film, Timeline& script) {
    AddCamera(film, "TitlesShot", 50,
              {{EndTitles, Perch + Vec3(-20, 10, -40), Perch + Vec3(0, 0, 120), Ease::Linear},
               {FilmSeconds, Perch + Vec3(-28, 40, -90), Perch + Vec3(0, -5, 160), Ease::Linear}});
    Object& canvas = theme::AddCanvas(film, "EndTitles", theme::Tier::Screen);
    Object& titles = theme::AddColumn(canvas, "Titles", {anchor::Center, {0, 20}}, 18);
    AddLogo(titles, {.size = {620, 0}}).Add<hideOnvideoLogo>();
    theme::AddCallout(titles, "Tagline", "The city needs a hero.", {.size = {620, 0}});
    // Logo and tagline move as one: at .6 seconds the scale is 1.04 and the alpha .75. Clamp01
    // then holds both at 1 once their times are up.
    titles.Add<theme::Flourish>([](float seconds) {
        return theme::Look{.scale = Vec2(1.08f - .08f * Clamp01(seconds / 1.2f)),
                           .alpha = Clamp01(seconds / .8f)};
    });
    canvas.SetActive(false);
    // The .4 leaves the city alone on the screen for a moment after the cut.
    script.Show(canvas, EndTitles + .4f, FilmSeconds);
}

// Under each line, who says it, in the house's gold.
void BuildTalk(Object& film, Timeline& script) {
    Object& letterbox = cutscenes::LetterboxOf(film);
    Object& captions = theme::AddPlaced(letterbox, "Captions", {anchor::Bottom, {0, 92}, {1000, 96}});
    Object& panel = theme::AddPanel(captions, "Line", {.size = {1000, 96}});
    panel.SetActive(false);
    Text& words =
        theme::AddText(panel, "Words", "", {.size = 28, .color = theme::TextColor, .edge = TextEdge::Shadow},
                       {.size = {950, 84}});
    // This gets the parent of the panel, while the script shows and hides the panel itself, so the
    // two do not switch the same object.
    letterbox.Add<MusicCaptionOnOff>().CutscenCanvas = captions;

    auto& track = letterbox.Add<SubtitleTrack>();
    track.Binding = words;
    std::vector<SubtitleClip> clips;
    for (size_t i = 0; i < std::size(Lines); ++i) {
        const Said& line = Lines[i];
        const AudioClip clip(line.clip);
        // The words stay .6 longer than the recording, and at least 2.2 seconds, so that a short
        // line can still be read.
        float end = line.at + std::max(clip.Length() + .6f, 2.2f);
        // A line may run at most .2 into the next. The one at 6.9 is followed by one at 9.4, so it
        // ends by 9.6 however long its clip is; the last entry has no such limit.
        if (i + 1 < std::size(Lines)) end = std::min(end, Lines[i + 1].at + .2f);
        clips.push_back({line.at, end, cutscenes::Subtitle(line.speaker, clip.Caption())});
        script.Show(panel, line.at, end);
        auto& voice = film.AddChild(std::string("Voice_") + line.clip).Add<AudioSource>(clip);
        // Panel, subtitle and voice share one span, so a recording too long for its slot is
        // stopped together with its words.
        script.During(line.at, end, voice, &AudioSource::Play, &AudioSource::Stop);
    }
    track.CreateTrackMixer(script, clips);
}

// A news strap along the top while the giants are shown.
void BuildNewsStrap(Object& film, Timeline& script) {
    Object& letterbox = cutscenes::LetterboxOf(film);
    Object& strap = theme::AddChip(letterbox, "NewsStrap", "campaign", "BREAKING: GIANT ROBOTS DOWNTOWN",
                                   {anchor::TopLeft, {40, -96}, {520, 52}});
    strap.SetActive(false);
    // The strap hangs in the letterbox and not in the Downtown set, so hiding that set does not
    // remove it and it needs this end of its own.
    script.Show(strap, CityAtRisk + .3f, HeroArrives);
}

}  // namespace

// The director goes on before any builder runs, because AddCamera looks it up on the film.
// `script` is a reference to the director's own Script, so the builders all write into the same
// timeline.
void BuildFilm(Object& film) {
    auto& director = film.Add<TimelineDirector>();
    cutscenes::BeginSet(film, {}, director, FilmSeconds);
    film.Add<DisableSplashBGM>();
    Timeline& script = director.Script;
    auto& music = film.AddChild("Music").Add<AudioSource>("music_intro");
    script.During(0, FilmSeconds, music, &AudioSource::Play, &AudioSource::Stop);

    BuildRobbery(film, script);
    BuildCityAtRisk(film, script);
    BuildHero(film, script);
    BuildEndTitles(film, script);
    BuildTalk(film, script);
    BuildNewsStrap(film, script);
}

}  // namespace intro
