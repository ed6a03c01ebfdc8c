#include <limits>

#include "content/city/city_plan.h"
#include "content/cutscenes/cutscenes.h"
#include "content/models/kit/model_builder.h"
#include "content/palette.h"
#include "content/story/story_parts.h"
#include "core/layers.h"
#include "core/motion/rotator.h"
#include "gameplay/interactables/station.h"
#include "gameplay/manager/game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/sequence/camera_rig.h"
#include "platform/sequence/virtual_camera.h"

namespace {

using namespace palette;

// Each shot looks at its machine from along the pavement, inside the line of trees at the kerb.
constexpr Vec3 ShotOffset{4.5f, 2.2f, 2.6f};
constexpr float ShotBlend = 1.2f;
constexpr float EyeFarClip = 1200;
// The arrow turns over the machine, clear of its top.
constexpr float ArrowHeight = 3.6f;
// The agent meets the hero a few steps from where it starts.
constexpr Vec3 MeetingOffset{0, 0, 6};

void SculptArrow(ModelBuilder& m) {
    m.Cone(.55f, .8f, Glow(Gold, .8f), 6).Pitch(180).At(0, .8f, 0);
    m.Box({.35f, .9f, .35f}, Glow(Gold, .8f)).Bevel(.06f).At(0, 1.25f, 0);
}

ModelData Arrow() { return Built<SculptArrow>(); }

struct Shot {
    Ref<Object> machine;
    const char* caption;
    float seconds;
};

// The machine of that kind nearest to where the hero starts.
template <class Station>
Ref<Object> Nearest() {
    Ref<Object> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<Station>& station : FindAllComponents<Station>()) {
        const float distance = Distance(station->Position(), city::HeroStart());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = station->Self();
        }
    }
    return best;
}

}  // namespace

namespace story {

void AddTour(GameManager& manager, Object& parent) {
    const Shot shots[] = {
        {Nearest<ATMTrigger>(), "Cash machines pay out coins. Walk up to one to take them.", 4.5f},
        {Nearest<FoodStallTrigger>(), "Food stands mend you. Stop at one when you are hurt.", 4.5f},
        {Nearest<EnergyChargerTrigger>(), "Chargers fill your energy for the special attacks.", 4.5f},
    };
    Object& tour = parent.AddHiddenChild("Tour");
    // The hero's camera is off during the tour: the shots steer an eye of the tour's own, which cuts to the
    // first and glides to the others.
    Object& eye = tour.AddChild("Eye");
    auto& lens = eye.Add<Camera>();
    lens.FarClip = EyeFarClip;
    lens.Mask = LayerMask::All().Without(layers::Map);
    eye.Add<CameraRig>().BlendTime = 0;
    Object& arrows = parent.AddHiddenChild("TourArrows");
    for (const Shot& shot : shots) {
        if (!shot.machine) continue;
        const Object& machine = *shot.machine;
        Object& camera =
            tour.AddHiddenChild("Shot").SetPosition(machine.Position() + machine.Rotation() * ShotOffset);
        auto& view = camera.Add<VirtualCamera>();
        view.LookAt = shot.machine;
        view.LookOffset = {0, 1.3f, 0};
        view.BlendTime = ShotBlend;
        camera.Add<LendsPlayerCamera>();
        manager.InteractableTutorialCameras.push_back(camera);
        manager.InteractableTutorialTexts.push_back(shot.caption);
        manager.InteractableTutorialSkipTimes.push_back(shot.seconds);
        Object& arrow = arrows.AddChild("Arrow").SetPosition(machine.Position() + Vec3(0, ArrowHeight, 0));
        arrow.Add<Model>(Arrow());
        arrow.Add<Rotator>().Speed = 120;
    }
    manager.InteractableTutorialObject = tour;
    manager.InteractableTutorialObjectModels = arrows;
    const Vec3 start = city::HeroStart();
    manager.QuestPlayerAgent = cutscenes::AgentGift({start + MeetingOffset, 180});
    manager.QuestPlayerAgent_time = cutscenes::AgentGiftSeconds;
}

}  // namespace story
