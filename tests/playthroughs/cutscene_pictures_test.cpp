/*
 * Plays each cut scene in the city and keeps a picture of it at chosen moments. A table pairs a
 * builder for every scene with its moments. The test launches the game anew for each, clears the
 * screen, spawns the set near the hero and waits from one moment to the next.
 */
#include "content/cutscenes/cutscenes.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

struct Moment {
    const char* picture;
    // Counted from when the set is shown, and in rising order within a scene, since the test waits
    // only for the difference from the one before.
    float seconds;
};

struct Scene {
    const char* name;
    // A plain function pointer: the briefings need a lambda to fix their number, and those convert
    // because they capture nothing.
    Template (*build)(cutscenes::Stage stage);
    std::vector<Moment> moments;
};

const Scene Scenes[] = {
    {"briefing-0",
     [](cutscenes::Stage stage) { return cutscenes::AgentBriefing(0, stage); },
     {{"agent", 2.5f}, {"flight", 8}, {"place", 13}}},
    {"briefing-1",
     [](cutscenes::Stage stage) { return cutscenes::AgentBriefing(1, stage); },
     {{"agent", 5.5f}, {"place", 13}}},
    {"briefing-2",
     [](cutscenes::Stage stage) { return cutscenes::AgentBriefing(2, stage); },
     {{"place", 13}}},
    {"villains",
     cutscenes::VillainsPlan,
     {{"cars", 3},
      {"boss", 9},
      {"aurora-zeta", 16},
      {"murder-witch", 30},
      {"phone", 37},
      {"henchman", 44},
      {"orders", 51},
      {"fire", 54}}},
    {"gift", cutscenes::AgentGift, {{"arrives", 2}, {"greets", 5}, {"case", 8.5f}}},
};

class CutScenePictures : public GameTest {
protected:
    static constexpr const char* Variable = "CUTSCENE_PICTURES";

    // As the quest flow does while a cut scene plays: the controls and the heads-up display go. The robot
    // itself goes too, so that it does not wander into the shots of the sets built around it.
    void ClearScreen() {
        FindWithTag(tags::Player)->Get<Model>()->Disable();
        GameManager& manager = *GameManager::Instance;
        for (const Ref<Object>& canvas : {manager.AllPlayerControls, manager.HudCanvas, manager.MapCanvas,
                                          manager.MiniMapSmallCanvas, manager.IndicatorCanvas})
            if (canvas) canvas->Hide();
    }
};

TEST_F(CutScenePictures, DISABLED_EachCutSceneAtItsMoments) {
    SheetFolder(Variable, "cutscene-pictures");
    for (const Scene& scene : Scenes) {
        SCOPED_TRACE(scene.name);
        Launch({.size = {1280, 720}, .scene = "GamePlayMain"});
        Wait(1s);
        ClearScreen();
        const Vec3 ground = Hero().position;
        Object& set = Spawn(scene.build({ground + Vec3(0, 0, 6), 90}));
        set.Show();
        float played = 0;
        for (const Moment& moment : scene.moments) {
            // For briefing-0 the waits are 2.5, 5.5 and 5 seconds.
            Wait(Duration(moment.seconds - played));
            played = moment.seconds;
            // The scene's name goes in front because moments such as "place" recur between scenes.
            KeepIfAsked(game->Draw().picture, Variable, std::string(scene.name) + "-" + moment.picture);
        }
    }
}

}  // namespace
