/*
 * Fills a quest's `QuestData` from its page in the story book and from the tables here, which are
 * indexed by the quest's number, 0 to 7. `FillRecord` is the way in: it places the marker, the
 * giver and the enemies as child objects of the record, then adds the camera, the cut scenes and
 * the words, and last what only some quests have. Order matters, because later steps read what
 * earlier ones stored: the boss flag decides how far out enemies stand, and the camera and the
 * guard both use the first enemy's spot.
 */
#include <array>
#include <numbers>

#include "content/city/city_plan.h"
#include "content/cutscenes/cutscenes.h"
#include "content/population/foes_creatures.h"
#include "content/population/foes_fighters.h"
#include "content/population/foes_foot.h"
#include "content/population/foes_machines.h"
#include "content/screens/play/screens_away.h"
#include "content/story/quest_foes.h"
#include "content/story/story_book.h"
#include "content/story/story_parts.h"
#include "core/utilities/delays.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "platform/navigation/navigation.h"
#include "platform/sequence/virtual_camera.h"

namespace story {
namespace {

// Enemies stand along the four roads out of the marker's crossing, the first ring this far out and each
// next one this much further.
constexpr float FirstRing = 9, RingStep = 6;
// A boss waits down the road, in sight of the marker.
constexpr float BossDistance = 18;
// The giver waits on the crossing's corner pavement.
constexpr float CornerOffset = city::RoadWidth / 2 + city::PavementWidth / 2;
// The first pan camera looks down on the fight from over one of its roads, clear of the roofs, and hides
// once the next takes over.
constexpr Vec3 VantageOffset{3, 16, -30};
constexpr float VantageSeconds = 3;
// How far a spot may be moved to stand on the navigation mesh.
constexpr float NavReach = 6;

constexpr std::array<const char*, 8> CallClips{"story_call_0", "story_call_1", "story_call_2",
                                               "story_call_3", "story_call_4", "story_call_5",
                                               "story_call_6", "story_call_7"};

// Enemy `i` takes road `i % 4`, so the first four each get a road of their own, and a lone boss
// stands on the +x road.
const std::array<Vec3, 4> Roads{Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{-1, 0, 0}, Vec3{0, 0, -1}};

// When no mesh lies within reach the point is used as it is, so a spot is always made, though
// perhaps off the mesh.
Vec3 OnNavMesh(Vec3 point) { return Navigation::Sample(point, NavReach).value_or(point); }

// An object of the record's quest at `at`, turned to face `toward`.
Ref<Object> Spot(Object& quest, std::string name, Vec3 at, Vec3 toward) {
    Object& spot = quest.AddChild(std::move(name)).SetPosition(OnNavMesh(at));
    // The target is taken at the spot's own height, so that whatever stands there turns without
    // tilting. With `toward` equal to `at` there is no direction to face, and the spot keeps its
    // default one.
    if (toward != at) spot.LookAt({toward.x, spot.Position().y, toward.z});
    return spot;
}

struct Foe {
    Template kind;
    // Over its spot, for what flies.
    float hover = 0;
};

// The kinds of each quest's enemies, in the order of their spots.
std::vector<Foe> Kinds(int quest) {
    const auto gangster = [](uint32_t seed) {
        return Template("Gangster", [seed](Object& thug) { foes::Gangster(thug, seed); });
    };
    // An entry's place in its list decides both its road and its `QuestFoe` slot, so reordering a
    // list also changes which parts the flow wakes.
    switch (quest) {
        case 0: return {{gangster(3)}, {gangster(8)}, {gangster(13)}};
        case 1: return {{foes::Soldier(1)}, {foes::Soldier(2)}, {foes::AttackDog()}, {foes::AttackDog()}};
        case 2: return {{foes::GunBot()}, {foes::GunBot()}, {foes::GunBot()}, {foes::GunBot()}};
        case 3:
            return {{foes::Soldier(5)},
                    {foes::Soldier(6)},
                    {foes::Gunship(), GunshipHover},
                    {foes::Gunship(), GunshipHover}};
        case 4: return {{foes::AuroraZeta()}};
        case 5: return {{foes::Dragon()}};
        // The one list longer than four: its last two droids stand on the second ring, in slots 4
        // and 5, which the flow leaves to `QuestFoe`.
        case 6:
            return {{foes::KitFighter(4)}, {foes::Droid()}, {foes::Droid()},
                    {foes::KitFighter(9)}, {foes::Droid()}, {foes::Droid()}};
        default: return {{foes::MurderWitch()}};
    }
}

// Needs `SpecialBossQuest` set beforehand. The two lists grow together, so a location and a prefab
// with the same index belong to the same enemy.
void PlaceEnemies(QuestData& record, const QuestPage& page, std::vector<Foe> kinds) {
    Object& quest = record.Self();
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        // The integer division makes the rings: enemies 0 to 3 stand 9 out, and 4 to 7 stand 9 + 6
        // = 15 out.
        const float out = record.SpecialBossQuest ? BossDistance : FirstRing + RingStep * (i / 4);
        const Vec3 at = page.spot + Roads[i % 4] * out;
        Ref<Object> spot = Spot(quest, "Enemy", at, page.spot);
        // The lift comes after `Spot` has settled on the mesh. A point already 7 up could find no
        // mesh within `NavReach`, which is 6.
        spot->SetPosition(spot->Position() + Vec3(0, kinds[i].hover, 0));
        record.EnemyLocations.push_back(spot);
        // The template is moved out here, so `kinds[i].kind` must not be used after this line.
        record.Enemies_prefab.push_back(AsQuestFoe(std::move(kinds[i].kind), i));
    }
    record.NumberOfEnemies = static_cast<int>(record.Enemies_prefab.size());
}

// Needs at least one enemy placed, because it aims at the first one's spot.
void AddVantage(QuestData& record, const QuestPage& page) {
    Object& view = record.Self().AddHiddenChild("LocationCamera").SetPosition(page.spot + VantageOffset);
    auto& camera = view.Add<VirtualCamera>();
    camera.LookAt = record.EnemyLocations.front();
    // The blend takes up 1 of the view's 3 seconds, so a longer one leaves less time to see the
    // fight.
    camera.BlendTime = 1;
    view.Add<DeactiveDelay>().LifeTime = VantageSeconds;
    view.Add<LendsPlayerCamera>();
    view.Add<PutsThePlayScreensAway>();
    record.LoactionCamera = view;
}

// The agent's briefing, except that quest 2's entry plays the gang's plan once the hero has reached the
// fight: its gangster cut scene is built from the same entry.
Template Briefing(int quest, cutscenes::Stage stage) {
    if (quest != 2) return cutscenes::AgentBriefing(quest, stage);
    return Template("Briefing", [stage](Object& scene) {
        // This is asked when the scene is built, not when the record is filled, because the flag
        // changes during play. Without a manager the agent's briefing plays.
        const GameManager* manager = GameManager::Instance.Ptr();
        const bool atFight = manager && manager->isQuestStartAtEnemyLocation;
        (atFight ? cutscenes::VillainsPlan(stage) : cutscenes::AgentBriefing(2, stage)).ApplyTo(scene);
    });
}

void AddCutScenes(QuestData& record, int quest, const QuestPage& page) {
    // Quests 3 to 7 have no cut scenes, and their record keeps its defaults for these fields.
    if (quest > 2) return;
    const cutscenes::Stage stage{page.spot, 0};
    record.isShowAgentCutScene = true;
    record.CutSceneIndex = 0;
    record.CutSceneContainer = {Briefing(quest, stage)};
    record.cutSceneTime = cutscenes::BriefingSeconds;
    if (quest != 2) return;
    record.isShowGansterCutScene = true;
    record.GanstersCutSceneContainer = {cutscenes::VillainsPlan(stage)};
    record.GanstersCutSceneTime = cutscenes::VillainsPlanSeconds;
}

struct Words {
    const char* start;
    const char* reach;
    const char* video;
};

// The counts in these lines are plain text: "three thugs" and "four robots" have to be kept in
// step with the lists in `Kinds`.
const std::array<Words, 8> QuestWords{{
    {"Go to the shops where the thugs are", "Beat the three thugs", "Lirra teaches the gang some manners"},
    {"Find the soldiers who stole the core", "Beat the soldiers and their dogs", "Lirra wins back the core"},
    {"Find the rogue robots", "Shut down the four robots", "Lirra shuts down the rogue robots"},
    {"Go under the spaceship", "Beat the gunships and the soldiers", "Lirra drives off the spaceship"},
    {"Find Aurora Zeta", "Defeat Aurora Zeta", "Lirra stops Aurora Zeta"},
    {"Find the dragon", "Bring down the dragon", "Lirra brings down the dragon"},
    {"Find the droids' cache", "Beat the droids and the fighters", "Lirra wins the gang's plans"},
    {"Find the Murder Witch", "Defeat the Murder Witch", "Lirra ends the gang's war"},
}};

// `model` is a function, called when the record is filled. The last three strings name voice
// clips; the others are text for the screen.
struct Item {
    Template (*model)();
    const char* name;
    const char* onGround;
    const char* back;
    const char* dropped;
    const char* taken;
    const char* thanks;
};

void AddDelivery(QuestData& record, const Item& item, const QuestPage& page) {
    record.QuestType = QuestData::FightThenDeliver;
    record.Collectible = item.model();
    record.CollectibleItemName = item.name;
    record.CollectibleMessage = item.onGround;
    record.ReturnToAgentMessage = item.back;
    record.CollectibleClip = item.dropped;
    record.deliveryQuestClipNow = item.taken;
    record.deliveryQuestClip = item.thanks;
    // The closing message is the caption of the thanks clip, so the clip has to be assigned first.
    // It replaces the general message that `FillRecord` has set by then.
    record.QuestEndMessage = record.deliveryQuestClip.Caption();
    record.DeleveryObjectlocation = Spot(record.Self(), "ItemDrop", page.spot, page.spot);
    // The offset goes along both axes, which lands on a pavement corner instead of in a road; the
    // spot then faces the middle of its crossing.
    const Vec3 corner = page.deliverTo + Vec3(CornerOffset, 0, CornerOffset);
    record.DeliveryQuestLocation = Spot(record.Self(), "DeliverTo", corner, page.deliverTo);
}

// The second enemy of the last quest: the Witch's guard, out only while that quest is on.
class GuardOnQuest : public Component {
public:
    int quest = 0;
    Ref<Object> guard;

private:
    void OnUpdate() override {
        const GameManager* manager = GameManager::Instance.Ptr();
        const bool on = manager && manager->OnQuest && manager->CurrentQuest == quest;
        // `SetActive` is called only when the state differs, not on each update, and a guard that
        // is gone is skipped.
        if (guard && guard->IsActive() != on) guard->SetActive(on);
    }
};

void AddGuard(QuestData& record, int quest) {
    // The post stays shown while the guard under it is hidden, so that something is still there to
    // watch the quest and bring the guard out.
    Object& post = record.Self().AddChild("Guard");
    post.Add<GuardOnQuest>().quest = quest;
    // The boss stands 18 out on the +x road, so the guard waits about 21 out, behind it as seen
    // from the marker.
    const Vec3 at = record.EnemyLocations.front()->Position() + Vec3(3, 0, 0);
    // It shares slot 0 with the boss, so the flow is expected to wake the same parts of it, and
    // `true` marks it as secondary.
    Object& guard =
        post.AddHiddenChild("Guard", AsQuestFoe(foes::KitFighter(21), 0, true)).SetPosition(OnNavMesh(at));
    post.Get<GuardOnQuest>()->guard = guard;
    record.SpecialSecndEnemie = guard;
}

}  // namespace

