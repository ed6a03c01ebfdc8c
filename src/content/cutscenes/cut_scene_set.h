// What every cut scene's set is made of: its placed, hidden root with a camera of its own, shot cameras, the
// letterbox with its subtitles and voices, and actors that talk.
//
//     Object& set = cutscenes::BeginSet(root, stage);
//     TimelineDirector& director = set.Add<TimelineDirector>();
//     cutscenes::AddTalk(set, director, {{1, speakers::Agent, "gift_hello"}, {6, speakers::Agent,
//     "gift_coins"}});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/cutscenes/cutscenes.h"
#include "content/models/people/people.h"
#include "platform/animation/controller_builder.h"
#include "platform/render/model_data.h"
#include "platform/scene/object.h"

class Animator;
class TimelineDirector;
class VirtualCamera;

namespace cutscenes {

// Who speaks, as the subtitles name them.
namespace speakers {
inline constexpr const char* Agent = "Agent Nova";
inline constexpr const char* Lirra = "Lirra";
inline constexpr const char* Boss = "Boss";
}  // namespace speakers

// A voice line starting at `at` seconds, by whom and by the name of its baked clip. Its subtitle is the
// speaker's name and the clip's caption.
struct Line {
    float at;
    const char* speaker;
    const char* clip;
};

// A subtitle as every film of the game shows one: the speaker's name in gold, then the words.
std::string Subtitle(std::string_view speaker, std::string_view words);

// Places the root and hides it, and adds the camera that shows the shots while the director plays: it draws
// over the player's, and goes with the last shot.
Object& BeginSet(Object& root, Stage stage, TimelineDirector& director, float seconds);
// Hidden, for the director's `Shot`s or to be shown by a rule.
VirtualCamera& AddShotCamera(Object& parent, std::string name, float fieldOfView = 45);
// Letterbox bars for the whole of play, and each line's voice and its subtitle.
void AddTalk(Object& set, TimelineDirector& director, const std::vector<Line>& lines);
// The canvas of the letterbox, which `AddTalk` makes on first use.
Object& LetterboxOf(Object& set);

// On the humanoid skeleton, with the talkers' animator (see `controllers::Talker`).
Object& AddActor(Object& parent, std::string name, const models::Look& look, Vec3 at, float yaw);
// An actor's animator, whose clips' events (footsteps, muzzle flashes) are for the fights and not heard here.
Animator& AddActing(Object& actor, AnimatorControllerPtr controller);
// Any rigid model that stands still.
Object& AddProp(Object& parent, std::string name, const ModelData& model, Vec3 at, float yaw = 0);

}  // namespace cutscenes
