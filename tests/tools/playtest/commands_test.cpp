/*
 * Drives a game by one-line text commands and checks the JSON that each one answers with. Each
 * test starts with a game that has run no frame, on a data folder where the first visit is already
 * done. Frames pass when a `step` command asks for them, and state carries over from one command
 * to the next, so the order of the lines within a test matters.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>

#include "support/game_test.h"

namespace {

using Json = nlohmann::json;

class PlaytestCommands : public GameTest {
protected:
    PlaytestCommands() {
        StoreFirstVisitDone(dataFolder.Path());
        game.emplace(Options{.dataFolder = dataFolder.Path(), .size = {960, 540}, .scene = "GamePlayMain"});
    }

    // Parsing throws on anything that is not valid JSON, so every question also checks the form of
    // its answer.
    Json Ask(const std::string& line) { return Json::parse(Answer(*game, line)); }

    Json WidgetAt(const std::string& path) {
        // Held in a variable because, before C++23, looping over a part of a temporary would read
        // it after its destruction.
        const Json answer = Ask("widgets");
        for (const Json& widget : answer["widgets"]) {
            if (widget["path"] == path) return widget;
        }
        throw std::runtime_error(path + " is not listed");
    }
};

TEST_F(PlaytestCommands, WhatIsSetBeforeTheFirstStepIsThereWhenTheSceneLoads) {
    EXPECT_EQ(Ask("state"), R"({"scene": "", "frame": 0, "timeScale": 1, "errors": 0, "objects": 0})"_json);
    // A key that was never set answers null, which tells it apart from a stored 0.
    EXPECT_EQ(Ask("get Coins"), R"({"value": null})"_json);
    // A returning player's coins, which the first run's defaults leave alone.
    Ask("set FirstTimeInitialize 1");
    Ask("set Coins 1200");

    const Json state = Ask("step 3");
    EXPECT_EQ(state["scene"], "GamePlayMain");
    EXPECT_EQ(state["frame"], 3);
    EXPECT_EQ(state["form"], "Robot");
    EXPECT_EQ(Ask("get Coins")["value"], 1200);
    EXPECT_EQ(WidgetAt("PlayUi/Hud/Status/Coins/Label")["text"], "1200");
}

TEST_F(PlaytestCommands, AListedWidgetIsTouchedWhereAScreenshotShowsIt) {
    Ask("step 1");
    const Json pause = WidgetAt("PlayUi/Hud/Status/Pause");
    // On a 960 by 540 screen these bounds mean the top right corner, with y counted downwards from
    // the top.
    EXPECT_GT(pause["x"], 900);
    EXPECT_LT(pause["y"], 60);
    EXPECT_EQ(pause["touchable"], true);

    const std::string point = pause["x"].dump() + " " + pause["y"].dump();
    Ask("touch 4 down " + point);
    Ask("touch 4 up " + point);
    EXPECT_EQ(Ask("step 1")["timeScale"], 0);
    EXPECT_EQ(WidgetAt("PlayUi/Hud/Status/Pause")["touchable"], false);
}

TEST_F(PlaytestCommands, KeysPlayAndTheRunCanBeWatched) {
    // A key's name may contain a space, and a carriage return at the end of the line is accepted.
    EXPECT_FALSE(Ask("key Left Shift down\r").contains("error"));
    Ask("key W down");
    const Json state = Ask("step 120");
    EXPECT_GT(state["hero"][2], -35);
    EXPECT_EQ(Ask("find Player")["objects"], Json::array({{{"path", "Robot"}, {"position", state["hero"]}}}));
    EXPECT_EQ(Ask("events")["events"],
              Json::array({"login", "Comming_Quest_no1", "SplashScreen", "Gameplay_LirraRobot"}));
    // Asking for the events also empties the list, so the second answer has none.
    EXPECT_EQ(Ask("events")["events"], Json::array());

    const auto file = dataFolder.Path() / "a shot.png";
    EXPECT_GT(Ask("shot " + file.string())["triangles"], 2000);
    EXPECT_GT(std::filesystem::file_size(file), 20'000);
}

TEST_F(PlaytestCommands, ABadCommandIsAnsweredWithAnErrorAndChangesNothing) {
    const Json before = Ask("step 1");
    for (const char* line :
         {"", "fly", "\xff", "step", "step -1", "step 1x", "step 1 2", "step 99999999999",
          "touch 0 press 1 1", "touch 0 down nan 1", "touch 0 down 1", "key down", "key W",
          "key Nonesuch down", "find", "set Coins", "set Coins 1.5", "shot /nowhere/at/all.png"}) {
        EXPECT_TRUE(Ask(line)["error"].is_string()) << line;
    }
    // `step` answers with the same state that `state` gives, so a refused command that still ran a
    // frame would show up here.
    EXPECT_EQ(Ask("state"), before);
}

}  // namespace
