/*
 * Keeps the scene list and at most one request for a change. `Load` and `LoadAsync` only note an
 * index and a due frame, and differ just in how far off that frame is. `TakeOverIfDue` does the
 * work once the frame has come. The list must be set first, because requests are checked against
 * it.
 */
#include "platform/scene/scenes.h"

#include <malloc.h>

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/object_tree.h"

namespace {

constexpr int AsyncFrames = 10;

struct PendingLoad {
    int index;
    int64_t dueFrame;
};

struct Loader {
    SceneList list;
    std::function<void()> prelude;
    Event<> loaded;
    int current = -1;
    std::optional<PendingLoad> pending;
};

void Request(int index, int frames) {
    Loader& loader = PerRun<Loader>();
    if (index < 0 || index >= std::ssize(loader.list))
        return Log::Error("there is no scene number {}", index);
    int64_t dueFrame = Time::Frame() + frames;
    // For the same scene the earlier frame wins: `LoadAsync(2)` in frame 100 is due in 110, and
    // `Load(2)` in 105 brings that forward to 106. Another scene replaces the request with its own
    // due frame, even a later one.
    if (loader.pending && loader.pending->index == index)
        dueFrame = std::min(dueFrame, loader.pending->dueFrame);
    loader.pending = {index, dueFrame};
}

int IndexOf(std::string_view name) {
    const SceneList& list = PerRun<Loader>().list;
    for (int index = 0; index < std::ssize(list); ++index) {
        // If two scenes share a name, the first in the list answers.
        if (std::ranges::count(list[index].names, name) > 0) return index;
    }
    return -1;
}

void Request(std::string_view name, int frames) {
    const int index = IndexOf(name);
    if (index < 0) return Log::Error("there is no scene \"{}\"", name);
    Request(index, frames);
}

}  // namespace

namespace Scenes {

void Load(std::string_view name) { Request(name, 1); }
void Load(int index) { Request(index, 1); }
void LoadAsync(std::string_view name) { Request(name, AsyncFrames); }
void LoadAsync(int index) { Request(index, AsyncFrames); }

float LoadProgress() {
    const auto& pending = PerRun<Loader>().pending;
    // With a due frame of 110, frame 103 gives 1 - 7/10 = 0.3. A plain `Load` starts at 0.9.
    return pending ? 1 - static_cast<float>(pending->dueFrame - Time::Frame()) / AsyncFrames : 1;
}

std::string CurrentName() {
    const Loader& loader = PerRun<Loader>();
    return loader.current < 0 ? "" : loader.list[loader.current].names.front();
}

int CurrentIndex() { return PerRun<Loader>().current; }

bool Has(std::string_view name) { return IndexOf(name) >= 0; }

Event<>& OnLoaded() { return PerRun<Loader>().loaded; }

}  // namespace Scenes

namespace scene_loader {

void SetList(SceneList list, std::function<void()> prelude) {
    PerRun<Loader>().list = std::move(list);
    PerRun<Loader>().prelude = std::move(prelude);
}

void TakeOverIfDue() {
    Loader& loader = PerRun<Loader>();
    if (!loader.pending || Time::Frame() < loader.pending->dueFrame) return;
    // Cleared before the new scene is built, so a request made during the build is kept for a
    // later frame.
    const int index = std::exchange(loader.pending, {})->index;
    ObjectTree::Get().EndScene();
    // Set ahead of the prelude and the build, so both already see the new scene as current.
    loader.current = index;
    // Emptied before it is called, which is what keeps it to one run.
    if (loader.prelude) Guarded(nullptr, std::exchange(loader.prelude, {}));
    Guarded(nullptr, [&] {
        // Covers the build alone; it has closed by the time `loaded` is raised.
        const BuildScope scope;
        loader.list[index].build();
    });
    // Building leaves its temporaries, and the scene before its remains, free but held.
    malloc_trim(0);
    loader.loaded.Raise();
}

}  // namespace scene_loader
