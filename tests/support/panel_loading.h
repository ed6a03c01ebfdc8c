// Changing scene as a menu or a scene's end does it: through a loading panel aimed at the next scene.
#pragma once

#include "content/screens/loading/loader.h"
#include "core/loading/loading_manager.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/scene/spawn.h"
#include "support/game_test.h"

class PanelLoadingTest : public GameTest {
protected:
    void LoadThroughAPanel(GameScene scene) {
        Object& loader = AddLoader(AddObject("Test loader"), "Loading_Test");
        loadingManager::In(loader).AimAt(scene);
        loader.Show();
        Time::SetScale(1);
        ASSERT_TRUE(WaitUntil([&] { return Scenes::CurrentIndex() == IndexOf(scene); }, 30s))
            << NameOf(scene);
    }
};
