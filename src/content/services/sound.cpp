/*
 * Sets up the game's sound in three separate parts: the manager for scenes that are played in, the
 * sound and caption buttons, and the title theme. Music and hints are built as hidden children
 * that play when they are shown, so the rest of the game starts a piece by showing its object. The
 * music pieces also share one `MusicPriority`, where their order decides which gives way.
 */
#include "content/services/sound.h"

#include "content/screens/theme.h"
#include "core/audio/music_priority.h"
#include "core/audio/muting.h"
#include "core/audio/sfx_player.h"
#include "core/audio/sound_and_captions.h"
#include "core/audio/sound_manager.h"
#include "core/audio/title_music.h"
#include "core/loading/game_scene.h"

using namespace theme;

namespace {

// On the scale that the rules use, before the gain set in `AddMusic` comes into it.
constexpr float OpeningMusicVolume = 0.07f;
// Given to the manager as a bare number. It isn't read from a clip, so changing a clip does not
// change it.
constexpr float VictorySeconds = 5.4f;
// Feet are heard all the time, so they keep under everything else.
constexpr float MovementGain = 0.6f;

void SetClips(SoundManager& manager) {
    manager.RobotRunStep = "footstep";
    manager.LirraSprintStep = "sprint_step";
    manager.RobotJumbSound = "jump";
    manager.BirdWing = "wing_beat";
    manager.ButtonClickSound = "click";
    manager.Countersound = "coin_counter";
    manager.DieSound = "man_death";
    manager.DogsDieSound = "dog_death";
    manager.RobotDieSound = "robot_death";
    manager.FemaleDieSound = "woman_death";
    manager.ShootSound = "shot";
    manager.EnemyShootSound = "enemy_shot";
    manager.EnemyLaserShootSound = "enemy_laser";
    manager.MetalHitSound = "metal_hit";
    manager.MetalClankSound = "metal_clank";
    manager.CarHorn = "car_horn";
    manager.PoliceRadioChatter = "police_radio";
    manager.PickupSound = "coin";
    manager.HealthPickUpSound = "health";
    manager.ATMSound = "cash_machine";
    manager.EnergyChargerSound = "charger";
    manager.TransformationSound = "transform_flash";
    manager.Animation_Transformation = "transform";
    manager.FemaleDialogs = {"woman_help", "woman_your_problem", "woman_how_rude", "woman_look_out"};
    manager.MaleDialogs = {"man_watch_it", "man_my_coffee", "man_tin_can", "man_my_foot"};
}

// Hidden, and played each time it is shown.
Object& AddCue(Object& parent, std::string name, AudioClip clip) {
    Object& cue = parent.AddHiddenChild(std::move(name));
    // The child is already hidden when the source goes on, so building a cue makes no sound.
    cue.Add<AudioSource>(clip).PlayOnEnable = true;
    return cue;
}

// Each piece that is added gives way to those before it.
void AddMusic(Object& object, SoundManager& manager) {
    auto& priority = object.Add<MusicPriority>();
    const auto add = [&](std::string name, AudioClip clip, bool loops) -> Object& {
        Object& piece = AddCue(object, std::move(name), clip);
        // `emplace_back` returns the entry just added, so the loop flag lands on this piece's
        // source and no other.
        priority.Pieces.emplace_back(piece.Get<AudioSource>())->Loop = loops;
        return piece;
    };
    manager.CompletionSoundTIme = VictorySeconds;
    // Has to be set before the background piece is made below, which takes its clip from this
    // field.
    manager.Gamplaysound_s = "music_city";

    // The order of these calls is the ranking. Defeat comes first and gives way to nothing, while
    // Background comes last and gives way to the six above it. The jingles don't loop, so they end
    // by themselves; the longer music does.
    manager.SadBGM = add("Defeat", "music_defeat", true);
    manager.NextQuestComingSound = add("NextQuest", "jingle_next_quest", false);
    manager.VictorySound = add("Victory", "jingle_victory", false);
    manager.MissionAccomplishedSound = add("MissionAccomplished", "jingle_mission", false);
    manager.BossEntryMusic = add("Boss", "music_boss", true);
    manager.BGM_Fight_start = add("Fight", "music_fight", true);
    // One object for both: the car radio takes it over, and the end of a quest takes it back.
    manager.BGM = manager.GameplayMusic = add("Background", manager.Gamplaysound_s, true);

    // The hero's death turns the listener down to 0.
    manager.SadBGM->Add<ignoreAudioPlayer>();
    // The rules give it volumes from 0.04 to 1. This spreads the low ones out, and flattens the high ones.
    AudioSource& background = *manager.BGM->Get<AudioSource>();
    // A volume equal to `GameplayMusicVolume` times this gain comes to 1, which is where the
    // flattening begins.
    background.Gain = 1 / SoundManager::GameplayMusicVolume;
    background.Volume = OpeningMusicVolume;
    // Showing it starts the music, so the gain and the volume are set first. It is the only piece
    // that starts with the scene.
    manager.BGM->Show();
}

// A red disc that covers the button's own face, and is hidden while the thing is on.
Object& AddOffLook(Object& button, const Symbol& symbol) {
    Object& off = AddPlaced(button, "Off", {}, Vec2(TouchSize));
    WearRound(off, skins::Disc(Kind::Danger));
    // Takes its size from the button's own icon, so that the two looks match when they are
    // switched.
    AddIcon(off, symbol, {.size = IconOf(button).GetWidget().Size()});
    // Under the label and the key.
    off.SetSiblingIndex(IconOf(button).Self().SiblingIndex() + 1);
    off.Hide();
    return off;
}

}  // namespace

