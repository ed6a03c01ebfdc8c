/*
 * Builds the marker, the carried items, the spaceship and the cameras that pan over a quest's
 * enemies, and keeps the count by which the story's cameras share the player's camera. The items
 * are templates, built when a copy is made; the others are built at once under the given parent
 * and stay hidden until shown. A pan camera finds its place only as it is shown, from the
 * manager's current quest.
 */
#include <algorithm>

#include "character/forms/transformation_animation_manager.h"
#include "content/effects/kit/looks.h"
#include "content/effects/rewards.h"
#include "content/models/kit/model_builder.h"
#include "content/palette.h"
#include "content/screens/board/quest_marks.h"
#include "content/screens/play/screens_away.h"
#include "content/story/story_parts.h"
#include "core/layers.h"
#include "core/motion/rotator.h"
#include "core/utilities/delays.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_triggers.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/sequence/camera_rig.h"
#include "platform/sequence/virtual_camera.h"

namespace {

using namespace palette;

constexpr float MarkerReach = 3;
// The trigger's centre is 0.6 m above the item's origin, so at the origin's own height it reaches
// about 1.04 m, the root of 1.44 - 0.36.
constexpr float ItemReach = 1.2f;
// The ship's height over the houses' street, and how long it takes to rise out of sight at the end.
constexpr float ShipHeight = 34;
constexpr float ShipLeaving = 6;

void SculptSpaceship(ModelBuilder& m) {
    m.Lathe({{0, -1.6f}, {9, -.6f}, {14, 0}, {9, .8f}, {0, 1.4f}}, Charcoal, 12).Band(2, Glow(Red, .8f));
    m.Dome(4.5f, Glow(Red, .35f), 10).At(0, 1.2f, 0);
    m.Cylinder(1.2f, 1, Glow(Orange, 1)).At(0, -2, 0).Around(3);
    m.Box({2.4f, .5f, 5}, Slate).Bevel(.2f).At(10, -.4f, 0).Around(6);
}

void SculptPowerCore(ModelBuilder& m) {
    m.Cylinder(.32f, .9f, Glow(Cyan, 1), 6).On(0, .15f, 0);
    m.Cylinder(.42f, .18f, Steel, 6).Bevel(.04f).On(0, 0, 0);
    m.Cylinder(.42f, .18f, Steel, 6).Bevel(.04f).On(0, 1.05f, 0);
}

void SculptPlansCase(ModelBuilder& m) {
    m.Box({1, .7f, .3f}, Red).Bevel(.06f).On(0, 0, 0);
    m.Box({.4f, .12f, .08f}, Charcoal).Bevel(.02f).On(0, .7f, 0);
    m.Box({.12f, .12f, .32f}, Gold).At(-.3f, .45f, 0).Mirror();
}

ModelData Spaceship() { return Built<SculptSpaceship>(); }
ModelData PowerCoreModel() { return Built<SculptPowerCore>(); }
ModelData PlansCaseModel() { return Built<SculptPlansCase>(); }

// Lifts its parent, the ship, out of the sky while it is shown.
class RiseAway : public Component {
public:
    // Over the ship's six seconds of leaving this lifts it 54 m, from 34 m over its spot to 88 m.
    static constexpr float Speed = 9;  // metres a second

private:
    void OnUpdate() override {
        // Moves the parent rather than itself, so that the hull, a sibling, goes up too.
        Object& ship = *Self().Parent();
        ship.SetPosition(ship.Position() + Vec3(0, Speed * Time::Delta(), 0));
    }
};

Template Item(ModelData (*model)()) {
    // The function pointer is captured by value, as the template runs after this call has
    // returned.
    return [model](Object& item) {
        item.AddChild("Model").Add<Model>(model()).Self().Add<Rotator>().Speed = 90;
        item.AddChild("Glow", effects::ReadyGlow(Cyan)).SetLocalScale(Vec3(.6f));
        item.Add<SphereCollider>(ItemReach, Vec3(0, .6f, 0)).MakeTrigger(layers::Zone);
        item.Add<CollectibleQuestItem>().DeliverItem = true;
        AddQuestMarks(item, Cyan, "card_giftcard", 1.6f);
    };
}

// Where the current quest's enemies stand: the first of their copies that is out, else its first spot.
Ref<Object> QuestFoesCentre() {
    const GameManager* manager = GameManager::Instance.Ptr();
    if (!manager || !manager->CurrentQuestData) return {};
    const QuestData& record = *manager->CurrentQuestData;
    // Empty references are passed over, so the pan centres on the first copy that still exists,
    // whatever its place in the list.
    for (const Ref<Object>& clone : record.Enemies_clone) {
        if (clone) return clone;
    }
    return record.EnemyLocations.empty() ? Ref<Object>() : record.EnemyLocations.front();
}

// Places its camera over the current quest's enemies each time it is shown.
class OverQuestFoes : public Component {
public:
    float rise = 0, back = 0;

private:
    // The pose is worked out afresh at each showing, since the quest and its enemies change
    // between them. With the centre at the origin facing (0, 0, 1), a rise of 14 and a back of 20
    // put the camera at (0, 14, -20). With no centre it stays where it was.
    void OnEnable() override {
        const Ref<Object> centre = QuestFoesCentre();
        Ref<VirtualCamera> camera = Get<VirtualCamera>();
        if (!centre || !camera) return;
        const Vec3 facing = centre->Forward();
        Self().SetPosition(centre->Position() - facing * back + Vec3(0, rise, 0));
        camera->LookAt = centre;
        camera->LookOffset = {0, 1, 0};
    }
};

}  // namespace

