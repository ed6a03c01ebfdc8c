// A running platform with an empty scene and a data folder of its own, for tests that build what they need.
#pragma once

#include <chrono>
#include <optional>

#include "platform/base/time.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "platform/storage/temporary_folder.h"
#include "support/logged_test.h"
#include "support/matchers.h"

using namespace std::chrono_literals;

class PlatformTest : public LoggedTest {
protected:
    static constexpr int FramesPerSecond = 60;

    PlatformTest() { Restart(); }

    // Quits and starts again on the same data folder.
    void Restart(RuntimeConfig config = {}) {
        config.dataFolder = dataFolder.Path();
        runtime.emplace(std::move(config));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->RunFrame(1.0 / FramesPerSecond);
    }

    // In real time, whatever the time scale.
    void Wait(std::chrono::duration<double> time) { Step(std::lround(time.count() * FramesPerSecond)); }

    TemporaryFolder dataFolder;
    std::optional<Runtime> runtime;
};
