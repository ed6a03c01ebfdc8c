// The agent briefs the hero from the back of her van, in front of its screen; then the camera flies over the
// quest's place in the city and the trouble waiting there.
#include <array>

#include "content/clips/machines/machine_clips.h"
#include "content/clips/quadruped/dog_controller.h"
#include "content/cutscenes/cut_scene_set.h"
#include "content/cutscenes/props.h"
#include "content/models/creatures/attack_dog.h"
#include "content/models/machines/droid.h"
#include "content/models/vehicles/utility_vehicles.h"
#include "content/palette.h"
#include "content/screens/theme.h"
#include "content/story/story_book.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"

namespace cutscenes {
namespace {

// Seconds into the scene at which the agent's shot ends and the flight's begins. Both shots use
// it, so moving it leaves no gap between them; the second spoken line of each briefing starts
// before it.
constexpr float FlightStarts = 6.8f;

struct Briefing {
    std::array<Line, 2> lines;
    // Who waits at the place, built round its middle.
    void (*cast)(Object& place);
};

void Thugs(Object& place) {
    uint32_t seed = 11;
    // The first entry spells out std::pair because the element type is deduced from it; the braced
    // entries after it only convert to that type.
    for (const auto& [at, yaw] :
         {std::pair{Vec3(-1.6f, 0, 0), 60.f}, {Vec3(1.4f, 0, .6f), -70.f}, {Vec3(0, 0, 1.8f), 180.f}}) {
        Object& thug = AddActor(place, "Gangster", models::GangsterLook(seed++), at, yaw);
        // The seed has already been raised for this thug, so 12, 13 and 14 are tested here: TalkB,
        // TalkA, TalkB. Neighbours in the list thus never gesture alike.
        thug.Get<Animator>()->SetTrigger(seed % 2 ? "TalkA" : "TalkB");
    }
    AddProp(place, "Car", models::Van(palette::Violet), {4.5f, 0, 2}, 20);
}

void Guards(Object& place) {
    uint32_t seed = 3;
    for (const Vec3& at : {Vec3(-2, 0, -1), Vec3(2, 0, -1), Vec3(0, 0, 2.4f)})
        AddActor(place, "Soldier", models::SoldierLook(seed++), at, 180);
    for (const Vec3& at : {Vec3(-1, 0, -2.2f), Vec3(1.2f, 0, -2.4f)}) {
        Object& dog = AddProp(place, "Dog", models::AttackDog(), at, 180);
        AddActing(dog, controllers::Dog());
    }
    AddProp(place, "Core", PowerCore(), {0, 0, 0});
}

void RogueRobots(Object& place) {
    for (int i = 0; i < 4; ++i) {
        // The droids stand on a ring 3 from the middle, at 45, 135, 225 and 315 degrees. Each is
        // turned by the same angle that placed it, so it faces outwards with its back to the
        // middle.
        const Vec3 at = Euler(0, 90.f * i + 45, 0) * Vec3(0, 0, 3);
        Object& droid = AddProp(place, "Droid", models::Droid(), at, 90.f * i + 45);
        AddActing(droid, controllers::Droid());
    }
}

// The quest number is the index, so the order here must follow the story's pages. The lookups use
// at(), which throws for anything outside 0 to 2.
const std::array<Briefing, 3> Briefings{{
    {{{{.8f, speakers::Agent, "briefing_street_1"}, {4.6f, speakers::Agent, "briefing_street_2"}}}, Thugs},
    {{{{.8f, speakers::Agent, "briefing_core_1"}, {4.8f, speakers::Agent, "briefing_core_2"}}}, Guards},
    {{{{.8f, speakers::Agent, "briefing_robots_1"}, {4.2f, speakers::Agent, "briefing_robots_2"}}},
     RogueRobots},
}};

// The van parked behind her, its screen on a stand at her side showing the city map with the place marked.
void BuildLookout(Object& set, TimelineDirector& director) {
    AddProp(set, "Van", models::Van(palette::Slate), {-.6f, 0, 3.2f}, 90);
    AddProp(set, "Screen", BriefingScreen(), {1.5f, 0, 1.2f}, 200);
    Object& agent = AddActor(set, "Agent", models::AgentLook(), {0, 0, 0}, 180);
    Animator& talk = *agent.Get<Animator>();
    // These times serve all the quests. The first gesture leads the first line by .2 s; the second
    // falls within .4 s of a second line that starts between 4.2 and 4.8.
    director.Script.At(.6f, talk, &Animator::SetTrigger, "TalkA")
        .At(4.4f, talk, &Animator::SetTrigger, "TalkB");

    VirtualCamera& close = AddShotCamera(set, "AgentCamera", 40);
    // A slow push in, from 4.6 to 3 in front of her. She is turned by 180 to face this side.
    director.Script.Shot(close.Self(), {{0, {1.6f, 1.75f, -4.6f}, {0, 1.45f, 0}},
                                        {FlightStarts, {.7f, 1.65f, -3}, {.3f, 1.5f, 0}}});
}

void BuildFlight(Object& set, TimelineDirector& director, int quest) {
    const story::QuestPage& page = story::Page(quest);
    // Placed at the quest's own spot with no rotation, however the set itself is turned. The cast
    // and the flight camera are its children, so their offsets count from that spot.
    Object& place = set.AddChild("Place").SetPosition(page.spot).SetRotation(NoRotation);
    Briefings.at(quest).cast(place);
    VirtualCamera& flight = AddShotCamera(place, "FlightCamera", 50);
    // Comes in from about 70 away to about 16, easing out, and arrives .2 s before the scene ends.
    director.Script.Shot(flight.Self(), {{FlightStarts, {-46, 34, -40}, {0, 0, 0}},
                                         {BriefingSeconds - .2f, {-9, 7, -11}, {0, 1, 0}, Ease::Out}});

    Object& letterbox = LetterboxOf(set);
    Object& title =
        theme::AddPanel(letterbox, "PlaceName", {anchor::TopLeft, {theme::Inset, -96}, {560, 80}});
    theme::AddText(title, "Name", "<icon=place> " + page.name,
                   {.size = 34, .color = palette::Gold, .bold = true, .edge = TextEdge::Shadow},
                   {.size = {520, 64}});
    // Hidden from the start, since the script shows it only from 7.3 s, half a second into the
    // flight.
    title.SetActive(false);
    director.Script.Show(title, FlightStarts + .5f, BriefingSeconds - .3f);
}

}  // namespace

Template AgentBriefing(int quest, Stage stage) {
    // Captures by value, because the template may be applied long after this call. The director is
    // added first, as the set, both shots and the talk are all scripted on it.
    return Template("AgentBriefing", [quest, stage](Object& root) {
        auto& director = root.Add<TimelineDirector>();
        Object& set = BeginSet(root, stage, director, BriefingSeconds);
        BuildLookout(set, director);
        BuildFlight(set, director, quest);
        // The same quest number picks the lines here and the cast in BuildFlight, so the words and
        // the scene stay paired.
        const auto& lines = Briefings.at(quest).lines;
        AddTalk(set, director, {lines.begin(), lines.end()});
    });
}

}  // namespace cutscenes
