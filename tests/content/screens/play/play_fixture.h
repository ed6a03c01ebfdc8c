// The city's screens on an empty scene, over a map picture whose top half is gold and whose bottom half is
// teal, so that a view can tell north from south.
#pragma once

#include "content/palette.h"
#include "content/screens/play/play_screens.h"
#include "core/settings/keys.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "platform/render/painter.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"

inline TexturePtr TwoToneMap() {
    Painter painter({256, 256});
    painter.Box({{0, 0}, {256, 128}}, palette::Teal).Box({{0, 128}, {256, 256}}, palette::Gold);
    for (int road = 16; road < 256; road += 32) {
        painter.Box({{float(road), 0}, {float(road + 4), 256}}, palette::Silver);
        painter.Box({{0, float(road)}, {256, float(road + 4)}}, palette::Silver);
    }
    return std::make_shared<Texture>(painter.Finish());
}

struct PlayFixture {
    // Past the agent's first call, whose screen would come up over the others two seconds in.
    PlayFixture() { Settings::SetInt(keys::ShopGuideDone, 1); }

    GameManager& manager = AddObject("GameManager").Add<GameManager>();
    GameUI& map = AddObject("Map").Add<GameUI>();
    PlayScreens screens = AddPlayScreens(
        manager, map,
        {.mapPicture = TwoToneMap(),
         .forms = {{Players::Robot, "Robot", "smart_toy"}, {Players::Car, "Car", "directions_car"}}});
};
