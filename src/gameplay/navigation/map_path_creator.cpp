#include "gameplay/navigation/map_path_creator.h"

#include "core/settings/keys.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/navigation/map_pointer.h"
#include "gameplay/quests/quest_data.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "world/props/nav_mesh_path_creator.h"

void MapPathCreator::OnCreate() {
    if (Instance && Instance.Ptr() != this) {
        Self().Hide();
        Destroy(Self());
        return;
    }
    Instance = this;
}

void MapPathCreator::SetTarget(Object& target) { endTransform = &target; }

void MapPathCreator::HideLine() { endTransform = {}; }

void MapPathCreator::OnUpdate() {
    // Nothing is drawn until the city has been played once: the first visit's tour has no route.
    if (Settings::GetInt(keys::GamePlayFirstRun) != 1) return;
    if (!targetSphere) {
        if (Ref<MapPointer> pointer = FindComponent<MapPointer>()) targetSphere = pointer->Self();
        return;
    }
    // Over a gap the ray finds nothing, and the last ground found stands.
    const Ray down{targetSphere->Position(), -axis::Up};
    if (auto hit = Physics::Raycast(down, rayCastDistance, {.mask = _LayerMask})) StartTransform = hit->point;

    if (endTransform) {
        if (StartTransform.x != Infinity)
            Draw(Navigation::FindPath(StartTransform, endTransform->Position()));
    } else {
        for (const Ref<LineRenderer>& line : {lineRenderer, onRoadLineRenderer}) {
            if (line) line->Points.clear();
        }
    }
}

// A way that stops short (the target is on another island) would lead to the shore, and one of fewer than
// two corners has nowhere to go: the last route stays instead.
void MapPathCreator::Draw(const NavPath& path) {
    const std::vector<Vec3>& corners = path.corners;
    if (path.status != NavPath::Status::Complete || corners.size() < 2) return;
    wayPoint = corners;
    for (auto [line, offset] : {std::pair(lineRenderer, lineOffset), {onRoadLineRenderer, RoadlineOffset}}) {
        if (!line) continue;
        line->Points.clear();
        for (Vec3 corner : corners) line->Points.push_back(corner + offset);
    }
    if (moveCam && NavMeshPathCreator::Instance) NavMeshPathCreator::Instance->wayPoint = wayPoint;
}

void MapPathCreator::mapToggle() {
    if (!lineRenderer) return;
    // In the tutorial the toggle only ever hides the route.
    const bool show = !isTutorial && !lineRenderer->Self().IsActive();
    if (isTutorial && !lineRenderer->Self().IsActive()) return;
    for (const Ref<LineRenderer>& line : {lineRenderer, onRoadLineRenderer}) {
        if (line) line->Self().SetActive(show);
    }
}

void MapPathCreator::Delay() { CallAfter(HideInstructionsDelay, &MapPathCreator::hideInstructions); }

void MapPathCreator::hideInstructions() {
    if (GameManager::Instance && GameManager::Instance->CurrentQuestData) {
        GameManager::Instance->CurrentQuestData->EnableAllSounds();
    }
    Settings::SetInt(keys::ShowToggle, 2);
}

Vec3 MapPathCreator::RandomNavSphere(Vec3 origin, float dist, LayerMask layermask) {
    // The navigation areas go by the same bits as the layers that name them.
    NavAreaMask areas;
    for (uint8_t i = 0; i < NavArea::Count; ++i) {
        if (layermask.Has(Layer{i})) areas = areas.With(NavArea{i});
    }
    const Vec3 wish = origin + Random::InsideUnitSphere() * dist;
    return Navigation::Sample(wish, dist, areas).value_or(wish);
}
