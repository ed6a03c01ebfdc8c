#include "content/scenes/intro/intro_scene.h"

#include "content/scenes/title/title_stage.h"
#include "content/screens/loading/loader.h"
#include "content/screens/theme.h"
#include "content/services/sound.h"
#include "core/audio/sound_and_captions.h"
#include "core/loading/loading_manager.h"
#include "platform/scene/spawn.h"

using namespace theme;

void BuildIntroScene() {
    AddTitleStage(TitleShot::Story);
    AddObject("TitleMusic", BuildTitleMusic);

    Object& canvas = AddCanvas("Intro", Tier::Screen);
    Object& caption = AddPanel(canvas, "Caption", {anchor::BottomLeft, {Inset, Inset}, {940, 112}});
    AddBody(caption, "Words",
            "A gang is arming itself with stolen robots, and the city is next.\n"
            "One robot can still stop them: <b>Lirra</b>.",
            {.size = {880, 88}});
    canvas.Add<MusicCaptionOnOff>().CutscenCanvas = caption;

    Object& loader = AddLoader(canvas, "Loading_Intro");
    loadingManager::In(loader).AimAt(GameScene::MainMenu);
    AddButton(canvas, "Continue", {"arrow_forward", "Continue", Kind::Primary, "Return"},
              {anchor::BottomRight, {-Inset, 44}})
        .OnClick.Bind(loader, &Object::Show);
}
