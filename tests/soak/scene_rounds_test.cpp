// The player goes round every scene again and again, each time through the game's own loading panel. Once
// the first rounds have filled the caches, the main menu must hold exactly as much each time it comes back:
// objects, pooled copies, listeners, timed calls, routines, sounds and GL's copies, and about as much memory.
#include <fstream>

#include <unistd.h>

#include "core/pools/object_pooler.h"
#include "platform/audio/audio_system.h"
#include "platform/base/event.h"
#include "platform/render/graphics.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/timed_calls.h"
#include "support/panel_loading.h"

namespace {

constexpr int Rounds = 20;
// Some models are only made when the city first shows them, which may take a few visits.
constexpr int WarmUpRounds = 5;
// The allocator may keep a little more now and then; a leak of a scene's worth is far more.
constexpr long MemorySlackBytes = 24L << 20;

// The city, the training yard, the street of the secret mode, the intro, and home again.
constexpr GameScene Round[] = {GameScene::GamePlayMain, GameScene::TutorialScene, GameScene::secretMode,
                               GameScene::Cutscene, GameScene::MainMenu};

struct Holdings {
    int objects, pooledCopies, listeners, timedCalls, routines, sounds, meshesInGL, texturesInGL;

    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        return out << fmt::format(
                   "{} objects, {} pooled copies, {} listeners, {} timed calls, {} routines, {} sounds, {} "
                   "meshes and {} textures in GL",
                   held.objects, held.pooledCopies, held.listeners, held.timedCalls, held.routines,
                   held.sounds, held.meshesInGL, held.texturesInGL);
    }
};

Holdings Count() {
    const Ref<Zorvik::ObjectPooler> pooler = Zorvik::ObjectPoolerHandler::objectPooler();
    const GLHoldings gl = Graphics::Instance ? Graphics::Instance->Holdings() : GLHoldings();
    return {ObjectCount(),
            pooler ? pooler->CopyCount() : 0,
            event_listeners::held,
            timed_calls::PendingCount(),
            routine_runner::RunningCount(),
            audio_system::SoundCount(),
            gl.meshes,
            gl.textures};
}

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The address sanitizer holds freed memory back for a while, so memory only counts without it.
constexpr bool MemoryCounts =
#ifdef __SANITIZE_ADDRESS__
    false;
#else
    true;
#endif

class SceneRounds : public PanelLoadingTest {
protected:
    void Visit(GameScene scene) {
        LoadThroughAPanel(scene);
        // Long enough for each scene's start: its guides, calls, crowds and music.
        Wait(1.5s);
        game->Draw();
    }
};

TEST_F(SceneRounds, TwentyRoundsOfEveryScenePileNothingUp) {
    Launch({.size = {320, 180}, .adverts = AdvertProvider::None, .scene = scene_names::MainMenu});
    std::vector<Holdings> held;
    std::vector<long> memory;
    for (int round = 0; round < Rounds; ++round) {
        for (GameScene scene : Round) {
            Visit(scene);
            if (HasFatalFailure()) return;
        }
        held.push_back(Count());
        memory.push_back(ResidentBytes());
    }

    const Holdings settled = held[WarmUpRounds - 1];
    for (int round = WarmUpRounds; round < Rounds; ++round) {
        EXPECT_EQ(held[round], settled) << "after round " << round + 1;
        if (MemoryCounts) {
            EXPECT_LT(memory[round] - memory[WarmUpRounds - 1], MemorySlackBytes)
                << "after round " << round + 1;
        }
    }
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

}  // namespace