void BuildSoundManager(Object& object) {
    auto& manager = object.Add<SoundManager>();
    manager.AudioPlayer = object.Add<AudioSource>();
    // Footsteps have a child and a source of their own, so that the lower gain touches no other
    // sound.
    manager.PlayerRunAudiosource = object.AddChild("Movement").Add<AudioSource>();
    manager.PlayerRunAudiosource->Gain = MovementGain;
    // The manager keeps the object here and not the source, unlike the two players above.
    manager.ShopTutorialSounds = object.AddChild("Guide").Add<AudioSource>().Self();
    manager.Idicator_tut_sound = AddCue(object, "IndicatorHint", "agent_follow_arrows");
    SetClips(manager);
    AddMusic(object, manager);

    auto& attacks = object.AddChild("Attacks").Add<SFXPlayer>();
    // The source sits on the same child as the `SFXPlayer`, apart from the manager's own, so the
    // two can play without sharing a source.
    attacks.AudioPlayer = attacks.Self().Add<AudioSource>();
    attacks.LightningAttackSound = "lightning";
    attacks.GroundSmashSound = "ground_smash";
}

void BuildSoundAndCaptions(Object& object) {
    auto& handler = object.Add<soundAndCaptionHandler>();
    Object& canvas = AddCanvas(object, "Buttons", Tier::Guide);

    Button& music =
        AddRoundButton(canvas, "MusicONOFF", {.icon = "volume_up", .key = "M"}, {anchor::TopLeft, {20, -20}});
    music.OnClick.Bind(handler, &soundAndCaptionHandler::MusicONOFF);
    handler.MusicBtn = music.Self();
    handler.MusicOffSprit = AddOffLook(music.Self(), "volume_off");
    // The button is hidden and not the canvas, so the handler can show it through the reference
    // stored above. Its off look is a child and goes with it.
    music.Hide();

    // Starts one button's width and one gap to the right of the music button, at the same height,
    // so that the two stand in a row.
    Button& captions = AddRoundButton(canvas, "Caption_Fun", {.icon = "subtitles", .key = "C"},
                                      {anchor::TopLeft, {20 + TouchSize + Gap, -20}});
    captions.OnClick.Bind(handler, &soundAndCaptionHandler::Caption_Fun);
    handler.CapstionBtn = captions.Self();
    handler.captionOffSprit = AddOffLook(captions.Self(), "subtitles_off");
    captions.Hide();
}

void BuildTitleMusic(Object& object) {
    object.Add<AudioSource>("music_menu").LoopWhileEnabled();
    object.Add<SplashBGM>();
    // The theme is kept across scene changes until the tutorial scene's index comes up.
    object.Add<MusiceDonotDestroy>().whenDestroy = IndexOf(GameScene::TutorialScene);
}