// A number outside 0 to 7 makes the `at` calls on the tables throw `std::out_of_range`.
void FillRecord(QuestData& record, int quest) {
    const QuestPage& page = Page(quest);
    const Words& words = QuestWords.at(quest);
    Object& self = record.Self();
    // The marker needs a point to face other than its own, so it is given one a step along +z.
    record.QuestLocation = Spot(self, "Marker", page.spot, page.spot + Vec3(0, 0, 1));
    record.QuestStarterPosition =
        Spot(self, "Starter", page.spot + Vec3(CornerOffset, 0, -CornerOffset), page.spot);
    record.SpecialBossQuest = page.kind == QuestKind::Boss;
    record.CharacterNumber = quest == 0 ? 1 : quest == 2 ? 2 : 0;
    PlaceEnemies(record, page, Kinds(quest));
    // Boss quests leave this point unset.
    if (!record.SpecialBossQuest) record.gansterLookAtPoint = record.EnemyLocations.front();
    AddVantage(record, page);
    AddCutScenes(record, quest, page);

    record.QuestStartInstructionClip = CallClips.at(quest);
    // The length and the caption are read from the clip just assigned, so the call's timing and
    // text follow the recording.
    record.AudioClipTime = record.QuestStartInstructionClip.Length();
    record.QuestDescriptionText = record.QuestStartInstructionClip.Caption();
    record.QuestStartText = words.start;
    record.QuestReachMessage = words.reach;
    record.QuestVideoText = words.video;
    // The general ending; it has to be set before `AddDelivery`, which overwrites it for quests 1
    // and 6.
    record.QuestEndMessage = "Well done, Lirra. The city is a little safer tonight.";
    if (quest == 1)
        AddDelivery(record,
                    {PowerCore, "Power core", "Pick up the power core", "Take the power core to the agent",
                     "story_core_dropped", "story_core_taken", "story_core_thanks"},
                    page);
    if (quest == 6)
        AddDelivery(record,
                    {PlansCase, "Stolen plans", "Pick up the case of plans", "Take the plans to the agent",
                     "story_case_dropped", "story_case_taken", "story_case_thanks"},
                    page);
    if (quest == 3) record.ShowSpaceShip = AddSpaceship(self, page.spot);
    // The guard comes after `PlaceEnemies` has counted the enemies, so `NumberOfEnemies` stays 1
    // for this quest.
    if (quest == 7) AddGuard(record, quest);
}

}  // namespace story
