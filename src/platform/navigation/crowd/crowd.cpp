#include "platform/navigation/crowd/crowd.h"

#include "platform/base/per_run.h"
#include "platform/base/time.h"
#include "platform/navigation/crowd/walker.h"
#include "platform/scene/roster.h"

namespace crowd {
namespace {

// Polygons tried in a frame before further searches wait: dozens of short ways, or one across the city.
constexpr int64_t SearchBudget = 1000;

Roster<Walker>& Walkers() { return PerRun<Roster<Walker>>(); }

// Those with no path at all come first, then those that have waited longest.
void RunSearches(const std::vector<Walker*>& walkers) {
    std::vector<Route*> waiting;
    for (Walker* walker : walkers) {
        if (walker->Way().WaitingSince()) waiting.push_back(&walker->Way());
    }
    std::ranges::stable_sort(
        waiting, {}, [](Route* route) { return std::pair(route->HasPath(), *route->WaitingSince()); });
    int64_t effort = 0;
    for (Route* route : waiting) {
        if (effort < SearchBudget) effort += route->Search();
    }
}

}  // namespace

void Add(Walker& walker) { Walkers().Add(walker); }

void Remove(const Walker& walker) { Walkers().Remove(walker); }

void Advance() {
    const float seconds = Time::Delta();
    if (seconds == 0) return;

    std::vector<Walker*> onMesh;
    Walkers().ForEach([&](Walker& walker) {
        if (!walker.FindFooting()) return;
        walker.FollowObject(seconds);
        walker.Way().Aim();
        onMesh.push_back(&walker);
    });
    RunSearches(onMesh);

    std::vector<CrowdMember> members;
    members.reserve(onMesh.size());
    for (Walker* walker : onMesh) members.push_back(walker->Intent(seconds));
    Avoid(members);
    for (size_t i = 0; i < onMesh.size(); ++i) onMesh[i]->Move(members[i], seconds);
}

}  // namespace crowd
