#include "content/scenes/menu/menu_scene.h"

#include "content/scenes/title/title_stage.h"
#include "content/screens/loading/loader.h"
#include "content/screens/logo.h"
#include "content/screens/theme.h"
#include "content/services/sound.h"
#include "core/loading/loading_manager.h"
#include "platform/scene/spawn.h"

using namespace theme;

void BuildMenuScene() {
    AddTitleStage(TitleShot::Menu);
    AddObject("TitleMusic", BuildTitleMusic);

    Object& canvas = AddCanvas("Menu", Tier::Screen);
    AddLogo(canvas, {anchor::Left, {56, 130}, {540, 0}});
    Object& loader = AddLoader(canvas, "Loading_Menu");
    loadingManager::In(loader).AimAt(GameScene::GamePlayMain);
    AddButton(canvas, "Play", {"play_arrow", "Play", Kind::Primary, "Return"},
              {anchor::Left, {166, -90}, {320, 92}})
        .OnClick.Bind(loader, &Object::Show);
}
