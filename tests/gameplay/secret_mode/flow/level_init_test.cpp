// The street's start: the settings, the services that the scene lacks, the music a second in, the first
// screen.
#include "gameplay/secret_mode/flow/level_init.h"

#include "content/scenes/secret_mode/street_sounds.h"
#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/camera/street_camera.h"
#include "gameplay/secret_mode/flow/street_flow_fixture.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "platform/audio/audio_source.h"

namespace {

using namespace secret_mode;

// Builds a street scene that lacks three of the four services, starts LevelInit in it and follows
// what comes of it. The templates put in Resources count their own builds in a map, so the test
// can tell a service that was made from one that was already there. The time scale in the settings
// is one half, so a wait counted in real time covers half as much game time, and the checks on the
// music rest on that.
class StreetLevelStart : public StreetFlowTest {
protected:
    // Counts what each resource made.
    Template Counted(const char* name, void (*build)(Object&)) {
        // The stored template keeps a pointer to this fixture, so Resources must be cleared before
        // the fixture goes.
        return Template(name, [this, name, build](Object& object) {
            ++made[name];
            build(object);
        });
    }

    std::map<std::string, int> made;
};

TEST_F(StreetLevelStart, TheLevelMakesOnlyWhatTheSceneLacksAndStartsItsMusicASecondIn) {
    secret_mode::Resources::Clear();
    secret_mode::Resources::SetGameSettings({.timeScale = .5f});
    secret_mode::Resources::AddTemplate("AudioPlayer", Counted("AudioPlayer", BuildStreetAudioPlayer));
    secret_mode::Resources::AddTemplate("InputManager",
                                        Counted("InputManager", [](Object& o) { o.Add<InputManager>(); }));
    secret_mode::Resources::AddTemplate("UI", Counted("UI", [](Object& o) {
                                            auto& ui = o.Add<UIManager>();
                                            ui.UIMenus = {{"HUD", o.AddChild("Hud"), false}};
                                        }));
    secret_mode::Resources::AddTemplate("GameCamera",
                                        Counted("GameCamera", [](Object& o) { o.Add<CameraFollow>(); }));

    // Hidden until its input manager and LevelInit's fields are in place, so the start sees the
    // finished scene.
    Object& scene = AddHiddenObject("Street");
    scene.AddChild("Input").Add<InputManager>();
    auto& init = scene.AddChild("LevelInit").Add<LevelInit>();
    init.showMenuAtStart = "HUD";
    init.createAudioPlayer = init.createInputManager = init.createUI = init.createGameCamera = true;
    scene.Show();
    Step();

    // The whole map is compared. A name enters it on its first build, so the absent "InputManager"
    // shows that the scene's own was kept.
    EXPECT_EQ(made, (std::map<std::string, int>{{"AudioPlayer", 1}, {"GameCamera", 1}, {"UI", 1}}));
    EXPECT_EQ(Time::Scale(), .5f) << "the settings' time scale";
    EXPECT_TRUE(Sent("SM_START"));
    EXPECT_TRUE(UIManager::Instance->UIMenus[0].UI_Gameobject->IsActive()) << "the first screen";

    const AudioSource& music = *init.audioplayer->Get<AudioPlayer>()->source;
    Wait(1.8s);  // 0.9 s of game time
    EXPECT_FALSE(music.IsPlaying());
    // Now 2.2 s of real time, or 1.1 s of game time, have gone by.
    Wait(0.4s);
    EXPECT_TRUE(music.IsPlaying());
    secret_mode::Resources::Clear();
}

}  // namespace
