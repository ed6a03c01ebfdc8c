/*
 * Builds the parts that cut scenes share: a hidden root with its own camera, shot cameras,
 * letterbox, captions, voices and talking actors. BeginSet comes first, since it hides the root
 * that the rest is built under and ties the scene's camera to the director's script. The other
 * builders hang objects on that root, and AddTalk puts its cues on the same script, so that one
 * timeline drives picture, sound and text.
 */
#include "content/cutscenes/cut_scene_set.h"

#include "content/clips/humanoid/talking.h"
#include "content/screens/play/screens_away.h"
#include "content/screens/theme.h"
#include "core/audio/sound_and_captions.h"
#include "core/layers.h"
#include "gameplay/cutscenes/subtitle_track.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/sequence/camera_rig.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace cutscenes {
namespace {

// Above the player's camera, which may still be on as a cut scene starts.
constexpr int CameraOrder = 10;
constexpr float CameraFarClip = 1200;
// AddTalk puts its captions 14 above the bar, at 92, and BuildDialogue in villains_plan.cpp writes
// that 92 out itself, so a new height means changing both.
constexpr float BarHeight = 78;
// A line stays up a little after its voice ends, and never for less than this.
constexpr float LineLinger = 0.6f, ShortestLine = 2.2f;

}  // namespace

std::string Subtitle(std::string_view speaker, std::string_view words) {
    return "<b><color=#FFCB38>" + std::string(speaker) + "</color></b>   " + std::string(words);
}

// The returned set is the root itself, so what callers add to either ends up on the same object.
// It is hidden before anything is added, so that the whole set is built before it plays.
Object& BeginSet(Object& root, Stage stage, TimelineDirector& director, float seconds) {
    root.SetPosition(stage.origin).SetWorldEuler({0, stage.yaw, 0});
    root.SetActive(false);
    // Camera, rig and screen hider share this one object, so the single Show below switches them
    // together.
    Object& eye = root.AddHiddenChild("CutSceneCamera");
    auto& camera = eye.Add<Camera>();
    camera.Order = CameraOrder;
    camera.FarClip = CameraFarClip;
    camera.Mask = LayerMask::All().Without(layers::Map).Without(layers::PlayHints);
    eye.Add<CameraRig>().BlendTime = 0;
    eye.Add<PutsThePlayScreensAway>();
    director.Script.Show(eye, 0, seconds);
    return root;
}

VirtualCamera& AddShotCamera(Object& parent, std::string name, float fieldOfView) {
    auto& camera = parent.AddHiddenChild(std::move(name)).Add<VirtualCamera>();
    camera.FieldOfView = fieldOfView;
    camera.BlendTime = 0;
    return camera;
}

Object& LetterboxOf(Object& set) {
    // Found by name, so a set gets one pair of bars however many callers ask for them.
    if (const Ref<Object> found = set.Find("Letterbox")) return *found;
    Object& canvas = theme::AddCanvas(set, "Letterbox", theme::Tier::Screen);
    for (const Vec2& edge : {anchor::Top, anchor::Bottom}) {
        AddWidget(canvas, edge == anchor::Top ? "TopBar" : "BottomBar")
            .Pin(edge, {}, {theme::Fill, BarHeight})
            .Add<Image>(palette::Ink.Shaded(.35f));
    }
    return canvas;
}

void AddTalk(Object& set, TimelineDirector& director, const std::vector<Line>& lines) {
    Object& canvas = LetterboxOf(set);
    Object& captions = theme::AddPlaced(canvas, "Captions", {anchor::Bottom, {0, BarHeight + 14}, {980, 92}});
    Object& panel = theme::AddPanel(captions, "Line", {.size = {980, 92}});
    panel.SetActive(false);
    Text& words =
        theme::AddText(panel, "Words", "", {.size = 30, .color = theme::TextColor, .edge = TextEdge::Shadow},
                       {.size = {930, 80}});
    canvas.Add<MusicCaptionOnOff>().CutscenCanvas = captions;

    auto& track = canvas.Add<SubtitleTrack>();
    track.Binding = words;
    std::vector<SubtitleClip> clips;
    for (size_t i = 0; i < lines.size(); ++i) {
        const AudioClip clip(lines[i].clip);
        // A 1 s clip would end after 1.6 s, so it is held for 2.2 s, while a 3 s clip lasts 3.6 s.
        // The cap below looks at the next entry alone, so lines must come in order of time: with
        // starts at 3.2 and 6.6, the first ends by 6.8 at the latest.
        float end = lines[i].at + std::max(clip.Length() + LineLinger, ShortestLine);
        // Each line gives way to the next, with a short cross-fade.
        if (i + 1 < lines.size()) end = std::min(end, lines[i + 1].at + 0.2f);
        clips.push_back({lines[i].at, end, Subtitle(lines[i].speaker, clip.Caption())});
        director.Script.Show(panel, lines[i].at, end);

        Object& voice = set.AddChild(std::string("Voice_") + lines[i].clip);
        auto& source = voice.Add<AudioSource>(clip);
        // The voice stops when its subtitle does, so a clip that runs more than 0.2 s into the
        // next line is cut off.
        director.Script.During(lines[i].at, end, source, &AudioSource::Play, &AudioSource::Stop);
    }
    track.CreateTrackMixer(director.Script, clips);
}

Object& AddActor(Object& parent, std::string name, const models::Look& look, Vec3 at, float yaw) {
    Object& actor = parent.AddChild(std::move(name)).SetLocalPosition(at).SetLocalEuler({0, yaw, 0});
    actor.Add<Model>(models::Person(look.figure)).SetMaterial(look.colours.MakeMaterial());
    AddActing(actor, controllers::Talker());
    return actor;
}

Animator& AddActing(Object& actor, AnimatorControllerPtr controller) {
    auto& animator = actor.Add<Animator>(std::move(controller));
    animator.IgnoreUnboundEvents();
    return animator;
}

Object& AddProp(Object& parent, std::string name, const ModelData& model, Vec3 at, float yaw) {
    Object& prop = parent.AddChild(std::move(name)).SetLocalPosition(at).SetLocalEuler({0, yaw, 0});
    prop.Add<Model>(model);
    return prop;
}

}  // namespace cutscenes