void LendsPlayerCamera::OnEnable() {
    ++lent;
    Switch(true);
}

// Cameras may overlap, so only the last one out gives the player's camera back. If a second is
// shown before the first hides, the count goes 1, 2, 1, 0 and the rig is switched off just at 0.
// The count changes even when Switch finds no camera, which keeps shows and hides paired.
void LendsPlayerCamera::OnDisable() {
    if (--lent == 0) Switch(false);
}

void LendsPlayerCamera::Switch(bool on) {
    if (!TransformationAnimationManager::Instance) return;
    // Looked up at each call, not kept, because the active form and its camera can change between
    // calls.
    const Ref<Object>& camera = TransformationAnimationManager::Active().PlayerCamera;
    if (!camera) return;
    if (Ref<CameraRig> rig = camera->GetInTree<CameraRig>(Search::All)) rig->SetEnabled(on);
}

namespace story {

Object& AddMarker(Object& parent) {
    Object& marker = parent.AddHiddenChild("QuestMarker", effects::ReadyGlow(Gold));
    marker.Add<SphereCollider>(MarkerReach, Vec3(0, 1, 0)).MakeTrigger(layers::Zone);
    marker.Add<QuestPlayer>();
    AddQuestMarks(marker, Gold, "flag", 3);
    return marker;
}

Template PowerCore() { return Template("PowerCore", Item(PowerCoreModel)); }
Template PlansCase() { return Template("PlansCase", Item(PlansCaseModel)); }

Object& AddSpaceship(Object& parent, Vec3 over) {
    Object& ship = parent.AddHiddenChild("Spaceship").SetPosition(over + Vec3(0, ShipHeight, 0));
    // The flow shows the first child as the quest ends.
    ship.AddHiddenChild("Leaving").Add<RiseAway>();
    // The rotator sits on the hull's own object, so the ship's object, which RiseAway moves, does
    // not turn.
    ship.AddChild("Hull").Add<Model>(Spaceship()).Self().Add<Rotator>().Speed = 12;
    auto& leaves = ship.Add<DeactiveDelay>();
    leaves.LifeTime = ShipLeaving;
    // Switched off from the start, so that the six seconds do not begin to run when the ship is
    // first shown.
    leaves.Disable();
    return ship;
}

Object& AddEnemiesCamera(Object& parent, std::string name, float rise, float back, float seconds) {
    Object& view = parent.AddHiddenChild(std::move(name));
    // A third of the shot at most goes on gliding in, and never over two seconds: 9 seconds gives
    // 2, and 4 gives about 1.33.
    view.Add<VirtualCamera>().BlendTime = std::min(seconds / 3, 2.f);
    view.Add<LendsPlayerCamera>();
    view.Add<PutsThePlayScreensAway>();
    // The distances are set while the view is still hidden, before OnEnable reads them.
    auto& placing = view.Add<OverQuestFoes>();
    placing.rise = rise;
    placing.back = back;
    view.Add<DeactiveDelay>().LifeTime = seconds;
    return view;
}

}  // namespace story
